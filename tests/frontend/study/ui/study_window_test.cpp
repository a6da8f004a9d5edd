// The study window driven as a person drives it: opened by Alt+C and its
// letter, parameters found by the filter and ticked with Space, fields
// typed, Run, Cancel and Save by their letters; its studies compared with
// torven-study on the study file the window saved.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>

#include "frontend/app/ui/window_driver.h"
#include "frontend/study/SlurmCommands.h"
#include "frontend/study/StudyFile.h"
#include "frontend/study/ui/StudyAnswerPane.h"
#include "frontend/study/ui/StudyParameterList.h"
#include "frontend/study/ui/StudyParameterRow.h"
#include "frontend/study/ui/StudyParameterTable.h"
#include "frontend/study/ui/StudySettingsFields.h"
#include "frontend/study/ui/StudyWindow.h"
#include "frontend/widgets/TDataEdit.h"
#include "tests/frontend/study/results_workbook.h"

namespace torven::ui::test {

namespace {

namespace fs = std::filesystem;
using Field = StudyParameterRow::Field;

constexpr int kStudyWait = 120000;   // ms; a hung study fails instead of blocking the suite
constexpr int kPressLands = 150;     // ms; a mnemonic's click is animated for 100 ms

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray FileBytes(const fs::path& file) {
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// torven-study's results folder of the same study file, elsewhere.
fs::path CommandLineStudy(const fs::path& studyFile, const fs::path& folder) {
    QProcess study;
    study.start(QStringLiteral(TORVEN_BIN_DIR "/torven-study"),
                {QString::fromStdString(studyFile.string()), "-j", "2", "--out", QString::fromStdString(folder.string())});
    study.waitForFinished(kStudyWait);
    return folder;
}

class StudyWindowTest : public MainWindowTest {
protected:
    // The anchored example copied and opened, then Computation > Study.
    StudyWindow& OpenStudy() {
        main.Open(main.CopyExample("anchored-wall.tv5d"));
        MenuKeys(Qt::Key_C, Qt::Key_S);
        window = OpenChild<StudyWindow>("Study");
        if (window == nullptr) throw std::runtime_error("no study window opened");
        return *window;
    }
    // Alt and a letter where the focus is; a button's or box's press lands
    // a moment later.
    void AltKey(Qt::Key letter) {
        QTest::keyClick(KeyTarget(), letter, Qt::AltModifier);
        QTest::qWait(kPressLands);
        Settle();
    }
    // Alt+L to the filter, the name typed, Tab to the list and Space ticks
    // the first item that matches.
    void Tick(const QString& name) {
        AltKey(Qt::Key_L);
        QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
        Type(name);
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
        Settle();
    }
    StudyParameterRow& Row(const char* name) {
        StudyParameterRow* row = window->Table()->Row(name);
        if (row == nullptr) throw std::runtime_error(std::string("no row ") + name);
        return *row;
    }
    void TypeInto(const char* name, Field field, const QString& text) {
        Retype(*Row(name).FieldEdit(field), text);
        Press(Qt::Key_Tab);
    }
    // The field after a label reached by Alt and its letter.
    void TypeAt(Qt::Key letter, const QString& text) {
        AltKey(letter);
        QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
    void ChooseMethod(int index) {
        AltKey(Qt::Key_M);
        QComboBox* method = window->Settings()->MethodBox();
        while (method->currentIndex() < index) Press(Qt::Key_Down);
        while (method->currentIndex() > index) Press(Qt::Key_Up);
    }
    // Alt+R; a small study may have ended by the time the press has landed.
    void StartRun() {
        QSignalSpy started(window, &StudyWindow::runningChanged);
        QTest::keyClick(KeyTarget(), Qt::Key_R, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 5000));
    }
    void WaitForEnd() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running(); }, kStudyWait));
        Settle();
    }
    const torven::test::ScriptedPrompts& Prompted() const { return *main.prompts; }

    StudyWindow* window = nullptr;
};

