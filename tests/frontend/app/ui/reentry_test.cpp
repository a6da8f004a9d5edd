// The strongest check of data entry: a bundled example typed in again through
// the main window's dialogs and table windows, then saved, gives the same
// file byte for byte (the example as the writer writes it, in English and in
// SI units).
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "frontend/data/Evaluator.h"
#include "frontend/project/InputFileWriter.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/DialogFields.h"
#include "frontend/dialogs/ui/InputDialogs.h"
#include "frontend/app/ui/main_form_fixture.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/TEnumColumn.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/widgets/TDataEdit.h"
#include "frontend/tables/ui/TTableForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"
#include "widgets/gui_fixture.h"

namespace torven::ui {
namespace {

using data::TProgramData;
using tables::ColumnKey;
using tables::TGridTable;

// This returns an empty array when the file can't be opened, and the test asserts the reference is
// not empty so a missing file can't pass as equal to another missing file.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything a table holds, to 18 digits, nested tables included.
std::string TableText(const TGridTable& table) {
    // The text starts with the row count and a colon, then every cell in row order, with nested
    // tables in brackets; for example, a two-row table with one text column holding a and b gives
    // "2: a b".
    std::string text = std::to_string(table.RowCount()) + ":";
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const tables::TColumn& definition = table.Column(column);
            if (definition.Key() == ColumnKey::Table) {
                text += "[" + TableText(definition.GetTable(row)) + "]";
            } else if (definition.Key() == ColumnKey::Float) {
                text += " " + data::FormatEntry(definition.GetFloat(row));
            } else {
                text += " " + definition.GetText(row);
            }
        }
    }
    return text;
}

