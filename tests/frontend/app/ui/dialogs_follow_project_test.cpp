// Open dialogs follow the project and never write back what they showed:
// edits made in one construction stage stay with that stage, whichever way
// the user switches stages (Alt+S and the stage's number, the Stage menu's
// entries pressed through the accessibility interface, the stage buttons),
// an option switched in the Options menu stays switched, and a menu that
// only opens changes nothing.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "frontend/project/InputFileReader.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/ui/InputDialogs.h"
#include "frontend/run/temp_dir.h"
#include "frontend/app/ui/TDlgStaged.h"
#include "frontend/app/ui/window_driver.h"
#include "frontend/tables/MainTables.h"
#include "frontend/widgets/TDataEdit.h"
#include "frontend/tables/ui/TTableForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"

namespace torven::ui {
namespace {

using test::MainWindowTest;

struct Switcher {
    const char* name;
    std::function<void(test::MainWindowTest&, TMainForm&, int stage)> to;
};

void PrintTo(const Switcher& switcher, std::ostream* out) { *out << switcher.name; }

class StageSwitchTest : public test::MainWindowTest, public testing::WithParamInterface<Switcher> {
protected:
    QString file = main.CopyExample("anchored-wall-soft-clay.tv5d", "wall.tv5d");

    StageSwitchTest() {
        main.Open(file);
        // Options > staged construction from the toolbar: 3 stages, OK.
        form.Action("tbStaged")->trigger();
        auto* staged = form.findChild<TDlgStaged*>();
        EXPECT_NE(staged, nullptr);
        staged->StagedBox()->click();
        staged->UpButton()->click();
        QTest::mouseClick(staged->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        Settle();
        EXPECT_EQ(form.Project().NumStages(), 3);
        QApplication::setActiveWindow(&form);
    }

    void SwitchTo(int stage) {
        GetParam().to(*this, form, stage);
        EXPECT_EQ(form.Project().CurrentStage(), stage) << GetParam().name;
    }

    // Data > Wall Properties by Alt+D, P; the free height typed in feet
    // (nothing typed for an empty text); Ctrl+F4.
    void EditFreeHeight(const QString& feet) {
        MenuKeys(Qt::Key_D, Qt::Key_P);
        auto* properties = OpenChild<TDlgProp>("DlgProp");
        ASSERT_NE(properties, nullptr);
        if (!feet.isEmpty()) Retype(*properties->Field("DeFH"), feet);
        CloseActiveChild();
        EXPECT_EQ(form.FindChild("DlgProp"), nullptr);
    }

    long double StoredFreeHeight(int stage) const {
        tables::TableSet tables = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions");
        auto project = data::TProgramData::CreateNew(tables);
        const auto failure =
            data::ReadStageFile(*project, main.Path(QStringLiteral("wall.st%1").arg(stage)).toStdString());
        EXPECT_FALSE(failure) << data::ReadProblemText(*failure);
        return project->FreeHeight();
    }
};

TEST_P(StageSwitchTest, EachStageKeepsItsOwnEdits) {
    EditFreeHeight("8");
    SwitchTo(2);
    EditFreeHeight("12");
    SwitchTo(1);
    EXPECT_EQ(form.Project().FreeHeight(), 96);
    EditFreeHeight({});
    SwitchTo(2);
    EXPECT_EQ(form.Project().FreeHeight(), 144);
    SwitchTo(3);
    EXPECT_EQ(StoredFreeHeight(1), 96);
    EXPECT_EQ(StoredFreeHeight(2), 144);
    EXPECT_EQ(StoredFreeHeight(3), 180);
    EXPECT_TRUE(main.prompts->messages.isEmpty()) << main.prompts->messages.join('\n').toStdString();
}

// An edit still in the open dialog's field when the stage changes belongs to
// the stage it was typed in, and the dialog then shows the new stage.
TEST_P(StageSwitchTest, AnOpenDialogFollowsTheStage) {
    MenuKeys(Qt::Key_D, Qt::Key_P);
    auto* properties = OpenChild<TDlgProp>("DlgProp");
    ASSERT_NE(properties, nullptr);
    TDataEdit& height = *properties->Field("DeFH");
    Retype(height, "8");
    SwitchTo(2);
    EXPECT_EQ(height.text(), "15");
    SwitchTo(1);
    EXPECT_EQ(height.text(), "8");
    SwitchTo(3);
    EXPECT_EQ(StoredFreeHeight(1), 96);
    EXPECT_EQ(StoredFreeHeight(2), 180);
    EXPECT_EQ(form.Project().FreeHeight(), 180);
    CloseActiveChild();
    EXPECT_EQ(form.Project().FreeHeight(), 180);
}

// A soil layer's depth typed into the table window, the cell still open when
// the stage changes, is stage 1's; the window then shows stage 2's rows.
TEST_P(StageSwitchTest, AnOpenTableWindowFollowsTheStage) {
    MenuKeys(Qt::Key_D, Qt::Key_S);
    TTableForm* soil = OpenWindow(form.Project().Table(data::tbl::kSoil));
    ASSERT_NE(soil, nullptr);
    const auto depth = [soil] { return soil->Grid().item(0, 1)->text(); };
    const QString before = depth();
    soil->Grid().setCurrentCell(0, 1);
    soil->Grid().setFocus();
    Type("37");
    SwitchTo(2);
    EXPECT_EQ(depth(), before);
    SwitchTo(1);
    EXPECT_EQ(depth(), "37");
}

// A free height that fails its check keeps its stage until it is mended.
TEST_P(StageSwitchTest, AFailingEntryKeepsTheStage) {
    MenuKeys(Qt::Key_D, Qt::Key_P);
    auto* properties = OpenChild<TDlgProp>("DlgProp");
    ASSERT_NE(properties, nullptr);
    TDataEdit& height = *properties->Field("DeFH");
    Retype(height, "8*");
    GetParam().to(*this, form, 2);
    EXPECT_FALSE(messages.isEmpty());
    EXPECT_EQ(form.Project().CurrentStage(), 1);
    EXPECT_TRUE(form.Action("tbStage1")->isChecked());
    EXPECT_EQ(height.text(), "8*");
    Retype(height, "8");
    SwitchTo(2);
    EXPECT_EQ(StoredFreeHeight(1), 96);
}

// Options > Apply Concentrated Loads with the Concentrated Loads dialog open:
// the menu and the dialog's box show the one stored switch.
TEST_F(MainWindowTest, AnOptionSwitchedInTheMenuStaysSwitched) {
    main.Open(main.CopyExample("anchored-wall.tv5d", "wall.tv5d"));
    ASSERT_FALSE(form.Project().UseConcLoads());
    MenuKeys(Qt::Key_O, Qt::Key_C);
    ASSERT_TRUE(form.Project().UseConcLoads());
    MenuKeys(Qt::Key_D, Qt::Key_C);
    auto* dialog = OpenChild<TDlgConLoads>("DlgConLoads");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->OptionBox()->isChecked());