TEST_F(StudyWindowTest, OneAtATimeStudySetUpByKeysEqualsTorvenStudyOnTheSavedFile) {
    StudyWindow& study = OpenStudy();
    Tick("prestress");
    Tick("tieback[1].angle");
    EXPECT_EQ(study.Table()->Names(), (std::vector<std::string>{"tieback[1].prestress", "tieback[1].angle"}));
    TypeInto("tieback[1].prestress", Field::Low, "15000");
    TypeInto("tieback[1].prestress", Field::High, "20000*1.25");
    TypeInto("tieback[1].angle", Field::Low, "10");
    TypeInto("tieback[1].angle", Field::High, "20");
    TypeAt(Qt::Key_K, "2");
    StartRun();
    WaitForEnd();
    EXPECT_TRUE(Prompted().messages.isEmpty()) << Prompted().messages.join('\n').toStdString();
    EXPECT_TRUE(study.Status()->text().startsWith("The study is complete: 5 of 5 analyses"))
        << study.Status()->text().toStdString();

    // The study file and results folder beside the project, named after it.
    const fs::path project = main.Path("anchored-wall.tv5d").toStdString();
    EXPECT_EQ(study.StudyFile(), project.parent_path() / "anchored-wall-study.json");
    EXPECT_EQ(study.ResultsFolder(), project.parent_path() / "anchored-wall-study");
    const fs::path other = CommandLineStudy(study.StudyFile(), project.parent_path() / "command-line");
    for (const char* file : {"results.csv", "summary.json"}) {
        const QByteArray expected = FileBytes(other / file);
        ASSERT_FALSE(expected.isEmpty()) << file;
        EXPECT_EQ(FileBytes(study.ResultsFolder() / file), expected) << file;
    }
    const study::StudyDefinition saved = study::ReadStudyFile(study.StudyFile());
    ASSERT_EQ(saved.parameters.size(), 2U);
    EXPECT_EQ(saved.parameters[0].values[1].number, 25000);

    // The answer is shown; Open This Analysis on a row starts a second copy
    // of the program on the row's data file.
    EXPECT_EQ(study.Tabs()->currentWidget(), study.Answer());
    study.Answer()->RowsView()->selectRow(2);
    QTest::mouseClick(study.Answer()->OpenButton(), Qt::LeftButton);
    Settle();
    ASSERT_EQ(Prompted().started.size(), 1) << Prompted().messages.join('\n').toStdString();
    const QStringList started = Prompted().started.front().split('|');
    EXPECT_EQ(started.value(0), QCoreApplication::applicationFilePath());
    EXPECT_TRUE(started.value(1).endsWith(".tv5d")) << started.value(1).toStdString();
    EXPECT_TRUE(QFile::exists(started.value(1)));
}

TEST_F(StudyWindowTest, CancelledThenRunAgainGivesTheResultsOfAnUninterruptedRun) {
    StudyWindow& study = OpenStudy();
    Tick("prestress");
    ChooseMethod(2);   // Monte Carlo
    TypeAt(Qt::Key_U, "40");
    TypeAt(Qt::Key_E, "11");
    TypeAt(Qt::Key_K, "2");
    StartRun();
    ASSERT_TRUE(QTest::qWaitFor([&] { return study.Progress()->value() >= 4; }, kStudyWait));
    AltKey(Qt::Key_N);
    WaitForEnd();
    const bool stoppedMidway = !fs::exists(study.ResultsFolder() / "results.csv");
    if (stoppedMidway) EXPECT_TRUE(study.Status()->text().startsWith("Stopped: ")) << study.Status()->text().toStdString();
    // The main window's commands that change the project are back.
    EXPECT_TRUE(main.Enabled("CompRun"));
    StartRun();
    WaitForEnd();
    EXPECT_TRUE(Prompted().messages.isEmpty()) << Prompted().messages.join('\n').toStdString();
    const fs::path other = CommandLineStudy(study.StudyFile(), study.ResultsFolder().parent_path() / "uninterrupted");
    for (const char* file : {"results.csv", "summary.json"}) {
        const QByteArray expected = FileBytes(other / file);
        ASSERT_FALSE(expected.isEmpty()) << file;
        EXPECT_EQ(FileBytes(study.ResultsFolder() / file), expected) << file;
    }
}

