// The length design window driven as a person drives it: opened by Alt+C and
// its letter, criteria ticked and typed, Run, Cancel and Apply Length by their
// letters.
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>

#include "frontend/app/ui/window_driver.h"
#include "frontend/design/ui/DesignChartPane.h"
#include "frontend/design/ui/DesignCriteriaFields.h"
#include "frontend/design/ui/DesignWindow.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/StageFiles.h"
#include "frontend/project/TProgramData.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/tables/ui/TTableForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"
#include "frontend/widgets/TDataEdit.h"

namespace torven::ui::test {

namespace {

constexpr int kDesignWait = 120000;   // ms; a hung design fails instead of blocking the suite

// Each test drives the main window through MainWindowTest's helpers; window is the open design
// child and file is the copied example.
class DesignWindowTest : public MainWindowTest {
protected:
    // The example copied and opened, then Computation > Design Wall Length.
    DesignWindow& OpenDesign(const QString& example) {
        file = main.CopyExample(example);
        main.Open(file);
        MenuKeys(Qt::Key_C, Qt::Key_D);
        window = OpenChild<DesignWindow>("DesignLength");
        // Throws rather than returning a null reference, so a test stops at once when the window
        // does not open.
        if (window == nullptr) throw std::runtime_error("no design window opened");
        return *window;
    }
    // Alt and a letter where the focus is; a button's press lands a moment later.
    void AltKey(Qt::Key letter) {
        QTest::keyClick(KeyTarget(), letter, Qt::AltModifier);
        Settle();
    }
    // The field after the focused box or label, its text replaced.
    void TypeIntoNext(const QString& text) {
        // Tab moves from the box or label to its field, and Ctrl+A selects the field's text so the
        // typed text replaces it.
        Press(Qt::Key_Tab);
        QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
    void TickAndType(Qt::Key letter, QCheckBox& box, const QString& text) {
        AltKey(letter);
        // Waits for the tick, since the Alt press is handled a moment later, before moving on to
        // the field.
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.isChecked(); }));
        TypeIntoNext(text);
    }
    void TypeFactor(const QString& text) {
        // Alt+Y lands in the factor field itself, so no Tab comes before selecting its text.
        AltKey(Qt::Key_Y);
        QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
    void RunAndWait() {
        AltKey(Qt::Key_R);
        // Waiting first for the run to start keeps the second wait from passing before the run has
        // begun.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->Running(); }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running(); }, kDesignWait));
        Settle();
    }
    QStringList AnswerLines() const { return window->AnswerText()->toPlainText().split('\n'); }
    const data::TProgramData& Project() const { return form.Project(); }

    QString file;
    DesignWindow* window = nullptr;
};

// torven-study design's first line of output on the same file and criteria.
QString CommandLineAnswer(const QString& file, const QStringList& criteria, const QString& folder) {
    QProcess study;
    study.start(QStringLiteral(TORVEN_BIN_DIR "/torven-study"),
                QStringList{"design", file} + criteria + QStringList{"-j", "2", "--out", folder});
    // A run that times out gives an empty string, which the caller refuses.
    if (!study.waitForFinished(kDesignWait)) return {};
    // Only the first line of standard output is compared.
    return QString::fromUtf8(study.readAllStandardOutput()).split('\n').value(0);
}

TEST_F(DesignWindowTest, DesignAnswersAsTheCommandLineAndApplyLengthSetsTheIncrements) {
    DesignWindow& design = OpenDesign("sheet-pile-silt.tv5d");
    const int increments = Project().NumIncrements();
    DesignCriteriaFields& criteria = *design.Criteria();
    TypeFactor("1.2");
    // 0.5/2 is evaluated to 0.25, the limit passed to the command line below.
    TickAndType(Qt::Key_E, *criteria.LimitBox(0), "0.5/2");
    TickAndType(Qt::Key_L, *criteria.RangeBox(), "10");
    // Tab moves from the range's first field to its second, which gets 25, so the range is 10 to
    // 25.
    Press(Qt::Key_Tab);
    QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
    Type("25");

    AltKey(Qt::Key_R);
    ASSERT_TRUE(QTest::qWaitFor([&] { return design.Running(); }));
    // While it runs, nothing changes the project or its file.
    for (const char* command : {"FileOpen", "FileSave", "DataWallProp", "CompRun", "tbOpen", "tbRun"}) {
        EXPECT_FALSE(main.Enabled(command)) << command;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !design.Running(); }, kDesignWait));
    Settle();
    EXPECT_TRUE(main.Enabled("FileOpen"));
    EXPECT_TRUE(main.Enabled("DataWallProp"));

    const QString expected = CommandLineAnswer(
        file, {"--factor", "1.2", "--max-deflection", "0.25", "--range", "10", "25"}, main.Path("cli"));
    ASSERT_FALSE(expected.isEmpty());
    const QStringList answer = AnswerLines();
    EXPECT_EQ(answer.value(0), expected);
    EXPECT_EQ(answer.filter(QStringLiteral("deflection (limit 0.25 in): holds from")).size(), 1)
        << answer.join('\n').toStdString();
    EXPECT_GT(design.Chart()->GraphCount(), 0u);
    ASSERT_TRUE(design.ApplyButton()->isEnabled());
    // The design leaves the form unmodified.
    EXPECT_FALSE(form.IsModified());

    EXPECT_EQ(expected, QStringLiteral("shortest wall 15 ft (30 increments), governed by deflection"));
    // The answer must differ from the project's increments, or Apply Length could not be seen to
    // act.
    ASSERT_NE(increments, 30);
    AltKey(Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Project().NumIncrements() == 30; }));
    EXPECT_TRUE(form.IsModified());
    // Applied once: the answer no longer fits the changed project.
    EXPECT_FALSE(design.ApplyButton()->isEnabled());
}

