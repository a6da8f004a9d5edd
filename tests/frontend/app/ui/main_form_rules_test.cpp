// When the main window's commands are enabled, visible and checked, as one
// table over the states a user meets: a new project, after a run, after the
// plot file was deleted, with the long-term set, with two stages.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <map>

#include "frontend/project/TProgramData.h"
#include "frontend/app/ui/TDlgStaged.h"
#include "frontend/app/ui/main_form_fixture.h"

using torven::test::MainFormFixture;

namespace {

// "name" for enabled, "name.visible", "name.checked".
using Expected = std::map<QString, bool>;

// Reads one key of Expected: the part before the dot names the action, and an unknown name aborts
// the whole run through qFatal. The suffix "visible" reads isVisible and any other suffix reads
// isChecked; "tbStage1.checked" gives tbStage1's checked state, while a bare "tbDef" gives its
// enabled state.
bool StateOf(const MainFormFixture& f, const QString& key) {
    const QStringList parts = key.split('.');
    QAction* action = f.form->Action(parts.at(0));
    if (action == nullptr) qFatal("no action %s", qPrintable(parts.at(0)));
    if (parts.size() == 1) return action->isEnabled();
    return parts.at(1) == QLatin1String("visible") ? action->isVisible() : action->isChecked();
}

// Scenarios 1 and 2 both start here, expecting exactly one message, the completion notice.
void RunExample(MainFormFixture& f) {
    f.Open(f.CopyExample("anchored-wall.tv5d"));
    f.form->CompRunClick();
    QCOMPARE(f.prompts->messages.size(), 1);
    QVERIFY(f.prompts->messages.first().startsWith("Computations are completed."));
}

void SetTwoStages(MainFormFixture& f) {
    // The toolbar's staged-construction dialog, answered as a user would.
    f.form->Action("tbStaged")->trigger();
    auto* dialog = f.form->findChild<torven::ui::TDlgStaged*>();
    QVERIFY(dialog != nullptr);
    dialog->StagedBox()->setChecked(true);
    // With staging switched on, the dialog already offers two stages, so accepting it unchanged
    // leaves a project with stages 1 and 2.
    QCOMPARE(dialog->StageField()->text(), QStringLiteral("2"));
    dialog->accept();
}

}  // namespace