// The test is parameterised by an example file name and a unit system, 1 or 2.
class ReentryTest : public test::GuiTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    torven::test::MainFormFixture main;
    TMainForm& form = *main.form;
    // The reference project is read through its own TableSet object, which is kept apart from the
    // form's tables.
    tables::TableSet referenceTables = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions");
    std::unique_ptr<TProgramData> reference;

    ReentryTest() {
        const auto& [example, units] = GetParam();
        // The expected bytes come from writing the example again in the chosen unit system, not
        // from the example file as it is shipped.
        reference = TProgramData::CreateFromFile(referenceTables,
                                                 std::string(TORVEN_SOURCE_DIR "/examples/") + example, 1);
        reference->SetUnitSystem(units);
        reference->SetFileName(main.Path("reference.tv5d").toStdString());
        reference->WriteInputFile();
        form.show();
        // The form is made the active window so that keys sent by Type reach the widget that has
        // the focus.
        QApplication::setActiveWindow(&form);
    }

    template <class Dialog>
    Dialog& ChildDialog(const QString& key) {
        // This finds the MDI child by its key and casts the widget inside it to the dialog type
        // that is asked for.
        QMdiSubWindow* window = form.FindChild(key);
        EXPECT_NE(window, nullptr) << key.toStdString();
        auto* dialog = qobject_cast<Dialog*>(window->widget());
        EXPECT_NE(dialog, nullptr) << key.toStdString();
        return *dialog;
    }

    static void Retype(QLineEdit& field, const std::string& text) {
        field.setFocus();
        // Selecting all first makes the typed text replace the field's old value instead of being
        // added to it.
        field.selectAll();
        Type(QString::fromStdString(text));
        // Tab leaves the field, as a user does once the value is typed.
        Press(Qt::Key_Tab);
    }

    void TypeFields(TInputDialog& dialog, std::span<const dialogs::NumericField> fields) {
        for (const dialogs::NumericField& field : fields) {
            // Each value is formatted with the same FormatEntry that TableText uses, so typed and
            // compared numbers share one form.
            Retype(*dialog.Field(field.name), data::FormatEntry(field.load(*reference)));
        }
    }

    void SwitchTo(bool wanted, bool now, data::Option which) {
        // OptionsSwitchClick flips an option, so it is called only when the states differ, since
        // calling it on a match would turn the option the wrong way.
        if (wanted != now) form.OptionsSwitchClick(which);
    }

    static void TypeCell(TTableForm& window, int row, int column, const std::string& text) {
        window.Grid().setCurrentCell(row, column);
        window.Grid().setFocus();
        Type(QString::fromStdString(text));
        // Return ends the cell's edit, just as it does for a user.
        Press(Qt::Key_Return);
    }

    // Rows, choices, typed cells and nested tables of want, into the table
    // of the open window.
    void Fill(TTableForm& window, const TGridTable& want) {
        TGridTable& table = *window.Table();
        // A table the file does not hold is read back empty: nothing to type.
        if (want.RowCount() == 0 || TableText(table) == TableText(want)) return;
        for (int add = table.RowCount(); add < want.RowCount(); ++add) window.AddButton().click();
        // RowCount is read once at the start and each pass deletes the current last row; for
        // example, 5 rows with 3 wanted deletes row 4 and then row 3.
        for (int remove = table.RowCount(); remove > want.RowCount(); --remove) {
            window.Grid().setCurrentCell(table.RowCount() - 1, 0);
            window.DeleteButton().click();
        }
        ASSERT_EQ(table.RowCount(), want.RowCount()) << want.Caption();
        for (int row = 0; row < want.RowCount(); ++row) {
            // Only visible columns are typed, so the closing comparison over every column also
            // checks the hidden columns the form keeps by itself.
            for (int column = 0; column < want.VisibleColumnCount(); ++column) {
                const tables::TColumn& definition = want.VisibleColumn(column);
                switch (definition.Key()) {
                    case ColumnKey::Enum: {
                        auto* box = qobject_cast<QComboBox*>(window.Grid().cellWidget(row, column));
                        ASSERT_NE(box, nullptr);
                        // Enum values start at 1 and combo indices at 0, so a value of 3 picks
                        // index 2.
                        box->setCurrentIndex(definition.GetInt(row) - 1);
                        // setCurrentIndex does not emit activated, and activated is the signal a
                        // user's pick gives, so it is emitted by hand.
                        emit box->activated(definition.GetInt(row) - 1);
                        break;
                    }
                    case ColumnKey::Table: {
                        qobject_cast<QPushButton*>(window.Grid().cellWidget(row, column))->click();
                        // The window is looked up by the form's own nested table, and is then
                        // filled from the matching nested table of want, going down as far as the
                        // tables nest.
                        TTableForm* nested = OpenWindow(table.VisibleColumn(column).GetTable(row));
                        ASSERT_NE(nested, nullptr);
                        Fill(*nested, definition.GetTable(row));
                        nested->CloseWindow();
                        break;
                    }
                    case ColumnKey::Float:
                        TypeCell(window, row, column, data::FormatEntry(definition.GetFloat(row)));
                        break;
                    default:
                        TypeCell(window, row, column, definition.GetText(row));
                        break;
                }
            }
        }
        EXPECT_EQ(TableText(table), TableText(want)) << want.Caption();
    }

    void FillTable(std::string_view name) {
        // The window is found by the form's table of that name, which the menu command, dialog
        // button or edit button has just opened.
        TTableForm* window = OpenWindow(form.Project().Table(name));
        ASSERT_NE(window, nullptr) << name;
        Fill(*window, reference->Table(name));
        window->CloseWindow();
        Settle();
    }
};