TEST_F(DesignWindowTest, ApplyLengthSetsEveryStageOfAStagedProject) {
    DesignWindow& design = OpenDesign("staged-anchored-wall.tv5d");
    DesignCriteriaFields& criteria = *design.Criteria();
    // The default range starts below the deepest stage's excavation, not the
    // stage on screen's: no range of one stage is shown as the default.
    EXPECT_TRUE(criteria.FromField()->text().isEmpty()) << criteria.FromField()->text().toStdString();
    EXPECT_TRUE(criteria.ToField()->text().isEmpty());
    TickAndType(Qt::Key_E, *criteria.LimitBox(0), "0.72");
    TickAndType(Qt::Key_L, *criteria.RangeBox(), "27");
    Press(Qt::Key_Tab);
    QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
    Type("30");
    RunAndWait();
    // 57 increments at 0.5 ft each give the 28.5 ft wall.
    ASSERT_EQ(AnswerLines().value(0), QStringLiteral("shortest wall 28.5 ft (57 increments), governed by deflection"));
    ASSERT_TRUE(design.ApplyButton()->isEnabled());
    // Cleared so that any message Apply Length raises is caught.
    messages.clear();
    AltKey(Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Project().NumIncrements() == 57; }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(form.IsModified());
    for (int stage = 1; stage <= 3; ++stage) {
        // Each stage's own file is read from disk, so the new wall line must have been written to
        // all three.
        const QString stageFile = QString::fromStdString(data::StageFilePath(file.toStdString(), stage).string());
        QFile stageText(stageFile);
        ASSERT_TRUE(stageText.open(QIODevice::ReadOnly)) << "stage " << stage;
        EXPECT_TRUE(stageText.readAll().contains("\n57 6\t")) << "stage " << stage;
    }
}

// A layer's depth typed into the open soil table after a design leaves the
// answer behind the project: Apply Length is switched off as the depth is
// stored, with no other command in between.
TEST_F(DesignWindowTest, ASoilLayerTypedAfterADesignSwitchesApplyLengthOff) {
    file = main.CopyExample("sheet-pile-silt.tv5d");
    main.Open(file);
    // The soil table is opened before the design, so its window is there to type into afterward.
    form.Action("DataSoil")->trigger();
    Settle();
    tables::TGridTable& soil = form.Project().Table(data::tbl::kSoil);
    TTableForm* soilWindow = OpenWindow(soil);
    ASSERT_NE(soilWindow, nullptr);
    MenuKeys(Qt::Key_C, Qt::Key_D);
    window = OpenChild<DesignWindow>("DesignLength");
    ASSERT_NE(window, nullptr);
    DesignCriteriaFields& criteria = *window->Criteria();
    TickAndType(Qt::Key_E, *criteria.LimitBox(0), "0.5/2");
    TickAndType(Qt::Key_L, *criteria.RangeBox(), "10");
    Press(Qt::Key_Tab);
    QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
    Type("25");
    RunAndWait();
    ASSERT_TRUE(window->ApplyButton()->isEnabled()) << messages.join('\n').toStdString();

    form.MdiArea()->setActiveSubWindow(soilWindow->Frame());
    // The stored bottom depth of the first layer, and the text the grid shows for it, to which 1
    // is added.
    const long double bottom = soil.Cell(1, 0).GetFloat();
    const double shown = QString::fromStdString(soil.Column(1).GetText(0)).toDouble();
    soilWindow->Grid().setCurrentCell(0, 1);
    soilWindow->Grid().setFocus();
    // Typing into the current cell starts an edit whose value is not stored until Return.
    Type(QString::number(shown + 1));
    EXPECT_TRUE(window->ApplyButton()->isEnabled());  // typed, not yet stored
    Press(Qt::Key_Return);
    EXPECT_GT(soil.Cell(1, 0).GetFloat(), bottom);
    // Storing the depth changes the project, so the answer no longer fits it and Apply Length goes
    // off.
    EXPECT_FALSE(window->ApplyButton()->isEnabled());
}

