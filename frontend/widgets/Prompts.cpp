/*
 * Implements the default Prompts with the real desktop: Qt message boxes for information and
 * questions, QFileDialog for every file choice, QProcess for starting programs and
 * QDesktopServices for opening documents. Each method shows one dialog or makes one desktop call
 * and reports a cancel as nullopt, an empty string or false. The only shared state is one
 * process-wide pointer to a replacement Prompts: SharedPrompts hands that out when it is set and a
 * default-constructed Prompts otherwise, and SetSharedPrompts sets or clears it.
 */
#include "frontend/widgets/Prompts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace torven::ui {

namespace {

// Order matters because OpenFile reports the chosen filter as its 1-based position here, so
// "Torven 2013" is 2 and "All Files" is 5; the 3.0 and 2.0 entries share *.tvd, so only this index
// tells those two layouts apart.
const char* const kOpenFilters[] = {"Torven 2015 (*.tv5d)", "Torven 2013 (*.tv4d)", "Torven 3.0 (*.tvd)",
                                    "Torven 2.0 (*.tvd)", "All Files (*)"};

// A function-local static is set up on first use, so the pointer is null until SetSharedPrompts
// runs, whatever order static objects in other files are built in.
Prompts*& Installed() {
    static Prompts* installed = nullptr;
    return installed;
}

}  // namespace

void Prompts::Inform(QWidget* parent, const QString& message) {
    QMessageBox::information(parent, QStringLiteral("TORVEN 2015"), message);
}

void Prompts::Warn(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QStringLiteral("TORVEN 2015"), message);
}

bool Prompts::AskYesNo(QWidget* parent, const QString& question) {
    // Any result other than Yes, including a box closed without a button, returns false.
    return QMessageBox::question(parent, QStringLiteral("Confirm"), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

Prompts::Answer Prompts::AskYesNoCancel(QWidget* parent, const QString& question) {
    const auto answer = QMessageBox::question(parent, QStringLiteral("Confirm"), question,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) return Answer::Yes;
    if (answer == QMessageBox::No) return Answer::No;
    // Cancel and any other result, such as closing the box, map to Cancel.
    return Answer::Cancel;
}

std::optional<Prompts::OpenChoice> Prompts::OpenFile(QWidget* parent, const QString& directory) {
    QStringList filters;
    for (const char* filter : kOpenFilters) filters << QString::fromLatin1(filter);
    QFileDialog dialog(parent, QStringLiteral("Open"), directory);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // indexOf is 0-based, so the + 1 gives the 1-based OpenChoice::filterIndex: choosing "Torven
    // 3.0 (*.tvd)" yields 2 + 1 = 3; a filter not in the list gives -1 + 1 = 0.
    return OpenChoice{dialog.selectedFiles().first(),
                      static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

QString Prompts::SaveFile(QWidget* parent, const QString& title, const QString& proposal) {
    QFileDialog dialog(parent, title, proposal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Torven 2015 (*.tv5d)"), QStringLiteral("All Files (*)")});
    // A typed name without a suffix gets ".tv5d" appended, so "wall" is saved as "wall.tv5d".
    dialog.setDefaultSuffix(QStringLiteral("tv5d"));
    // The proposal serves both as the starting directory and as the preselected name.
    dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString Prompts::OutputFile(QWidget* parent, const QString& title, const QString& filter, const QString& suffix) {
    // No start directory is given, so the dialog opens where Qt chooses; filter is a single
    // pattern string such as "PDF (*.pdf)".
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString Prompts::StudyFile(QWidget* parent, const QString& title, const QString& proposal, bool save) {
    QFileDialog dialog(parent, title, proposal);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Study (*.json)"), QStringLiteral("All Files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("json"));
    // The proposal is preselected only when saving; when opening, the dialog merely starts there.
    if (save) dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString Prompts::ProgramFile(QWidget* parent, const QString& current) {
    // QFileDialog returns an empty string on cancel, which is the empty result the header
    // promises.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Text Editor"), current,
                                        QStringLiteral("Programs (*)"));
}

bool Prompts::StartProgram(const QString& program, const QStringList& arguments) {
    // Detached, so the program outlives this call and its exit is never waited for.
    return QProcess::startDetached(program, arguments);
}

bool Prompts::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool Prompts::OpenDocument(const QString& path) {
    // A relative path is made absolute against the current directory first, because a file URL
    // needs an absolute path.
    return OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

Prompts& SharedPrompts() {
    static Prompts desktop;
    return Installed() != nullptr ? *Installed() : desktop;
}

// The pointer is stored as given and never deleted here; the caller keeps it alive until it is
// replaced or reset with null.
void SetSharedPrompts(Prompts* prompts) { Installed() = prompts; }

}  // namespace torven::ui