// Each slot builds its own fixture, so no state passes from one test to the next.
class MainFormRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row's number is an index into the setups array of CommandsFollowTheState, so the rows
    // must stay in that array's order.
    void CommandsFollowTheState_data() {
        QTest::addColumn<int>("scenario");
        QTest::newRow("new project") << 0;
        QTest::newRow("after a run") << 1;
        QTest::newRow("plot file deleted") << 2;
        QTest::newRow("long-term on") << 3;
        QTest::newRow("two stages") << 4;
    }

    void CommandsFollowTheState() {
        QFETCH(int, scenario);
        MainFormFixture f;
        // One setup for each scenario, picked by its number. The lambdas capture f by reference,
        // so they act on this test's window. Scenario 0 does nothing and leaves a new project.
        const std::function<void()> setups[] = {
            [] {},
            [&] { RunExample(f); },
            [&] {
                RunExample(f);
                // Deleting only the plot file leaves the run's text files on disk. Scenario 2
                // therefore counts as ran but has no results, and UpdateResultButtons makes the
                // window look at the disk again.
                QVERIFY(QFile::remove(f.Path("anchored-wall.tv5p")));
                f.form->UpdateResultButtons();
            },
            [&] { f.form->Action("OptionsLongTerm")->trigger(); },
            [&] { SetTwoStages(f); },
        };
        setups[scenario]();
        // Every menu is opened before any state is read, so the table checks what a user sees on
        // opening them.
        for (const char* menu : {"Data", "Options", "Stage", "Computation", "Graphics"}) f.OpenMenu(menu);

        // For scenario 2, ran is true and results is false, so CompEditOutput is expected on and
        // tbDef off. Results hold only in scenario 1.
        const bool results = scenario == 1;
        const bool longTerm = scenario == 3;
        const bool staged = scenario == 4;
        const bool ran = scenario == 1 || scenario == 2;
        // Long-term and staged exclude each other: each option's entry is expected off while the
        // other is set. The stage 1 checks hold in every scenario, staged or not.
        const Expected expected = {
            // Graphics entries and result buttons need results with data.
            {"GraphDef", results}, {"GraphMom", results}, {"GraphShear", results}, {"GraphSoil", results},
            {"GraphPY", results}, {"GraphLD", results}, {"GraphDMS", results}, {"GraphCombine", results},
            {"GraphExport", results}, {"tbDef", results}, {"tbMom", results}, {"tbShear", results},
            {"tbSoil", results}, {"tbPY", results}, {"tbLD", results}, {"tbDMS", results},
            {"CompViewGeometry", results}, {"tbSoilProfile", true},
            // Texts of the project on disk.
            {"CompEditOutput", ran}, {"tbViewOutput", ran}, {"CompEditNotes", ran}, {"CompEditInput", ran},
            {"CompRun", true},
            // Long-term layout.
            {"OptionsLongTerm", !staged}, {"OptionsLongTerm.checked", longTerm},
            {"OptionsStaged", !longTerm}, {"OptionsStaged.checked", staged},
            {"DataDistLoad.visible", !longTerm}, {"DataDistMenu.visible", longTerm},
            {"DataSoil.visible", !longTerm}, {"DataSoilMenu.visible", longTerm},
            {"DataSoilLong.visible", longTerm}, {"tbSoilLayers", !longTerm}, {"tbStaged", !longTerm},
            // Stage controls.
            {"StageMenu.visible", staged}, {"tbStage1.visible", staged}, {"tbStage2.visible", staged},
            {"tbStage2", staged}, {"tbStage3", false}, {"Stage1.checked", true}, {"tbStage1.checked", true},
            {"StageCopyPrevious", false},
            // The 3-D view is closed.
            {"View3DMenu.visible", false}, {"tbPanning.visible", false},
        };
        for (const auto& [key, want] : expected) {
            QVERIFY2(StateOf(f, key) == want, qPrintable(key + (want ? " should be on" : " should be off")));
        }
        // The label shows the stage number only when staging is on, and is empty in every other
        // scenario.
        const QString status = f.form->findChild<QLabel*>("StageStatus")->text();
        QCOMPARE(status, staged ? QStringLiteral("Construction Stage Number: 1") : QString());
    }

    void EveryCommandNamesAnEntryTheMenusMade() {
        MainFormFixture f;
        // Looking a row up by its command and by its objectName must give one and the same action.
        for (const torven::frame::CommandRow& row : torven::frame::CommandTable()) {
            QAction* action = f.form->Action(row.command);
            QVERIFY2(action != nullptr, row.objectName);
            QCOMPARE(action->objectName(), QString::fromLatin1(row.objectName));
            QCOMPARE(f.form->Action(QString::fromLatin1(row.objectName)), action);
        }
    }

    void StageTwoOffersCopyPrevious() {
        MainFormFixture f;
        SetTwoStages(f);
        // Moving to stage 2 moves the check from tbStage1 to Stage2 and tbStage2. It also enables
        // Copy Previous, which the table expects off on stage 1.
        f.form->Action("tbStage2")->trigger();
        f.OpenMenu("Stage");
        QVERIFY(f.Checked("Stage2") && f.Checked("tbStage2") && !f.Checked("tbStage1"));
        QVERIFY(f.Enabled("StageCopyPrevious"));
        QVERIFY(!f.Visible("StageUpdateCurrent"));
        QCOMPARE(f.form->findChild<QLabel*>("StageStatus")->text(), QStringLiteral("Construction Stage Number: 2"));
        // The stage files lie beside the (unsaved) project, in its directory.
        QVERIFY(QFile::exists(f.Path("NewWall.st1")) && QFile::exists(f.Path("NewWall.st2")));
    }

    void SwitchesFollowTheProjectAndMarkIt() {
        MainFormFixture f;
        f.OpenMenu("Data");
        // The data entry for concentrated loads stays off until the option is set. Setting it also
        // marks the project modified.
        QVERIFY(!f.Enabled("DataConcLoads"));
        f.form->Action("OptionsConcLoads")->trigger();
        QVERIFY(f.form->Project().UseConcLoads());
        QVERIFY(f.form->IsModified());
        f.OpenMenu("Options");
        QVERIFY(f.Checked("OptionsConcLoads"));
        f.OpenMenu("Data");
        QVERIFY(f.Enabled("DataConcLoads"));
    }

    // A file with KEP 0 has no mode: opening the menus leaves it so (the
    // next save writes KEP 0 again) and checks none of the three.
    void EarthPressureModeZeroChecksNoMode() {
        MainFormFixture f;
        // Mode 0 is set on the project directly, as if read from such a file.
        f.form->Project().SetEarthPressureMode(0);
        f.OpenMenu("Options");
        f.OpenMenu("EarthPressure");
        // Opening the menus must not put a mode into the project.
        QCOMPARE(f.form->Project().EarthPressureMode(), 0);
        QVERIFY(!f.form->Project().UseUserPressure());
        QVERIFY(!f.Checked("OptionsEPUser") && !f.Checked("OptionsEPTriangular") && !f.Checked("OptionsEPTrapezoidal"));
        f.form->Action("OptionsEPUser")->trigger();
        QVERIFY(f.form->Project().UseUserPressure());
        // The user-pressure switch is cleared when a mode is chosen: after Trapezoidal the mode is
        // 3 and user pressure is off.
        f.form->Action("OptionsEPTrapezoidal")->trigger();
        QCOMPARE(f.form->Project().EarthPressureMode(), 3);
        QVERIFY(!f.form->Project().UseUserPressure());
        f.OpenMenu("EarthPressure");
        QVERIFY(f.Checked("OptionsEPTrapezoidal") && !f.Checked("OptionsEPUser"));
    }

    void UnitsAreRadioItems() {
        MainFormFixture f;
        f.form->Action("OptionsSI")->trigger();
        // SI stores unit code 2 in the project, and the Units menu then shows SI checked and
        // English unchecked.
        QCOMPARE(f.form->Project().Units(), 2);
        f.OpenMenu("Units");
        QVERIFY(f.Checked("OptionsSI") && !f.Checked("OptionsEnglish"));
    }
};

QTEST_MAIN(MainFormRulesTest)
#include "main_form_rules_test.moc"
