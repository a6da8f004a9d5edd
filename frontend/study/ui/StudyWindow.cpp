/*
 * Joins the parameter list, the parameter table, the settings box and the answer pane into one
 * window whose run controls come from ProjectRunWindow. Ticking a parameter adds or removes its
 * row through catalog_, which ProjectChanged rebuilds from the project. Save and Run both go
 * through Draft, which checks every field, saves the project and builds a StudyDefinition, and
 * WriteStudy then writes it to disk. StartRun reads that file back into a session and starts a
 * StudyRun, whose end ShowEnd reports. studyFile_ and knownText_ hold the study file last written
 * or opened and its text, so a file changed elsewhere is asked about before it is replaced.
 */
#include "frontend/study/ui/StudyWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frontend/data/InputFile.h"
#include "frontend/project/TProgramData.h"
#include "frontend/run/ProgramDirectory.h"
#include "frontend/study/ParameterCatalog.h"
#include "frontend/study/ParameterEntry.h"
#include "frontend/study/SlurmCommands.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudyFileText.h"
#include "frontend/study/StudyFolder.h"
#include "frontend/study/StudyPlace.h"
#include "frontend/study/StudyProgressText.h"
#include "frontend/study/StudySession.h"
#include "frontend/study/ui/StudyAnswerPane.h"
#include "frontend/study/ui/StudyParameterList.h"
#include "frontend/study/ui/StudyParameterRow.h"
#include "frontend/study/ui/StudyParameterTable.h"
#include "frontend/study/ui/StudyRun.h"
#include "frontend/study/ui/StudySettingsFields.h"
#include "frontend/widgets/Prompts.h"