TEST_F(StudyWindowTest, WhileAStudyRunsTheCommandsThatChangeTheProjectWait) {
    StudyWindow& study = OpenStudy();
    Tick("prestress");
    ChooseMethod(2);
    TypeAt(Qt::Key_U, "30");
    TypeAt(Qt::Key_K, "2");
    StartRun();
    EXPECT_FALSE(main.Enabled("CompRun"));
    EXPECT_FALSE(main.Enabled("DataWallProp"));
    EXPECT_FALSE(study.Table()->isEnabled());
    WaitForEnd();
    EXPECT_TRUE(main.Enabled("CompRun"));
    EXPECT_TRUE(main.Enabled("DataWallProp"));
}

// Where sbatch is on the path the study can go to Slurm; a cluster that
// refuses the job is told in sbatch's words and the window is usable again.
TEST_F(StudyWindowTest, ASlurmJobTheClusterRefusesIsToldAndNothingRuns) {
    if (!study::SlurmAvailable()) GTEST_SKIP() << "no sbatch on the path";
    StudyWindow& study = OpenStudy();
    QComboBox* runOn = study.Settings()->RunOnBox();
    ASSERT_TRUE(runOn->isVisible());
    Tick("prestress");
    QTest::mouseClick(study.Settings()->WorkersField(), Qt::LeftButton);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), runOn);
    Press(Qt::Key_Down);
    EXPECT_FALSE(study.Settings()->WorkersField()->isEnabled());
    QSignalSpy ended(&study, &StudyWindow::runningChanged);
    AltKey(Qt::Key_R);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 2 || (ended.isEmpty() && !Prompted().messages.isEmpty()); },
                                kStudyWait));
    if (fs::exists(study.ResultsFolder() / "results.csv")) GTEST_SKIP() << "this machine's cluster ran the job";
    ASSERT_FALSE(Prompted().messages.isEmpty());
    EXPECT_FALSE(study.Running());
    EXPECT_TRUE(study.RunButton()->isEnabled());
}

// The workbook box ticked by its letter is saved in the study file, and the
// run puts results.xlsx beside results.csv; a workbook that cannot be put in
// place is told while the results and the answer stand.
TEST_F(StudyWindowTest, WorkbookTickedByKeysIsSavedAndWrittenBesideTheResults) {
    StudyWindow& study = OpenStudy();
    Tick("prestress");
    AltKey(Qt::Key_B);
    ASSERT_TRUE(study.Settings()->WorkbookBox()->isChecked());
    StartRun();
    WaitForEnd();
    ASSERT_TRUE(Prompted().messages.isEmpty()) << Prompted().messages.join('\n').toStdString();
    EXPECT_TRUE(study::ReadStudyFile(study.StudyFile()).workbook);
    const fs::path folder = study.ResultsFolder();
    torven::test::ExpectWorkbookHoldsResults(folder / "results.xlsx", folder / "results.csv");

    // results.xlsx taken by a folder of the user's: the run again resumes,
    // finds every row, and cannot place the workbook.
    fs::remove(folder / "results.xlsx");
    fs::create_directories(folder / "results.xlsx");
    std::ofstream(folder / "results.xlsx" / "notes.txt") << "mine";
    const QByteArray results = FileBytes(folder / "results.csv");
    const QByteArray summary = FileBytes(folder / "summary.json");
    const std::vector<std::string> entries = Entries(folder);
    study.Tabs()->setCurrentIndex(0);
    StartRun();
    WaitForEnd();
    EXPECT_TRUE(study.Status()->text().endsWith("but its Excel workbook was not written."))
        << study.Status()->text().toStdString();
    ASSERT_EQ(Prompted().messages.size(), 1);
    EXPECT_TRUE(Prompted().messages.front().startsWith(
        QString::fromStdString("cannot write " + (folder / "results.xlsx").string())))
        << Prompted().messages.front().toStdString();
    EXPECT_EQ(study.Tabs()->currentWidget(), study.Answer());
    EXPECT_EQ(FileBytes(folder / "results.csv"), results);
    EXPECT_EQ(FileBytes(folder / "summary.json"), summary);
    EXPECT_EQ(Entries(folder), entries);
    EXPECT_EQ(FileBytes(folder / "results.xlsx" / "notes.txt"), "mine");
}

