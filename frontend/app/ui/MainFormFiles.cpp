// File New, Open, Save and Save As, the save question, the recent files,
// the settings store, the command line and dropped files.
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <optional>

#include "contract/engine_contract.h"
#include "contract/version.h"
#include "frontend/project/FileLayout.h"
#include "frontend/project/ProjectFiles.h"
#include "frontend/project/TProgramData.h"
#include "frontend/app/RecentFiles.h"
#include "frontend/app/ui/MainFormText.h"
#include "frontend/app/ui/TMainForm.h"

namespace torven::ui {

namespace fs = std::filesystem;

namespace {

// The group path ends in the version from contract::kVersion, so each version keeps its own editor
// path and recent files.
const QString kSettingsGroup = QStringLiteral("SOFTWARE/Velmor/TORVEN/") + QLatin1String(contract::kVersion);
const QString kEditorValue = QStringLiteral("Word Processor");

QString AbsolutePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

QString HowFarRead(const data::ReadProblem& problem) {
    const int line = problem.LineReached();
    return line > 0 ? QStringLiteral("could only be read up to line %1").arg(line)
                    : QStringLiteral("could only be read in part");
}

}  // namespace

// --- Save question -----------------------------------------------------------

bool TMainForm::QuerySaveChanges() {
    // With nothing edited, the caller may go on without asking.
    if (!IsModified()) return true;
    switch (prompts_->AskYesNoCancel(this, QStringLiteral("Do you want to save any changes?"))) {
        case Prompts::Answer::Cancel:
            return false;
        case Prompts::Answer::No:
            return true;
        case Prompts::Answer::Yes:
            // A failed or cancelled save keeps the project and its edits.
            return SaveCommand();
    }
    // Reached only for an answer other than the three above, and treated like Cancel.
    return false;
}

// --- New and Open --------------------------------------------------------------

void TMainForm::FileNewClick() {
    if (!QuerySaveChanges()) return;
    Guarded([this] {
        // The new project has no file name, so its first Save goes through Save As.
        hasFileName_ = false;
        NewProject();
    });
}

void TMainForm::FileOpenClick() {
    if (!QuerySaveChanges()) return;
    const auto choice = prompts_->OpenFile(this, workingDirectory_);
    if (!choice) return;
    // The dialog's filter names the layout; "All Files" reads the current one.
    const int variant = choice->filterIndex >= 1 && choice->filterIndex <= 4 ? choice->filterIndex : 0;
    OpenFileName(choice->path, variant);
}

void TMainForm::OpenFileName(const QString& chosen, int variant) {
    const QString path = AbsolutePath(chosen);
    const OpenOutcome outcome = ReadProjectFile(path, variant);
    // A failed read leaves the recent list alone, while a partial read still adds the file to it.
    if (outcome == OpenOutcome::Failed) return;
    UpdatePrevFile(path);
    if (outcome == OpenOutcome::Whole) {
        prompts_->Inform(this, QStringLiteral("Data file: %1, has been read by TORVEN 2015").arg(ShortFileName(path)));
    }
}

TMainForm::OpenOutcome TMainForm::ReadProjectFile(const QString& path, int variant) {
    // Child windows are closed before the read, so no dialog or table editor keeps working on the
    // project being replaced.
    CloseChildWindows();
    std::optional<data::ReadProblem> problem;
    try {
        // A variant of 0 means the layout is detected from the file.
        const int layout = variant > 0 ? variant : data::VariantForFile(ToPath(path));
        data::OpenedProject opened = data::OpenProject(tables_, ToPath(path), layout, Callbacks());
        workingDirectory_ = QFileInfo(path).absolutePath();
        // Old results are dropped before the project is replaced. They come back only through the
        // plot file that is read once the whole file has been read.
        plotLoaded_ = false;
        graphs_.Clear();
        problem = std::move(opened.problem);
        // Any read problem leaves hasFileName_ false, and the code below turns that into an
        // unnamed, modified project.
        hasFileName_ = !problem;
        ReplaceProject(std::move(opened.project));
    } catch (const std::exception& error) {
        prompts_->Inform(this, FromText(error.what()));
        // After any exception the window gets a fresh new project, so it never keeps one built
        // only in part.
        hasFileName_ = false;
        NewProject();
        return OpenOutcome::Failed;
    }
    if (!hasFileName_) {
        // Saving a truncated project over the original would lose the rest of
        // the file: the project gets no name and counts as modified.
        project_->SetFileName(fs::path(ToPath(workingDirectory_)) / data::kNewProjectFileName);
        project_->SetModified(true);
        SetCaption();
        prompts_->Inform(this, QStringLiteral("Data file: %1 %2. It is kept under the name %3 until you save it.")
                                   .arg(ShortFileName(path), HowFarRead(*problem),
                                        FromText(std::string(data::kNewProjectFileName))));
        RefreshCommands();
        return OpenOutcome::Partly;
    }
    // The plot file is the data file's path with the plot extension. When it is absent, or
    // ReadPlotFile returns false, plotLoaded_ stays false.
    const QString plot = FromPath(fs::path(ToPath(path)).replace_extension(contract::kPlotExtension));
    if (QFileInfo::exists(plot)) plotLoaded_ = ReadPlotFile(plot, false);
    RefreshCommands();
    return OpenOutcome::Whole;
}

void TMainForm::StartWith(const QString& argument) {
    if (argument.isEmpty()) return;
    QString path = argument;
    // A name without a dot gets the data extension: "wall" becomes "wall" followed by
    // kDataExtension.
    if (!QFileInfo(path).fileName().contains('.')) path += QLatin1String(contract::kDataExtension);
    if (!QFileInfo(path).isFile()) return;   // a new project, without a message
    // The file the program was started on opens silently and stays out of
    // the recent list; what could not be read is still told.
    ReadProjectFile(AbsolutePath(path), 0);
}

// --- Save and Save As --------------------------------------------------------

void TMainForm::FileSaveClick() { SaveCommand(); }

void TMainForm::FileSaveAsClick() { SaveAsCommand(); }

bool TMainForm::SaveCommand() {
    // Only a file that already has the current layout and the data extension is overwritten in
    // place. An unnamed project, an older layout or another extension all go through Save As.
    const bool current = data::VariantForFile(project_->FileName()) == data::kCurrentVariant &&
                         project_->FileName().extension() == contract::kDataExtension;
    if (!hasFileName_ || !current) return SaveAsCommand();
    bool saved = false;
    // saved is set only after SaveProject returns, so a save that throws leaves the project
    // modified and makes this return false.
    Guarded([this, &saved] {
        data::SaveProject(*project_);
        project_->SetModified(false);
        saved = true;
    });
    return saved;
}

bool TMainForm::SaveAsCommand() {
    fs::path proposal = project_->FileName();
    // A relative name, such as the new project's, is placed in the working directory before the
    // data extension is forced onto it.
    if (proposal.is_relative()) proposal = fs::path(ToPath(workingDirectory_)) / proposal;
    proposal.replace_extension(contract::kDataExtension);
    const QString title = QStringLiteral("Save %1 As").arg(ShortFileName(FromPath(proposal)));
    QString chosen = prompts_->SaveFile(this, title, FromPath(proposal));
    if (chosen.isEmpty()) return false;
    chosen = AbsolutePath(chosen);
    // A name without a suffix gets the data extension; any other suffix is kept and checked just
    // below.
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QLatin1String(contract::kDataExtension);
    // An older layout's extension would be read back in that layout.
    if (data::VariantForFile(ToPath(chosen)) != data::kCurrentVariant) {
        prompts_->Inform(this, QStringLiteral("%1 would be opened as an older layout; "
                                              "give the data file the extension .tv5d")
                                   .arg(chosen));
        return false;
    }
    bool saved = false;
    Guarded([this, &chosen, &saved] {
        data::SaveProjectAs(*project_, ToPath(chosen));
        project_->SetModified(false);
        saved = true;
    });
    // On failure, the file name state, the working directory and the recent list all stay as they
    // were.
    if (!saved) return false;
    hasFileName_ = true;
    workingDirectory_ = QFileInfo(chosen).absolutePath();
    SetCaption();
    UpdatePrevFile(chosen);
    // Open child windows are closed and the result buttons are updated, only after the project has
    // been saved under its new name.
    CloseChildWindows();
    UpdateResultButtons();
    return true;
}

// --- Recent files and settings ---------------------------------------------

void TMainForm::UpdatePrevFile(const QString& path) {
    std::vector<std::string> files;
    for (const QString& file : recentFiles_) files.push_back(ToText(file));
    // The settings are not written when the path was already first in the list.
    if (!frame::PushRecentFile(files, ToText(path))) return;
    recentFiles_.clear();
    for (const std::string& file : files) recentFiles_ << FromText(file);
    UpdateRegistry();
}

void TMainForm::FillRecentMenu() {
    // There are as many menu entries as recentActions_ holds. Entries beyond the list are hidden,
    // and n + 1 numbers the shown ones from 1.
    for (int n = 0; n < recentActions_.size(); ++n) {
        QAction* entry = recentActions_.at(n);
        const bool used = n < recentFiles_.size();
        entry->setVisible(used);
        if (used) entry->setText(FromText(frame::RecentEntryText(n + 1, ToText(recentFiles_.at(n)),
                                                                 ToText(workingDirectory_))));
    }
    // The separator shows only when at least one recent file exists.
    recentSeparator_->setVisible(!recentFiles_.isEmpty());
}

void TMainForm::LoadSettings() {
    settings_ = setup_.settingsFile.isEmpty()
                    ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                  QStringLiteral("Velmor"), QStringLiteral("TORVEN"))
                    : std::make_unique<QSettings>(setup_.settingsFile, QSettings::IniFormat);
    // An empty setup directory falls back to the process's current directory.
    workingDirectory_ = setup_.workingDirectory.isEmpty() ? QDir::currentPath() : setup_.workingDirectory;
    settings_->beginGroup(kSettingsGroup);
    const QString editor = settings_->value(kEditorValue).toString();
    // A missing or empty stored value keeps the editor path already set.
    if (!editor.isEmpty()) editorPath_ = editor;
    recentFiles_.clear();
    for (int n = 1; n <= frame::kMaxRecentFiles; ++n) {
        const QString file = settings_->value(QStringLiteral("File%1").arg(n)).toString();
        // Empty slots are skipped, so a store with only File1 and File3 filled gives a two-entry
        // list.
        if (!file.isEmpty()) recentFiles_ << file;
    }
    settings_->endGroup();
}

void TMainForm::UpdateRegistry() {
    // A store that cannot be written is ignored: the program works on.
    settings_->beginGroup(kSettingsGroup);
    settings_->setValue(kEditorValue, editorPath_);
    for (int n = 1; n <= frame::kMaxRecentFiles; ++n) {
        // Slots beyond the list are written as empty, which clears names left over from a longer
        // list.
        settings_->setValue(QStringLiteral("File%1").arg(n), n <= recentFiles_.size() ? recentFiles_.at(n - 1) : QString());
    }
    settings_->endGroup();
    settings_->sync();
}

// --- Dropped files -----------------------------------------------------------

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted; any other drag is refused.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    OpenDropped(event->mimeData()->urls());
}

void TMainForm::OpenDropped(const QList<QUrl>& urls) {
    // Only the first URL is used, and only when it is a local file. Nothing opens while a length
    // design or a study is running on the saved project.
    if (urls.isEmpty() || !urls.first().isLocalFile() || designRunning_ || studyRunning_) return;
    if (!QuerySaveChanges()) return;
    OpenFileName(urls.first().toLocalFile());
}

}  // namespace torven::ui