namespace torven::ui {

namespace {

namespace fs = std::filesystem;

// Message templates; each %n is filled with QString::arg.
const char* const kNoParameters = "Tick at least one parameter to vary in the list.";
const char* const kReplaceFile = "%1 holds another study. Replace it with this one?";
const char* const kReplaceResults =
    "%1 holds the results of an earlier set-up of this study, or other files. Replace its study results?";
const char* const kOtherProject = "%1 is a study of %2. Open that project first, then the study.";
const char* const kStopped = "Stopped: %1. Run resumes the study where it stopped.";
const char* const kComplete = "The study is complete: %1 in %2.";
const char* const kCompleteWithoutCopies = "The study is complete: %1 in %2, but its Excel workbook was not written.";

QString FromText(const std::string& text) { return QString::fromStdString(text); }
QString FromPath(const fs::path& path) { return QString::fromStdString(path.string()); }

// Paths are compared after weakly_canonical, so different spellings of one file match.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

}  // namespace

StudyWindow::StudyWindow(ProjectWindowContext context, QWidget* parent)
    : ProjectRunWindow(std::move(context), tr("The study did not run."), parent) {
    setWindowTitle(tr("Study"));
    list_ = new StudyParameterList(this);
    table_ = new StudyParameterTable(this);
    settings_ = new StudySettingsFields(this);
    settings_->SetWorkers(Context().workers);
    // Slurm is offered only where it is available, with its partitions.
    if (study::SlurmAvailable()) settings_->OfferCluster(study::SlurmPartitions());
    MakeRunControls(tr("&Run Study"));
    saveButton_ = new QPushButton(tr("Sa&ve Study..."), this);
    openButton_ = new QPushButton(tr("O&pen Study..."), this);
    answer_ = new StudyAnswerPane(this);

    auto* tableTitle = new QLabel(tr("Parameters varied"), this);
    auto* tablePart = new QWidget(this);
    auto* tableLayout = new QVBoxLayout(tablePart);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(tableTitle);
    tableLayout->addWidget(table_, 1);
    auto* lists = new QSplitter(Qt::Vertical, this);
    lists->addWidget(list_);
    lists->addWidget(tablePart);
    lists->setStretchFactor(0, 3);
    lists->setStretchFactor(1, 2);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {RunButton(), CancelButton(), saveButton_, openButton_}) buttons->addWidget(button);
    buttons->addStretch(1);
    // The set-up and the answer each take the window's whole width, so that
    // neither is squeezed on a small screen; Run and the progress stay below.
    auto* setUp = new QWidget(this);
    auto* setUpLayout = new QVBoxLayout(setUp);
    setUpLayout->addWidget(lists, 1);
    setUpLayout->addWidget(settings_);
    tabs_ = new QTabWidget(this);
    tabs_->addTab(setUp, tr("Set-up"));
    tabs_->addTab(answer_, tr("Answer"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    layout->addWidget(Progress());
    layout->addWidget(Status());

    connect(list_, &StudyParameterList::tickChanged, this, &StudyWindow::TickChanged);
    connect(settings_, &StudySettingsFields::methodChanged, table_, &StudyParameterTable::SetMethod);
    connect(saveButton_, &QPushButton::clicked, this, &StudyWindow::SaveStudy);
    connect(openButton_, &QPushButton::clicked, this, &StudyWindow::OpenStudy);
    connect(answer_, &StudyAnswerPane::openAnalysis, this, &StudyWindow::openAnalysis);
    // An answer shown belongs to the set-up it was run from.
    connect(table_, &StudyParameterTable::edited, answer_, &StudyAnswerPane::Clear);
    connect(settings_, &StudySettingsFields::methodChanged, answer_, &StudyAnswerPane::Clear);
    // The table starts with the settings' method, and ProjectChanged fills the list.
    table_->SetMethod(settings_->Method());
    ProjectChanged();
}

StudyWindow::~StudyWindow() = default;

fs::path StudyWindow::StudyFile() const {
    // A file saved or opened wins; otherwise the default comes from the project file, and a
    // project without one gives an empty path, so ResultsFolder is empty too.
    if (!studyFile_.empty()) return studyFile_;
    const fs::path project = Context().project().FileName();
    if (project.empty()) return {};
    return study::DefaultStudyFile(project, run::ProgramDirectory() / TORVEN_EXAMPLES_FROM_PROGRAMS,
                                   QDir::homePath().toStdString());
}

fs::path StudyWindow::ResultsFolder() const {
    const fs::path file = StudyFile();
    return file.empty() ? fs::path() : study::ResultsFolderOf(file);
}

void StudyWindow::ProjectChanged() {
    // Ignored during a run, so the rows the run was set up from stay.
    if (Running()) return;
    data::TProgramData& project = Context().project();
    try {
        // A failed catalog is cleared, so no tick adds a row and ShowStudy refuses a file until
        // the project lists again.
        catalog_ = std::make_unique<study::ParameterCatalog>(project);
    } catch (const std::exception& error) {
        catalog_.reset();
        Status()->setText(FromText(error.what()));
        return;
    }
    // Rows of items the project no longer has go; the others take the
    // item's unit and range as they are now.
    std::vector<std::string> kept;
    // Names returns a copy, so Remove inside this loop does not disturb it.
    for (const std::string& name : table_->Names()) {
        try {
            table_->Row(name)->SetParameter(catalog_->Find(name));
            kept.push_back(name);
        } catch (const study::StudyError&) {
            table_->Remove(name);
        }
    }
    // The list ticks exactly the rows that remain.
    list_->Show(catalog_->Parameters(), kept);
    settings_->ShowUnits(project.Units());
}

void StudyWindow::TickChanged(const std::string& name, bool ticked) {
    if (!ticked) {
        table_->Remove(name);
        return;
    }
    if (catalog_ == nullptr) return;
    try {
        const study::ProjectParameter& parameter = catalog_->Find(name);
        table_->Add(parameter, study::DefaultEntry(parameter));
    } catch (const std::exception& error) {
        // A row that cannot be added has its tick taken back, so the list and table agree.
        list_->SetTicked(name, false);
        Tell(FromText(error.what()));
    }
}

std::unique_ptr<study::StudyDefinition> StudyWindow::Draft() {
    // Order: table fields, settings fields, at least one row, then the project saved; any failure
    // returns null with its message already shown.
    const std::optional<std::vector<study::ParameterEntry>> entries = table_->Entries();
    if (!entries) return nullptr;
    const std::optional<StudySettings> settings = settings_->Settings();
    if (!settings) return nullptr;
    if (entries->empty()) {
        Tell(QString::fromLatin1(kNoParameters));
        return nullptr;
    }
    // The study names the saved file: it never works on an older one than
    // the user sees.
    if (!Context().saveProject()) return nullptr;
    auto study = std::make_unique<study::StudyDefinition>();
    study->file = StudyFile();
    study->project = Context().project().FileName();
    study->method = settings->method;
    study->runs = settings->runs;
    study->seed = settings->seed;
    study->outOfRange = settings->outOfRange;
    // Each row becomes a parameter spec for the chosen method.
    for (const study::ParameterEntry& entry : *entries) study->parameters.push_back(study::SpecOf(entry, study->method));
    study->outputs = settings->outputs;
    study->limits = settings->limits;
    study->workbook = settings->workbook;
    return study;
}

bool StudyWindow::WriteStudy(const study::StudyDefinition& study) {
    try {
        // The text is rendered for the file it will go to.
        const std::string text = study::StudyFileText(study, study.file);
        // Checked as torven-study will read it before anything is written.
        study::ParseStudy(text, study.file);
        const data::InputText onDisk = data::ReadInputFile(study.file);
        const bool exists = onDisk.problem.empty();
        // Asks only when the file holds neither this text nor the text the window last read or
        // wrote, such as another study; saving twice with nothing changed neither asks nor writes.
        if (exists && onDisk.text != text && onDisk.text != knownText_) {
            const QString question = QString::fromLatin1(kReplaceFile).arg(FromPath(study.file));
            if (!WindowPrompts().AskYesNo(this, question)) return false;
        }
        // A file that already holds this text is left untouched.
        if (!exists || onDisk.text != text) study::WriteStudyFile(study, study.file);
        studyFile_ = study.file;
        knownText_ = text;
        return true;
    } catch (const std::exception& error) {
        Tell(FromText(error.what()));
        return false;
    }
}

void StudyWindow::SaveStudy() {
    if (Running()) return;
    std::unique_ptr<study::StudyDefinition> study = Draft();
    if (!study) return;
    // The dialog opens at the current study file.
    const QString chosen = WindowPrompts().StudyFile(this, tr("Save Study"), FromPath(StudyFile()), true);
    if (chosen.isEmpty()) return;
    study->file = fs::absolute(chosen.toStdString());
    // The dialog asked before replacing a file.
    if (!SameFile(study->file, StudyFile())) knownText_.clear();
    const data::InputText onDisk = data::ReadInputFile(study->file);
    // A file the dialog confirmed counts as known, so WriteStudy does not ask a second time.
    if (onDisk.problem.empty()) knownText_ = onDisk.text;
    if (WriteStudy(*study)) Status()->setText(tr("Study saved as %1.").arg(FromPath(study->file)));
}

void StudyWindow::OpenStudy() {
    if (Running()) return;
    const QString chosen = WindowPrompts().StudyFile(this, tr("Open Study"), FromPath(StudyFile()), false);
    if (chosen.isEmpty()) return;
    // The chosen path is made absolute before it is compared or remembered.
    ShowStudy(fs::absolute(chosen.toStdString()));
}

void StudyWindow::ShowStudy(const fs::path& file) {
    // Everything is read and checked before the window changes, so a file
    // it cannot show leaves the set-up as it was.
    try {
        const study::StudyDefinition study = study::ReadStudyFile(file);
        const fs::path project = Context().project().FileName();
        // The project must be saved to a file and be the one the study names.
        if (project.empty() || !SameFile(study.project, project)) {
            Tell(QString::fromLatin1(kOtherProject).arg(FromPath(file), FromPath(study.project)));
            return;
        }
        if (catalog_ == nullptr) throw study::StudyError("the project's items cannot be listed");
        std::vector<std::pair<const study::ProjectParameter*, study::ParameterEntry>> rows;
        for (const study::ParameterSpec& given : study.parameters) {
            // Find throws for a name the project lacks, which refuses the whole file before
            // anything changes.
            rows.emplace_back(&catalog_->Find(given.name), study::EntryOf(given, study.method));
        }
        // Show can still refuse the seed here, before the table is cleared.
        settings_->Show(study);
        table_->Clear();
        std::vector<std::string> names;
        for (const auto& [parameter, entry] : rows) {
            table_->Add(*parameter, entry);
            names.push_back(parameter->name);
        }
        // Every row is set to the study's method.
        table_->SetMethod(study.method);
        list_->Show(catalog_->Parameters(), names);
        studyFile_ = file;
        // The opened text counts as known, so saving over this file does not ask.
        knownText_ = data::ReadInputFile(file).text;
        // An answer from the earlier set-up no longer belongs.
        answer_->Clear();
        Status()->setText(tr("Study %1 opened.").arg(FromPath(file)));
    } catch (const std::exception& error) {
        Tell(FromText(error.what()));
    }
}

void StudyWindow::EnableSetUp(bool enabled) {
    for (QWidget* part : std::initializer_list<QWidget*>{list_, table_, settings_, saveButton_, openButton_}) {
        part->setEnabled(enabled);
    }
}

void StudyWindow::StartRun() {
    if (Running()) return;
    std::unique_ptr<study::StudyDefinition> draft = Draft();
    // The study is written first, and the session below reads it back from that file.
    if (!draft || !WriteStudy(*draft)) return;
    StudyRunInput input;
    input.folder = ResultsFolder();
    input.engineDirectory = Context().engineDirectory;
    try {
        input.session =
            std::make_shared<study::StudySession>(study::ReadStudyFile(draft->file), Context().tablesDirectory);
        // Default sizing, used only for the chunk size the results check below needs.
        study::RunSettings sizing;
        // Workers and partition are not in the study file, so the settings are read again.
        const std::optional<StudySettings> settings = settings_->Settings();
        if (!settings) return;
        input.workers = settings->workers;
        // The nodes run torven-study from beside this program.
        if (settings->partition) input.cluster = study::ClusterSettings{*settings->partition, run::ProgramDirectory(), 0};
        // Other results in the folder are replaced only after the user agrees; declining ends here
        // without a run.
        if (study::HoldsOtherResults(input.folder, *input.session, study::ChunkSizeOf(*input.session, sizing))) {
            const QString question = QString::fromLatin1(kReplaceResults).arg(FromPath(input.folder));
            if (!WindowPrompts().AskYesNo(this, question)) return;
            input.replace = true;
        }
    } catch (const std::exception& error) {
        Tell(FromText(error.what()));
        return;
    }
    // The session is kept so ShowEnd can hand it to the answer pane.
    session_ = input.session;
    answer_->Clear();
    // The bar runs from 0 to the plan's run count until the first progress arrives.
    ShowProgress(0, static_cast<int>(session_->Plan().RunCount()), tr("Starting the study..."));
    // Reset so a run that ends before reporting shows no counts from an earlier run.
    lastProgress_ = {};
    const StudyRun* run = BeginRun<StudyRun>(std::move(input), [this](const StudyRun& ended) { ShowEnd(ended); });
    // No run started, so there is nothing to connect.
    if (run == nullptr) return;
    connect(run, &StudyRun::progressed, this, [this](const study::StudyProgress& progress) {
        ShowProgress(static_cast<int>(progress.done), static_cast<int>(progress.total),
                     FromText(study::ProgressText(progress)));
        lastProgress_ = progress;
    });
}

void StudyWindow::ShowEnd(const StudyRun& ended) {
    study::StudyProgress counted = lastProgress_;
    counted.doneAtStart = counted.done;   // no rate: the run has ended
    // A stopped run keeps its rows but shows no answer.
    if (!ended.Complete()) {
        Status()->setText(QString::fromLatin1(kStopped).arg(FromText(study::ProgressText(counted))));
        return;
    }
    const bool copied = ended.CopiesProblem().empty();
    ShowComplete(QString::fromLatin1(copied ? kComplete : kCompleteWithoutCopies)
                     .arg(FromText(study::ProgressText(counted)), FromPath(ResultsFolder())));
    // Only a complete run shows its answer and switches to its tab; a copies problem is told after
    // that.
    answer_->ShowAnswer(session_, ResultsFolder());
    tabs_->setCurrentWidget(answer_);
    if (!copied) Tell(FromText(ended.CopiesProblem()));
}

}  // namespace torven::ui