// A study file asking for the workbook opens with the box ticked; unticked
// by its letter, the file loses the key and the run writes no workbook;
// ticked again, the finished rows are kept and the workbook added.
TEST_F(StudyWindowTest, WorkbookKeyOpensTickedUntickedWritesNoneAndTickedAgainKeepsTheRows) {
    StudyWindow& study = OpenStudy();
    const QString file = main.Path("book.json");
    std::ofstream(file.toStdString()) << R"({"project": "anchored-wall.tv5d", "method": "grid", "workbook": true,
        "parameters": [{"name": "tieback[1].prestress", "values": [15000, 30000]}]})";
    main.prompts->studyFiles.push_back(file);
    AltKey(Qt::Key_P);
    ASSERT_TRUE(Prompted().messages.isEmpty()) << Prompted().messages.join('\n').toStdString();
    EXPECT_TRUE(study.Settings()->WorkbookBox()->isChecked());
    AltKey(Qt::Key_B);
    EXPECT_FALSE(study.Settings()->WorkbookBox()->isChecked());
    StartRun();
    WaitForEnd();
    ASSERT_TRUE(Prompted().messages.isEmpty()) << Prompted().messages.join('\n').toStdString();
    EXPECT_EQ(study.StudyFile(), fs::path(file.toStdString()));
    EXPECT_FALSE(FileBytes(study.StudyFile()).contains("workbook"));
    EXPECT_TRUE(fs::exists(study.ResultsFolder() / "results.csv"));
    EXPECT_FALSE(fs::exists(study.ResultsFolder() / "results.xlsx"));

    // Ticked again after the run: the same rows, so the folder resumes
    // without asking to replace them, and only the workbook is added.
    study.Tabs()->setCurrentIndex(0);
    AltKey(Qt::Key_B);
    StartRun();
    WaitForEnd();
    EXPECT_TRUE(Prompted().questions.filter("Replace").isEmpty()) << Prompted().questions.join('\n').toStdString();
    torven::test::ExpectWorkbookHoldsResults(study.ResultsFolder() / "results.xlsx",
                                             study.ResultsFolder() / "results.csv");
}

TEST_F(StudyWindowTest, ABadEntryKeepsTheFocusAndRunsNothing) {
    StudyWindow& study = OpenStudy();
    const struct {
        Field field;
        const char* text;
    } cases[] = {
        {Field::Low, "15000+"},
        {Field::High, "0-5"},   // below the item's range
    };
    Tick("prestress");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        TDataEdit* field = Row("tieback[1].prestress").FieldEdit(c.field);
        Retype(*field, c.text);
        AltKey(Qt::Key_R);
        EXPECT_FALSE(study.Running());
        EXPECT_FALSE(messages.isEmpty()) << Prompted().messages.join('|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), field);
        Retype(*field, "20000");
        Press(Qt::Key_Tab);
    }
    // No parameter ticked: told, nothing written.
    Tick("prestress");
    AltKey(Qt::Key_R);
    EXPECT_FALSE(study.Running());
    EXPECT_TRUE(Prompted().messages.contains("Tick at least one parameter to vary in the list."))
        << Prompted().messages.join('|').toStdString() << messages.join('|').toStdString();
    EXPECT_FALSE(fs::exists(study.StudyFile()));
    EXPECT_FALSE(fs::exists(study.ResultsFolder()));
}