TEST_F(DesignWindowTest, CancelMidwayKeepsTheWindowUsableAndTheProjectAsItWas) {
    DesignWindow& design = OpenDesign("sheet-pile-silt.tv5d");
    const int increments = Project().NumIncrements();
    AltKey(Qt::Key_R);
    // Cancel is pressed once at least one length is done, so the run stops partway.
    ASSERT_TRUE(QTest::qWaitFor([&] { return design.Progress()->value() >= 1; }, kDesignWait));
    AltKey(Qt::Key_N);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !design.Running(); }, kDesignWait));
    Settle();
    // Progress below its maximum shows that the run stopped before its last length.
    EXPECT_LT(design.Progress()->value(), design.Progress()->maximum());
    EXPECT_TRUE(design.RunButton()->isEnabled());
    EXPECT_TRUE(design.Criteria()->isEnabled());
    EXPECT_FALSE(design.ApplyButton()->isEnabled());
    // A cancelled run shows no answer, and Apply Length stays off.
    EXPECT_TRUE(design.AnswerText()->toPlainText().isEmpty());
    EXPECT_EQ(Project().NumIncrements(), increments);
    EXPECT_FALSE(form.IsModified());
    EXPECT_TRUE(main.Enabled("FileOpen"));
}

TEST_F(DesignWindowTest, BadEntryKeepsTheFocusAndRunsNothing) {
    struct Case {
        const char* what;
        Qt::Key letter;   // 0: the factor field
        const char* typed;
    };
    const Case cases[] = {
        {"factor below 1", Qt::Key(0), "0.5"},
        {"factor not a number", Qt::Key(0), "1.5x"},
        {"deflection limit of zero", Qt::Key_E, "0"},
        {"moment capacity below zero", Qt::Key_M, "-3"},
    };
    // One window serves every case; each case ends by mending its field, so the next case starts
    // from valid criteria.
    DesignWindow& design = OpenDesign("sheet-pile-silt.tv5d");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignCriteriaFields& criteria = *design.Criteria();
        TDataEdit* field = criteria.FactorField();
        if (c.letter == Qt::Key(0)) {
            TypeFactor(c.typed);
        } else {
            // E is the letter of the deflection limit, box 0, and M that of the moment limit, box
            // 1.
            QCheckBox* box = c.letter == Qt::Key_E ? criteria.LimitBox(0) : criteria.LimitBox(1);
            field = c.letter == Qt::Key_E ? criteria.LimitField(0) : criteria.LimitField(1);
            // Unticked first, so that Alt and the letter ticks the box rather than clearing it.
            if (box->isChecked()) box->setChecked(false);
            TickAndType(c.letter, *box, c.typed);
        }
        messages.clear();
        AltKey(Qt::Key_R);
        QTest::qWait(300);   // the button's press lands after its animation
        Settle();
        // Exactly one message is raised, and the focus is back on the bad field.
        EXPECT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_FALSE(design.Running());
        // Progress still at zero shows that no length was tried.
        EXPECT_EQ(design.Progress()->value(), 0);
        // Mended, the field lets the window go on.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        Type(c.letter == Qt::Key(0) ? "1.5" : "1");
        Press(Qt::Key_Return);
    }
    // Neither the bad entries nor their mending modify the project.
    EXPECT_FALSE(form.IsModified());
}

}  // namespace

}  // namespace torven::ui::test
