#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include "frontend/tables/MainTables.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/tables/ui/TTableForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"
#include "gui_fixture.h"

namespace torven::ui {
namespace {

class TableFormTest : public test::GuiTest {
protected:
    tables::TableSet tables = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions");

    ~TableFormTest() override {
        for (int i = 0; i < tables.Count(); ++i) tables.At(i).CloseEditor();
        Settle();
    }

    TTableForm& Open(std::string_view name) {
        TTableForm* form = Edit(tables.Table(name), nullptr);
        EXPECT_NE(form, nullptr);
        ShowActive(*form);
        return *form;
    }

    // Goes to the cell, types text and finishes with key.
    static void TypeInto(TTableForm& form, int row, int column, const QString& text, Qt::Key key) {
        form.Grid().setCurrentCell(row, column);
        form.Grid().setFocus();
        Type(text);
        Press(key);
    }
    static QString CellText(TTableForm& form, int row, int column) { return form.Grid().item(row, column)->text(); }
    static std::pair<int, int> Current(TTableForm& form) {
        return {form.Grid().currentRow(), form.Grid().currentColumn()};
    }
};

TEST_F(TableFormTest, RejectedTextKeepsTheCursorAndTheWindowOpen) {
    TTableForm& form = Open("DistLoad");  // two rows of depth and load
    TypeInto(form, 0, 1, "abc", Qt::Key_Down);
    EXPECT_EQ(messages, QStringList{"Entry could not be evaluated:\ninvalid character(s) in expression"});
    EXPECT_EQ(Current(form), std::make_pair(0, 1));
    EXPECT_EQ(CellText(form, 0, 1), "abc");
    EXPECT_FALSE(form.close());
    EXPECT_EQ(messages.size(), 2);

    // Corrected with an expression, the value is stored and shown.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Type("2*12");
    Press(Qt::Key_Return);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(tables.Table("DistLoad").Cell(1, 0).GetFloat(), 24);
    EXPECT_EQ(CellText(form, 0, 1), "24");
    EXPECT_EQ(Current(form), std::make_pair(1, 1));
}

TEST_F(TableFormTest, IntegerCellMessages) {
    struct Case {
        std::string_view table;
        int column;
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {"PileSect", 0, "3.5", "Entry must be an integer."},
        {"PileSect", 0, "-3.5", "Entry must be an integer."},
        {"MEICurves2", 0, "2000", "Entry must be between 0 and 1000."},
        {"PileSect", 1, "-1", "Entry must be between 0 and 2147483647."},
    };
    for (const Case& c : cases) {
        messages.clear();
        TTableForm& form = Open(c.table);
        TypeInto(form, 0, c.column, c.typed, Qt::Key_Return);
        EXPECT_EQ(messages, QStringList{c.message}) << c.typed.toStdString();
        EXPECT_EQ(Current(form), std::make_pair(0, c.column));
        // Escape from the cell: the value is put right and the window closes.
        form.Grid().item(0, c.column)->setText("1");
        EXPECT_TRUE(form.close());
        Settle();
    }
}

TEST_F(TableFormTest, EnterMovesDownThenToTheNextColumn) {
    tables::TGridTable& table = tables.Table("PYMod");  // 2 rows of three reals
    TTableForm& form = Open("PYMod");
    TypeInto(form, 0, 0, "1", Qt::Key_Return);
    EXPECT_EQ(Current(form), std::make_pair(1, 0));
    Type("2");
    Press(Qt::Key_Return);
    EXPECT_EQ(Current(form), std::make_pair(0, 1));
    form.Grid().setCurrentCell(1, 2);
    Press(Qt::Key_Return);
    EXPECT_EQ(Current(form), std::make_pair(0, 0));
    EXPECT_EQ(table.Cell(0, 1).GetFloat(), 2);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TableFormTest, MovingThroughCellsMarksTheTableModified) {
    tables::TGridTable& table = tables.Table("DistLoad");
    table.SetModified(false);
    TTableForm& form = Open("DistLoad");
    form.Grid().setFocus();
    Press(Qt::Key_Down);
    EXPECT_TRUE(table.IsModified());
}

TEST_F(TableFormTest, ACellLeftAsShownKeepsItsFullValue) {
    tables::TGridTable& table = tables.Table("DistLoad");
    table.SetRowCount(2);
    table.Cell(0, 0).SetFloat(1.23456789012345L);  // shown to 8 digits
    TTableForm& form = Open("DistLoad");
    EXPECT_EQ(CellText(form, 0, 0), "1.2345679");
    form.Grid().setCurrentCell(0, 0);
    form.Grid().setFocus();
    Press(Qt::Key_Down);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(table.Cell(0, 0).GetFloat(), 1.23456789012345L);
}

TEST_F(TableFormTest, RowCommandsAtTheirLimits) {
    tables::TGridTable& stiffness = tables.Table("PileSect");  // 1 to 10 rows
    TTableForm& form = Open("PileSect");
    EXPECT_TRUE(form.AddButton().isVisible());
    EXPECT_FALSE(form.DeleteButton().isEnabled());
    form.DeleteRowClick();  // at its minimum: nothing happens
    EXPECT_EQ(stiffness.RowCount(), 1);
    for (int i = 0; i < 12; ++i) form.AddRowClick();
    EXPECT_EQ(stiffness.RowCount(), 10);
    EXPECT_FALSE(form.AddButton().isEnabled());
    EXPECT_FALSE(form.InsertButton().isEnabled());
    EXPECT_TRUE(form.DeleteButton().isEnabled());
    EXPECT_EQ(form.Grid().rowCount(), 10);
    EXPECT_EQ(form.Grid().verticalHeaderItem(9)->text(), "10");

    // Without a current data row Insert and Delete say so and change nothing.
    form.Grid().SetRebuilding(true);
    form.Grid().setCurrentCell(-1, -1);
    form.Grid().SetRebuilding(false);
    form.DeleteRowClick();
    EXPECT_EQ(messages, QStringList{"Grid.Row not in valid range"});
    EXPECT_EQ(stiffness.RowCount(), 10);

    // Soil parameter tables hold two rows: no row commands at all.
    TTableForm& clay = Open("TblClay1");
    EXPECT_FALSE(clay.AddButton().isVisible());
    EXPECT_FALSE(clay.DeleteButton().isVisible());
}

TEST_F(TableFormTest, ALongTableShowsTenRowsAndScrollsToNewOnes) {
    tables::TGridTable& loads = tables.Table("DistLoad");
    loads.SetRowCount(25);
    TTableForm& form = Open("DistLoad");
    EXPECT_EQ(form.ShownRows(), 10);
    EXPECT_TRUE(form.Grid().verticalScrollBar()->isVisible());
    form.AddRowClick();
    EXPECT_EQ(loads.RowCount(), 26);
    EXPECT_EQ(form.ShownRows(), 10);
    EXPECT_EQ(form.Grid().verticalScrollBar()->value(), form.Grid().verticalScrollBar()->maximum());
    EXPECT_TRUE(loads.IsModified());
}

TEST_F(TableFormTest, InsertAndDeleteWorkOnTheCurrentRow) {
    tables::TGridTable& loads = tables.Table("DistLoad");
    loads.SetRowCount(3);
    for (int row = 0; row < 3; ++row) loads.Cell(0, row).SetFloat(row + 1);
    TTableForm& form = Open("DistLoad");
    form.Grid().setCurrentCell(1, 0);
    form.InsertRowClick();
    ASSERT_EQ(loads.RowCount(), 4);
    EXPECT_EQ(loads.Cell(0, 1).GetFloat(), 0);
    EXPECT_EQ(loads.Cell(0, 2).GetFloat(), 2);
    form.Grid().setCurrentCell(2, 0);
    form.DeleteRowClick();
    EXPECT_EQ(loads.RowCount(), 3);
    EXPECT_EQ(loads.Cell(0, 2).GetFloat(), 3);
    EXPECT_EQ(CellText(form, 2, 0), "3");
}

TEST_F(TableFormTest, HeadersNumbersAndTitles) {
    tables::TGridTable& soil = tables.Table("NewSoil");
    soil.SetRowCount(2);
    soil.Cell(0, 1);
    TTableForm& form = Open("NewSoil");
    // Choice and nested-table columns carry controls, not text.
    auto* type = qobject_cast<QComboBox*>(form.Grid().cellWidget(1, 0));
    ASSERT_NE(type, nullptr);
    type->setCurrentIndex(3);
    emit type->activated(3);  // Sand
    auto* parameters = qobject_cast<QPushButton*>(form.Grid().cellWidget(1, 2));
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->text(), "2: Sand");
    EXPECT_EQ(form.Grid().horizontalHeaderItem(1)->text(), "Depth at Bottom\nof the Layer, (ft)  ");
    EXPECT_EQ(form.windowTitle(), "Soil Layers ");
    EXPECT_EQ(TTableForm::TitleFor(soil.Cell(2, 1).GetTable()), "Sand  2");
}

TEST_F(TableFormTest, ChangingASoilTypeClosesTheOpenParameterWindow) {
    tables::TGridTable& soil = tables.Table("NewSoil");
    TTableForm& form = Open("NewSoil");
    auto* type = qobject_cast<QComboBox*>(form.Grid().cellWidget(0, 0));
    emit type->activated(3);  // Sand
    qobject_cast<QPushButton*>(form.Grid().cellWidget(0, 2))->click();
    tables::TGridTable& sand = soil.Cell(2, 0).GetTable();
    QPointer<TTableForm> sandWindow = OpenWindow(sand);
    ASSERT_NE(sandWindow, nullptr);
    ShowActive(*sandWindow);
    sandWindow->Grid().setCurrentCell(0, 0);
    sandWindow->Grid().setFocus();
    Type("125");  // typed, not yet stored

    emit type->activated(0);  // Soft Clay: a new table replaces the sand table
    Settle();
    EXPECT_TRUE(sandWindow.isNull());
    tables::TGridTable& clay = soil.Cell(2, 0).GetTable();
    EXPECT_EQ(clay.Caption(), "Clay");
    EXPECT_EQ(OpenWindow(clay), nullptr);
    EXPECT_EQ(qobject_cast<QPushButton*>(form.Grid().cellWidget(0, 2))->text(), "1: Clay");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TableFormTest, OneWindowPerTableAndClosingLetsGo) {
    tables::TGridTable& table = tables.Table("SoilLayer");
    TTableForm& form = Open("SoilLayer");
    EXPECT_EQ(Edit(table, nullptr), &form);
    EXPECT_EQ(table.Editor(), &form);
    QPointer<TTableForm> watch = &form;
    table.CloseEditor();
    Settle();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(table.Editor(), nullptr);
}

}  // namespace
}  // namespace torven::ui