TEST_F(StudyWindowTest, SavedStudyReadsBackAsEnteredAndOpensAgain) {
    StudyWindow& study = OpenStudy();
    Tick("prestress");
    Tick("flexural");
    ChooseMethod(3);   // Latin hypercube
    TypeAt(Qt::Key_U, "2000");
    TypeAt(Qt::Key_E, "42");
    TypeInto("tieback[1].prestress", Field::Mean, "20000");
    TypeInto("tieback[1].prestress", Field::Cov, "0.2");
    StudyParameterRow& stiffness = Row("stiffness[1].flexural_stiffness_ei");
    // From the mean field back to the distribution, and down to triangular.
    QTest::mouseClick(stiffness.FieldEdit(Field::Mean), Qt::LeftButton);
    QTest::keyClick(KeyTarget(), Qt::Key_Backtab, Qt::ShiftModifier);
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Down);
    ASSERT_EQ(stiffness.DistributionBox()->currentText(), "triangular");
    TypeInto("stiffness[1].flexural_stiffness_ei", Field::Min, "4E9");
    TypeInto("stiffness[1].flexural_stiffness_ei", Field::Mode, "5.34E9");
    TypeInto("stiffness[1].flexural_stiffness_ei", Field::Max, "6E9");
    AltKey(Qt::Key_I);   // the deflection limit
    Press(Qt::Key_Tab);
    QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
    Type("1");
    const QString file = main.Path("walls/anchored-sensitivity.json");
    QDir().mkpath(main.Path("walls"));
    main.prompts->studyFiles.push_back(file);
    AltKey(Qt::Key_V);
    ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ASSERT_TRUE(Prompted().messages.isEmpty()) << Prompted().messages.join('\n').toStdString();
    EXPECT_EQ(main.prompts->studyProposals.value(0), main.Path("anchored-wall-study.json"));

    const study::StudyDefinition saved = study::ReadStudyFile(file.toStdString());
    EXPECT_TRUE(fs::equivalent(saved.project, main.Path("anchored-wall.tv5d").toStdString()));
    EXPECT_EQ(saved.method, study::Method::LatinHypercube);
    EXPECT_EQ(saved.runs, 2000U);
    EXPECT_EQ(saved.seed, 42U);
    ASSERT_EQ(saved.parameters.size(), 2U);
    EXPECT_EQ(saved.parameters[0].name, "tieback[1].prestress");
    EXPECT_EQ(saved.parameters[0].distribution->kind, study::DistributionKind::Normal);
    EXPECT_EQ(saved.parameters[0].distribution->mean, 20000);
    EXPECT_EQ(saved.parameters[0].distribution->sd, 4000);
    EXPECT_EQ(saved.parameters[1].distribution->kind, study::DistributionKind::Triangular);
    EXPECT_EQ(saved.parameters[1].distribution->low, 4e9);
    EXPECT_EQ(saved.parameters[1].distribution->mode, 5.34e9);
    EXPECT_EQ(saved.parameters[1].distribution->high, 6e9);
    EXPECT_EQ(saved.limits, (std::vector<std::pair<std::string, double>>{{"max_deflection", 1}}));

    // Opened again in a fresh window: the same rows and settings.
    window->parentWidget()->close();
    Settle();
    MenuKeys(Qt::Key_C, Qt::Key_S);
    window = OpenChild<StudyWindow>("Study");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Table()->Names().empty());
    main.prompts->studyFiles.push_back(file);
    AltKey(Qt::Key_P);
    ASSERT_TRUE(Prompted().messages.isEmpty()) << Prompted().messages.join('\n').toStdString();
    EXPECT_EQ(window->Table()->Names(), (std::vector<std::string>{"tieback[1].prestress", "stiffness[1].flexural_stiffness_ei"}));
    EXPECT_EQ(window->Settings()->Method(), study::Method::LatinHypercube);
    EXPECT_EQ(Row("stiffness[1].flexural_stiffness_ei").FieldEdit(Field::Mode)->Number(), 5.34e9L);
    EXPECT_EQ(window->Parameters()->Item("tieback[1].prestress")->checkState(0), Qt::Checked);
    EXPECT_EQ(window->StudyFile(), fs::path(file.toStdString()));
}

}  // namespace

}  // namespace torven::ui::test