TEST_P(ReentryTest, TypedInAndSavedTheExampleComesBackByteForByte) {
    const TProgramData& want = *reference;
    // Options menu.
    form.OptionsUnitsClick(want.Units());
    if (form.Project().EarthPressureMode() != want.EarthPressureMode()) form.OptionsEarthPressureClick(want.EarthPressureMode());
    const TProgramData& now = form.Project();
    SwitchTo(want.GenPY(), now.GenPY(), data::Option::GenPY);
    SwitchTo(want.UseTiebacks(), now.UseTiebacks(), data::Option::Tiebacks);
    SwitchTo(want.UseRestraints(), now.UseRestraints(), data::Option::Restraints);
    SwitchTo(want.UseUserPY(), now.UseUserPY(), data::Option::UserPY);
    SwitchTo(want.UsePYMod(), now.UsePYMod(), data::Option::PYMod);
    SwitchTo(want.UseSurcharge(), now.UseSurcharge(), data::Option::Surcharge);
    SwitchTo(want.UseMEI(), now.UseMEI(), data::Option::MEI);
    // OptionsLongTermClick takes no argument, so it is used only when the long-term state differs.
    if (want.LongTerm() != now.LongTerm()) form.OptionsLongTermClick();

    // Dialogs and the tables they open.
    form.DataTitleClick();
    auto& title = ChildDialog<TdlgTitle>("dlgTitle");
    title.TitleMemo().setFocus();
    title.TitleMemo().selectAll();
    Type(QString::fromStdString(want.Title()));
    title.CloseWindow();

    form.DataWallPropClick();
    auto& properties = ChildDialog<TDlgProp>("DlgProp");
    TypeFields(properties, dialogs::WallPropertiesFields());
    // The section button opens the stiffness table, which is filled before the properties dialog
    // closes.
    properties.SectionButton().click();
    FillTable(data::tbl::kStiffness);
    properties.CloseWindow();

    form.DataWallConfigClick();
    auto& configuration = ChildDialog<TdlgCSD>("dlgCSD");
    TypeFields(configuration, dialogs::WallConfigurationFields());
    configuration.CloseWindow();
    Settle();

    // Each option dialog may have no check box; its box is clicked only when its state differs,
    // and its table is filled only when the edit button is enabled.
    const auto optionDialog = [&](void (TMainForm::*open)(), const char* key, bool wanted, std::string_view table) {
        (form.*open)();
        auto& dialog = ChildDialog<TTableOptionDialog>(key);
        if (dialog.OptionBox() != nullptr && dialog.OptionBox()->isChecked() != wanted) dialog.OptionBox()->click();
        if (dialog.EditButton().isEnabled()) {
            dialog.EditButton().click();
            FillTable(table);
        }
        dialog.CloseWindow();
        Settle();
    };
    optionDialog(&TMainForm::DataSpringsClick, "DlgSpring", want.UseSprings(), data::tbl::kSprings);
    optionDialog(&TMainForm::DataConcLoadsClick, "DlgConLoads", want.UseConcLoads(), data::tbl::kConcentratedLoads);
    // Tiebacks and surcharges pass true, so their boxes are switched on wherever the dialog shows
    // one, and what gets typed then depends on whether the edit button is enabled.
    optionDialog(&TMainForm::DataTiebackClick, "DlgTieback", true, data::tbl::kTiebacks);
    optionDialog(&TMainForm::DataSurchargeClick, "DlgSurcharge", true, data::tbl::kSurcharges);

    // Tables of the Data menu.
    const std::pair<void (TMainForm::*)(), std::string_view> menuTables[] = {
        {&TMainForm::DataSoilClick, data::tbl::kSoil},          {&TMainForm::DataSoilLongClick, data::tbl::kLongSoil},
        {&TMainForm::DataDistLoadClick, data::tbl::kDistLoad},  {&TMainForm::DataDistLongClick, data::tbl::kLongDist},
        {&TMainForm::DataRestraintsClick, data::tbl::kRestraints}, {&TMainForm::DataPYModClick, data::tbl::kPYModifiers},
        {&TMainForm::DataPYCurvesClick, data::tbl::kPYCurves},  {&TMainForm::DataMEIClick, data::tbl::kMEICurves}};
    for (const auto& [open, table] : menuTables) {
        (form.*open)();
        // Each menu command opens a table window, and FillTable then finds that window by the
        // table's name.
        FillTable(table);
    }

    EXPECT_TRUE(form.Project().IsModified());
    const QString saved = main.Path("typed.tv5d");
    main.prompts->saveNames.push_back(saved);
    form.FileSaveAsClick();
    // Both message lists must be empty: the form's prompts, and the messages that the GUI fixture
    // collects.
    EXPECT_TRUE(main.prompts->messages.isEmpty()) << main.prompts->messages.join('\n').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QByteArray expected = ReadBytes(main.Path("reference.tv5d"));
    ASSERT_FALSE(expected.isEmpty());
    // Comparing the two as std::string lets gtest print both files when they differ.
    EXPECT_EQ(ReadBytes(saved).toStdString(), expected.toStdString());
}

// Five examples in two unit systems make ten cases.
INSTANTIATE_TEST_SUITE_P(Examples, ReentryTest,
                         testing::Combine(testing::Values("anchored-wall.tv5d", "anchored-wall-soft-clay.tv5d", "sheet-pile-silt.tv5d",
                                                          "soldier-pile-weak-rock.tv5d", "laterally-loaded-pile-soft-clay.tv5d"),
                                          testing::Values(1, 2)));

}  // namespace
}  // namespace torven::ui
