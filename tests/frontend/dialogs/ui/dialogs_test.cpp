/*
 * Drives the input dialogs in a GUI fixture against a new project, checking what they show and
 * when they write back. Context gives each dialog a getter for the project and a callback that
 * opens a named table's editor. Open creates a dialog, shows it active and returns it, and Retype
 * replaces a field's whole text by typing. Edits reach the project through CommitEdits or close,
 * and only for fields that were typed into, so changes made elsewhere survive. The destructor
 * closes every table editor a test opened and lets pending events settle.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/ui/InputDialogs.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/widgets/TDataEdit.h"
#include "frontend/tables/ui/TableWindows.h"
#include "widgets/gui_fixture.h"

namespace torven::ui {
namespace {

class DialogsTest : public test::GuiTest {
protected:
    tables::TableSet tables = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions");
    std::unique_ptr<data::TProgramData> project = data::TProgramData::CreateNew(tables);

    // Editors opened during a test body are still open when it ends, so they are closed here,
    // before the project and tables members are destroyed.
    ~DialogsTest() override {
        for (int i = 0; i < tables.Count(); ++i) tables.At(i).CloseEditor();
        Settle();
    }

    DialogContext Context() {
        // The name is resolved through the project, so the editor works on the project's own
        // table.
        return {[this]() -> data::TProgramData& { return *project; },
                [this](std::string_view name) { Edit(project->Table(name), nullptr); }};
    }

    template <class Dialog>
    Dialog& Open() {
        auto* dialog = new Dialog(Context());
        ShowActive(*dialog);
        return *dialog;
    }

    static void Retype(TDataEdit& field, const QString& text) {
        field.setFocus();
        // Selecting all first makes the typed text replace the field rather than add to it.
        field.selectAll();
        Type(text);
    }
};

TEST_F(DialogsTest, FreeHeightInFeetInBothDialogsOfAnEnglishProject) {
    project->Set(data::Item::FreeHeight, 240);
    project->Set(data::Item::UniformSurcharge, 1);
    auto& properties = Open<TDlgProp>();
    TDataEdit& height = *properties.Field("DeFH");
    // The stored 240 shows as 20 ft; typing 25 stores 300 on close, and the other dialog then
    // shows that same value as 25.
    EXPECT_EQ(height.text(), "20");
    EXPECT_EQ(height.EditLabel()->text(), "Free Height of Wall (ft)");
    Retype(height, "25");
    ASSERT_TRUE(properties.close());
    EXPECT_EQ(project->FreeHeight(), 300);

    auto& configuration = Open<TdlgCSD>();
    EXPECT_EQ(configuration.Field("deHL")->text(), "25");
    EXPECT_EQ(configuration.Field("deSP")->text(), "144");
    EXPECT_EQ(configuration.Field("deSP")->EditLabel()->text(),
              "Uniform Distributed Load at the top of backfill side  (lbs/ft^2)");
    EXPECT_TRUE(configuration.close());
    Settle();
}

// Constructed but never shown, neither dialog overwrites the values set beforehand when committed.
TEST_F(DialogsTest, ADialogNeverShownStoresNothing) {
    project->SetNumIncrements(60);
    project->Set(data::Item::ActiveFactor, 0.9L);
    TDlgProp properties(Context());
    TdlgCSD configuration(Context());
    EXPECT_TRUE(properties.CommitEdits());
    EXPECT_TRUE(configuration.CommitEdits());
    EXPECT_EQ(project->NumIncrements(), 60);
    EXPECT_EQ(project->ActiveFactor(), 0.9L);
}

// A dialog left open while the project changes elsewhere (another stage
// loaded, a value set in the other dialog) stores only what was typed into
// it, once, and shows the change when refreshed.
TEST_F(DialogsTest, AnOpenDialogStoresOnlyWhatWasTyped) {
    auto& properties = Open<TDlgProp>();
    Retype(*properties.Field("deXGS"), "7");
    // Changed outside the dialog after typing: the commit must store the typed increment length
    // and leave this height alone.
    project->Set(data::Item::FreeHeight, 144);
    EXPECT_TRUE(properties.CommitEdits());
    EXPECT_EQ(project->IncrementLength(), 7);
    EXPECT_EQ(project->FreeHeight(), 144);
    // The second commit does not store the earlier 7 again over this newer value.
    project->Set(data::Item::IncrementLength, 5);
    EXPECT_TRUE(properties.CommitEdits());
    EXPECT_EQ(project->IncrementLength(), 5);
    properties.Refresh();
    // Refresh reloads from the project, so the 144 set above shows as 12 ft.
    EXPECT_EQ(properties.Field("DeFH")->text(), "12");
    EXPECT_EQ(properties.Field("deXGS")->text(), "5");
    properties.close();

    auto& title = Open<TdlgTitle>();
    // Closing the title dialog without typing keeps a title that was set elsewhere.
    project->SetTitle("Stage 2 title");
    title.close();
    EXPECT_EQ(project->Title(), "Stage 2 title");
    Settle();
}

TEST_F(DialogsTest, TooManyIncrementsAreHeldAtTheLimit) {
    auto& properties = Open<TDlgProp>();
    TDataEdit& increments = *properties.Field("deNI");
    Retype(increments, "400");
    Press(Qt::Key_Tab);
    // Leaving 400 with Tab reports the limit, puts 300 in the field and keeps the focus there, yet
    // nothing is stored before close.
    EXPECT_EQ(messages, QStringList{"Entry must be less than or equal to 300"});
    EXPECT_EQ(increments.text(), "300");
    EXPECT_TRUE(increments.hasFocus());
    EXPECT_EQ(project->NumIncrements(), 0);
    // A text that does not evaluate keeps the dialog open and stores nothing.
    Retype(increments, "abc");
    EXPECT_FALSE(properties.close());
    EXPECT_EQ(project->NumIncrements(), 0);
    Retype(increments, "60");
    EXPECT_TRUE(properties.close());
    EXPECT_EQ(project->NumIncrements(), 60);
    Settle();
}

TEST_F(DialogsTest, AUnitSwitchRelabelsAndReloadsTheOpenDialog) {
    auto& properties = Open<TDlgProp>();
    EXPECT_EQ(properties.Field("deXLN")->text(), "100");
    project->SetUnitSystem(2);
    properties.Reload();
    // Reload converts the shown value for the new unit system, 100 turning into 2.54, and relabels
    // the fields in metres.
    EXPECT_EQ(properties.Field("deXLN")->text(), "2.54");
    EXPECT_EQ(properties.Field("deXGS")->EditLabel()->text(), "Increment Length (m)");
    EXPECT_EQ(properties.Field("DeFH")->EditLabel()->text(), "Free Height of Wall (m)");
    properties.close();
    Settle();
}

TEST_F(DialogsTest, EditsMarkTheProjectModified) {
    project->SetModified(false);
    auto& configuration = Open<TdlgCSD>();
    Retype(*configuration.Field("dePYW"), "24");
    // Typing alone marks the project modified; the width itself reaches the project only at close.
    EXPECT_TRUE(project->IsModified());
    configuration.close();
    EXPECT_EQ(project->WidthPY(), 24);

    project->SetModified(false);
    auto& title = Open<TdlgTitle>();
    EXPECT_EQ(title.TitleMemo().text(), "New Wall");
    // The title field holds at most 80 characters, the same limit TitleLine applies.
    EXPECT_EQ(title.TitleMemo().maxLength(), 80);
    title.TitleMemo().setFocus();
    title.TitleMemo().selectAll();
    Type("Anchored wall");
    EXPECT_TRUE(title.CommitEdits());
    EXPECT_EQ(project->Title(), "Anchored wall");
    EXPECT_TRUE(project->IsModified());
    title.close();
    Settle();
}

TEST_F(DialogsTest, SwitchingConcentratedLoadsOffClosesTheirEditor) {
    project->Set(data::Option::ConcLoads, true);
    tables::TGridTable& loads = project->Table(data::tbl::kConcentratedLoads);
    loads.SetRowCount(3);
    auto& dialog = Open<TDlgConLoads>();
    ASSERT_NE(dialog.OptionBox(), nullptr);
    EXPECT_TRUE(dialog.OptionBox()->isChecked());
    dialog.EditButton().click();
    EXPECT_NE(OpenWindow(loads), nullptr);
    project->SetModified(false);

    // Unchecking the option closes the open loads editor and disables Edit but keeps the three
    // rows; the option itself is stored at close.
    dialog.OptionBox()->click();
    Settle();
    EXPECT_EQ(OpenWindow(loads), nullptr);
    EXPECT_FALSE(dialog.EditButton().isEnabled());
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(loads.RowCount(), 3);
    dialog.close();
    EXPECT_FALSE(project->UseConcLoads());
    Settle();
}

TEST_F(DialogsTest, DialogsOfOneTableOpenIt) {
    for (const auto& [dialog, table] : std::initializer_list<std::pair<TTableOptionDialog*, std::string_view>>{
             {new TDlgTieback(Context()), data::tbl::kTiebacks},
             {new TDlgSurcharge(Context()), data::tbl::kSurcharges},
             {new TDlgSpring(Context()), data::tbl::kSprings}}) {
        ShowActive(*dialog);
        // Edit is enabled by hand so that the click opens the table whatever the dialog's option
        // shows.
        dialog->EditButton().setEnabled(true);
        dialog->EditButton().click();
        EXPECT_NE(OpenWindow(project->Table(table)), nullptr) << table;
        dialog->close();
    }
    Settle();
}

}  // namespace
}  // namespace torven::ui