    MenuKeys(Qt::Key_O, Qt::Key_C);
    EXPECT_FALSE(form.Project().UseConcLoads());
    EXPECT_FALSE(dialog->OptionBox()->isChecked());
    EXPECT_FALSE(dialog->EditButton().isEnabled());
    QTest::keyClick(KeyTarget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(form.Action("OptionsConcLoads")->isChecked());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    GiveBackActivation();
    EXPECT_FALSE(form.Project().UseConcLoads());

    // The other way round: the dialog's box switches the option at once.
    QTest::mouseClick(dialog->OptionBox(), Qt::LeftButton);
    EXPECT_TRUE(form.Project().UseConcLoads());
    QTest::keyClick(KeyTarget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(form.Action("OptionsConcLoads")->isChecked());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    GiveBackActivation();
    CloseActiveChild();
    EXPECT_TRUE(form.Project().UseConcLoads());
}

// A file with KEP 0 (curves generated without earth pressure): every menu
// and submenu opened by its keys and closed again leaves the project
// unmodified, and Ctrl+S writes the file back byte for byte.
TEST_F(MainWindowTest, MenusThatOnlyOpenChangeNothing) {
    const QString file = main.CopyExample("laterally-loaded-pile-soft-clay.tv5d", "pile.tv5d");
    const std::string original = torven::test::ReadText(file.toStdString());
    main.Open(file);
    ASSERT_EQ(form.Project().EarthPressureMode(), data::kNoEarthPressure);
    ASSERT_FALSE(form.IsModified());

    struct Opening {
        Qt::Key menu;
        std::vector<Qt::Key> keys;  // within the menu, to a submenu
        const char* shown;
    };
    const Opening openings[] = {
        {Qt::Key_F, {}, "File"},
        {Qt::Key_D, {}, "Data"},
        {Qt::Key_O, {}, "Options"},
        {Qt::Key_O, {Qt::Key_U}, "Units"},
        {Qt::Key_O, {Qt::Key_Down, Qt::Key_Right}, "EarthPressure"},
        {Qt::Key_C, {}, "Computation"},
        {Qt::Key_G, {}, "Graphics"},
        {Qt::Key_W, {}, "Window"},
        {Qt::Key_H, {}, "Help"},
    };
    for (const Opening& opening : openings) {
        QTest::keyClick(KeyTarget(), opening.menu, Qt::AltModifier);
        for (const Qt::Key key : opening.keys) QTest::keyClick(QApplication::activePopupWidget(), key);
        Settle();
        EXPECT_EQ(QApplication::activePopupWidget(), form.MenuNamed(opening.shown)) << opening.shown;
        while (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        GiveBackActivation();
        EXPECT_FALSE(form.IsModified()) << opening.shown;
    }
    EXPECT_EQ(form.Project().EarthPressureMode(), data::kNoEarthPressure);
    EXPECT_FALSE(form.Project().UseUserPressure());
    QTest::keyClick(KeyTarget(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(main.prompts->messages.isEmpty()) << main.prompts->messages.join('\n').toStdString();
    EXPECT_EQ(torven::test::ReadText(file.toStdString()), original);
}

// The staged-construction dialog opened from the toolbar shows the stored
// count after it is changed elsewhere (by the Options menu's own dialog, by
// another file), and a count typed in it outlives other commands.
TEST_F(MainWindowTest, TheOpenStagedDialogShowsTheStoredCount) {
    main.Open(main.CopyExample("anchored-wall-soft-clay.tv5d", "wall.tv5d"));
    QTest::mouseClick(form.MainToolBar()->widgetForAction(form.Action("tbStaged")), Qt::LeftButton);
    Settle();
    auto* open = form.findChild<TDlgStaged*>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->StageField()->text(), "1");
    QApplication::setActiveWindow(&form);

    QTimer::singleShot(0, [] {
        auto* other = qobject_cast<TDlgStaged*>(QApplication::activeModalWidget());
        ASSERT_NE(other, nullptr);
        other->StagedBox()->click();
        other->UpButton()->click();
        QTest::mouseClick(other->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    form.Action("OptionsStaged")->trigger();
    Settle();
    ASSERT_EQ(form.Project().NumStages(), 3);
    EXPECT_EQ(open->StageField()->text(), "3");
    EXPECT_TRUE(open->StagedBox()->isChecked());

    QApplication::setActiveWindow(open);
    Retype(*open->StageField(), "4");
    QApplication::setActiveWindow(&form);
    form.Action("Stage2")->trigger();
    Settle();
    EXPECT_EQ(open->StageField()->text(), "4");

    main.Open(main.CopyExample("anchored-wall.tv5d", "single.tv5d"));
    Settle();
    EXPECT_EQ(open->StageField()->text(), "1");
    EXPECT_FALSE(open->StagedBox()->isChecked());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// The free height is in two dialogs: each shows what was typed in the other.
TEST_F(MainWindowTest, TwoDialogsOfOneValueAgree) {
    main.Open(main.CopyExample("anchored-wall-soft-clay.tv5d", "wall.tv5d"));
    MenuKeys(Qt::Key_D, Qt::Key_P);
    auto* properties = OpenChild<TDlgProp>("DlgProp");
    ASSERT_NE(properties, nullptr);
    Retype(*properties->Field("DeFH"), "20");
    MenuKeys(Qt::Key_D, Qt::Key_W);
    auto* configuration = OpenChild<TdlgCSD>("dlgCSD");
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->Field("deHL")->text(), "20");
    Retype(*configuration->Field("deHL"), "25");
    MenuKeys(Qt::Key_D, Qt::Key_P);
    EXPECT_EQ(properties->Field("DeFH")->text(), "25");
    CloseActiveChild();
    CloseActiveChild();
    EXPECT_EQ(form.Project().FreeHeight(), 300);
}

const Switcher kSwitchers[] = {
    {"AltS", [](test::MainWindowTest& t, TMainForm&,
                int stage) { t.MenuKeys(Qt::Key_S, static_cast<Qt::Key>(Qt::Key_0 + stage)); }},
    {"Accessibility",
     [](test::MainWindowTest& t, TMainForm&, int stage) {
         t.PressThroughAccessibility("Stage", qPrintable(QStringLiteral("Stage%1").arg(stage)));
     }},
    {"Trigger", [](test::MainWindowTest&, TMainForm& form,
                   int stage) { form.Action(QStringLiteral("Stage%1").arg(stage))->trigger(); }},
    {"ToolButton",
     [](test::MainWindowTest&, TMainForm& form, int stage) {
         QWidget* button = form.MainToolBar()->widgetForAction(form.Action(QStringLiteral("tbStage%1").arg(stage)));
         ASSERT_NE(button, nullptr);
         QTest::mouseClick(button, Qt::LeftButton);
     }},
};

INSTANTIATE_TEST_SUITE_P(Ways, StageSwitchTest, testing::ValuesIn(kSwitchers),
                         [](const testing::TestParamInfo<Switcher>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torven::ui
