/*
 * Tests the table edit window as a user drives it: checks on typed entries and the messages they
 * give, caret and key moves between cells, Escape restoring stored values, row commands at their
 * limits, nested soil parameter tables, copying short-term soil layers, one window per table,
 * sizing to whole rows and columns, and modal and embedded use. Each test loads a fresh table set
 * and the destructor closes every table's editor and settles. Open goes through Edit and shows the
 * window active, TypeInto and Alt send keys as typed, and CellText and Current read what the grid
 * shows. Tables are indexed Cell(column, row) while the grid takes (row, column).
 */
#include <algorithm>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "frontend/tables/MainTables.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/tables/ui/TTableForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"
#include "tests/frontend/widgets/gui_fixture.h"

namespace torven::ui {
namespace {

class TableFormTest : public test::GuiTest {
protected:
    tables::TableSet tables = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions");

    ~TableFormTest() override {
        // Every table's editor is closed so that no window outlives the tables it edits.
        for (int i = 0; i < tables.Count(); ++i) tables.At(i).CloseEditor();
        Settle();
    }

    TTableForm& Open(std::string_view name) {
        // Edit on a table that already has a window returns that window, as
        // OneWindowPerTableAndClosingLetsGo checks.
        TTableForm* form = Edit(tables.Table(name), nullptr);
        EXPECT_NE(form, nullptr);
        ShowActive(*form);
        return *form;
    }

    // Goes to the cell, types text and finishes with key.
    static void TypeInto(TTableForm& form, int row, int column, const QString& text, Qt::Key key) {
        // The current cell is set before the focus, so typing starts an edit in that cell.
        form.Grid().setCurrentCell(row, column);
        form.Grid().setFocus();
        Type(text);
        Press(key);
    }
    // A button by its mnemonic, as the user types it. The button shows
    // itself pressed for a moment and clicks after that.
    static void Alt(Qt::Key key) {
        // The window is taken before the key is sent, since the click can move the focus away.
        QWidget* window = QApplication::focusWidget()->window();
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        const auto pressed = [window] {
            const auto buttons = window->findChildren<QPushButton*>();
            return std::ranges::any_of(buttons, [](const QPushButton* b) { return b->isDown(); });
        };
        // Waits up to 100 × 10 ms = 1 s until no button of the window is down, so the click has
        // happened before the test goes on.
        for (int wait = 0; wait < 100 && pressed(); ++wait) QTest::qWait(10);
    }
    static QString CellText(TTableForm& form, int row, int column) { return form.Grid().item(row, column)->text(); }
    static std::pair<int, int> Current(TTableForm& form) {
        return {form.Grid().currentRow(), form.Grid().currentColumn()};
    }
};

TEST_F(TableFormTest, RejectedTextKeepsTheCursorAndTheWindowOpen) {
    TTableForm& form = Open("DistLoad");  // two rows of depth and load
    // "abc" is refused, so Down does not leave the cell.
    TypeInto(form, 0, 1, "abc", Qt::Key_Down);
    EXPECT_EQ(messages, QStringList{"Entry could not be evaluated:\ninvalid character(s) in expression"});
    EXPECT_EQ(Current(form), std::make_pair(0, 1));
    EXPECT_EQ(CellText(form, 0, 1), "abc");
    // Closing is refused while the cell holds refused text, and a second message appears.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(messages.size(), 2);

    // Corrected with an expression, the value is stored and shown.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Type("2*12");
    Press(Qt::Key_Return);
    EXPECT_EQ(messages.size(), 2);
    // Column 1, row 0: the grid cell (0, 1) typed above, holding 2 * 12 = 24.
    EXPECT_EQ(tables.Table("DistLoad").Cell(1, 0).GetFloat(), 24);
    EXPECT_EQ(CellText(form, 0, 1), "24");
    // Return stores the value and moves down one row.
    EXPECT_EQ(Current(form), std::make_pair(1, 1));
}

TEST_F(TableFormTest, IntegerCellMessages) {
    struct Case {
        std::string_view table;
        int column;
        QString typed;
        QString message;
    };
    // The cases are a fraction and a negative fraction in an integer column, a value above a 0 to
    // 1000 range, and a value below zero in a column bounded by the largest int.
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

TEST_F(TableFormTest, LeftAndRightLeaveACellAtTheEndsOfItsText) {
    struct Case {
        std::string_view table;
        int column;
        QString typed;
        std::vector<Qt::Key> keys;
        int endColumn;
    };
    const Case cases[] = {
        {"DistLoad", 1, "12", {Qt::Key_Left}, 1},                             // the caret moves within the text
        {"DistLoad", 1, "12", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, 0},  // and leaves at its start
        {"DistLoad", 0, "12", {Qt::Key_Right}, 1},                            // or at its end
        {"DistLoad", 1, "12", {Qt::Key_Right}, 1},                            // the last column keeps it
        {"PileSect", 3, "12", {Qt::Key_Home, Qt::Key_Left}, 1},               // over the column of choice lists
    };
    // Leaving a cell stores its typed text, so every case that ends in another column must find
    // "12" in the table.
    for (const Case& c : cases) {
        TTableForm& form = Open(c.table);
        form.Grid().setCurrentCell(0, c.column);
        form.Grid().setFocus();
        Type(c.typed);
        for (const Qt::Key key : c.keys) Press(key);
        EXPECT_EQ(Current(form), std::make_pair(0, c.endColumn)) << c.table << " " << c.keys.size();
        if (c.endColumn != c.column) EXPECT_EQ(tables.Table(c.table).Cell(c.column, 0).GetText(), "12");
        EXPECT_TRUE(form.close());
        Settle();
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TableFormTest, EscapePutsTheStoredValueBackAfterATypo) {
    tables::TGridTable& loads = tables.Table("DistLoad");
    loads.SetRowCount(2);
    loads.Cell(1, 0).SetFloat(5);
    TTableForm& form = Open("DistLoad");

    // Typed but not yet stored.
    TypeInto(form, 0, 1, "7", Qt::Key_Escape);
    EXPECT_EQ(CellText(form, 0, 1), "5");
    EXPECT_EQ(loads.Cell(1, 0).GetFloat(), 5);

    // Refused: the cell keeps the focus until Escape puts the value back.
    TypeInto(form, 0, 1, "5x", Qt::Key_Down);
    ASSERT_EQ(messages.size(), 1);
    Press(Qt::Key_Home);
    Press(Qt::Key_Left);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(Current(form), std::make_pair(0, 1));
    Press(Qt::Key_Escape);
    EXPECT_EQ(CellText(form, 0, 1), "5");
    // Once Escape has put 5 back, Left leaves the cell.
    Press(Qt::Key_Left);
    EXPECT_EQ(Current(form), std::make_pair(0, 0));
    EXPECT_EQ(loads.Cell(1, 0).GetFloat(), 5);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(TableFormTest, EnterMovesDownThenToTheNextColumn) {
    tables::TGridTable& table = tables.Table("PYMod");  // 2 rows of three reals
    TTableForm& form = Open("PYMod");
    // PYMod has 2 rows: Return moves down, goes from the last row to the top of the next column,
    // and from the last cell back to (0, 0).
    TypeInto(form, 0, 0, "1", Qt::Key_Return);
    EXPECT_EQ(Current(form), std::make_pair(1, 0));
    Type("2");
    Press(Qt::Key_Return);
    EXPECT_EQ(Current(form), std::make_pair(0, 1));
    form.Grid().setCurrentCell(1, 2);
    Press(Qt::Key_Return);
    EXPECT_EQ(Current(form), std::make_pair(0, 0));
    // The "2" was typed in grid cell (1, 0), which is column 0, row 1 of the table.
    EXPECT_EQ(table.Cell(0, 1).GetFloat(), 2);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TableFormTest, MovingThroughCellsMarksTheTableModified) {
    tables::TGridTable& table = tables.Table("DistLoad");
    // Cleared first, so only the key move below can set it again.
    table.SetModified(false);
    TTableForm& form = Open("DistLoad");
    form.Grid().setFocus();
    Press(Qt::Key_Down);
    EXPECT_TRUE(table.IsModified());
}

TEST_F(TableFormTest, ACellLeftAsShownKeepsItsFullValue) {
    tables::TGridTable& table = tables.Table("DistLoad");
    table.SetRowCount(2);
    // Shown as 1.2345679, but a cell left without typing keeps the full stored value rather than
    // its shown text.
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
    form.Grid().setFocus();
    // Alt+D reaches Delete by its mnemonic; at the one-row minimum it is disabled and nothing
    // changes.
    Alt(Qt::Key_D);  // at its minimum: nothing happens
    EXPECT_EQ(stiffness.RowCount(), 1);
    // Twelve adds and inserts from 1 row would give 13, but the count stops at the 10-row maximum.
    for (int i = 0; i < 12; ++i) Alt(i % 2 == 0 ? Qt::Key_A : Qt::Key_I);
    EXPECT_EQ(stiffness.RowCount(), 10);
    EXPECT_FALSE(form.AddButton().isEnabled());
    EXPECT_FALSE(form.InsertButton().isEnabled());
    EXPECT_TRUE(form.DeleteButton().isEnabled());
    EXPECT_EQ(form.Grid().rowCount(), 10);
    // Row headers count from 1, so the tenth row is labeled "10".
    EXPECT_EQ(form.Grid().verticalHeaderItem(9)->text(), "10");
    // Below the limit again, rows can be added again.
    Alt(Qt::Key_D);
    EXPECT_EQ(stiffness.RowCount(), 9);
    EXPECT_TRUE(form.AddButton().isEnabled());
    EXPECT_TRUE(form.InsertButton().isEnabled());
    Alt(Qt::Key_A);
    EXPECT_EQ(stiffness.RowCount(), 10);
    EXPECT_FALSE(form.AddButton().isEnabled());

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

// A row command reached while the table is at a limit (a button not yet
// disabled) changes nothing, so it announces no edit: views and windows that
// follow the project (a design's Apply Length) keep what they show.
TEST_F(TableFormTest, ARowCommandThatChangesNothingIsNoEdit) {
    // A host that shows child windows and counts the edits the form announces.
    struct CountingHost : TableWindowHost {
        void ShowChild(QWidget* window) override { window->show(); }
        void TableEdited() override { ++edits; }
        int edits = 0;
    } host;
    tables::TGridTable& stiffness = tables.Table("PileSect");  // 1 to 10 rows
    TTableForm* form = Edit(stiffness, &host);
    ASSERT_NE(form, nullptr);
    ShowActive(*form);
    form->Grid().setCurrentCell(0, 0);
    // At the one-row minimum, Delete changes nothing and so reports no edit.
    form->DeleteRowClick();
    EXPECT_EQ(host.edits, 0);
    form->AddRowClick();
    EXPECT_EQ(stiffness.RowCount(), 2);
    EXPECT_EQ(host.edits, 1);

    // A row count set on the table itself is not counted as an edit, as the count of 1 below
    // shows.
    stiffness.SetRowCount(10);
    form->Grid().setCurrentCell(0, 0);
    form->AddRowClick();
    form->InsertRowClick();
    EXPECT_EQ(stiffness.RowCount(), 10);
    EXPECT_EQ(host.edits, 1);
}

TEST_F(TableFormTest, ALongTableShowsTenRowsAndScrollsToNewOnes) {
    tables::TGridTable& loads = tables.Table("DistLoad");
    // 25 rows are more than the 10 a window shows, so a scroll bar appears.
    loads.SetRowCount(25);
    TTableForm& form = Open("DistLoad");
    EXPECT_EQ(form.ShownRows(), 10);
    EXPECT_TRUE(form.Grid().verticalScrollBar()->isVisible());
    form.AddRowClick();
    EXPECT_EQ(loads.RowCount(), 26);
    EXPECT_EQ(form.ShownRows(), 10);
    // The bar is scrolled to its end, so the new 26th row is in view.
    EXPECT_EQ(form.Grid().verticalScrollBar()->value(), form.Grid().verticalScrollBar()->maximum());
    EXPECT_TRUE(loads.IsModified());
}

TEST_F(TableFormTest, InsertAndDeleteWorkOnTheCurrentRow) {
    tables::TGridTable& loads = tables.Table("DistLoad");
    loads.SetRowCount(3);
    // Column 0 holds 1, 2, 3; Insert at row 1 gives 1, 0, 2, 3, and Delete at row 2 then gives 1,
    // 0, 3.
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
    // Setting the index from code does not emit activated, so the signal is emitted by hand as a
    // user's choice would.
    type->setCurrentIndex(3);
    emit type->activated(3);  // Sand
    auto* parameters = qobject_cast<QPushButton*>(form.Grid().cellWidget(1, 2));
    ASSERT_NE(parameters, nullptr);
    // The nested-table button shows the row number and the table caption: row 1 holding sand gives
    // "2: Sand".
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
    // OpenWindow returns the window already open for a table or null, and the QPointer turns null
    // once the window is deleted.
    QPointer<TTableForm> sandWindow = OpenWindow(sand);
    ASSERT_NE(sandWindow, nullptr);
    ShowActive(*sandWindow);
    sandWindow->Grid().setCurrentCell(0, 0);
    sandWindow->Grid().setFocus();
    Type("125");  // typed, not yet stored

    // Changing the soil type replaces the parameter table, so the window of the old sand table
    // closes without storing its unstored 125 and without a message.
    emit type->activated(0);  // Soft Clay: a new table replaces the sand table
    Settle();
    EXPECT_TRUE(sandWindow.isNull());
    tables::TGridTable& clay = soil.Cell(2, 0).GetTable();
    EXPECT_EQ(clay.Caption(), "Clay");
    // No window opens by itself for the new clay table.
    EXPECT_EQ(OpenWindow(clay), nullptr);
    EXPECT_EQ(qobject_cast<QPushButton*>(form.Grid().cellWidget(0, 2))->text(), "1: Clay");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TableFormTest, LongTermSoilLayersStartFromACopyOfTheShortTermOnes) {
    // Column indexes of the soil layer table, and the type code stored for sand, which the choice
    // list shows at index 3.
    constexpr int kType = 0, kBottom = 1, kParameters = 2, kSand = 4;
    tables::TGridTable& shortTerm = tables.Table("NewSoil");
    tables::TGridTable& longTerm = tables.Table("LongSoil");
    shortTerm.SetRowCount(2);
    shortTerm.Cell(kType, 0).SetInt(kSand);
    shortTerm.Cell(kParameters, 0).GetTable().Cell(1, 0).SetFloat(32);  // friction angle
    shortTerm.Cell(kBottom, 0).SetFloat(10);
    shortTerm.Cell(kParameters, 1).GetTable().Cell(1, 1).SetFloat(500);  // cohesion at the bottom
    shortTerm.Cell(kBottom, 1).SetFloat(30);

    // Only the long-term window has a copy button.
    EXPECT_EQ(Open("NewSoil").CopyButton(), nullptr);
    TTableForm& form = Open("LongSoil");
    ASSERT_NE(form.CopyButton(), nullptr);
    EXPECT_EQ(form.CopyButton()->text(), "Co&py Short-Term Soil Layers");
    EXPECT_TRUE(form.CopyButton()->isVisible());
    // Until the user asks, the long-term set is the one soft-clay row.
    ASSERT_EQ(longTerm.RowCount(), 1);
    EXPECT_EQ(longTerm.Cell(kParameters, 0).GetTable().Caption(), "Clay");

    form.Grid().setFocus();
    // Answered No, the copy does not happen and the one clay row (type 1) stays.
    answerYes = false;
    Alt(Qt::Key_P);
    EXPECT_EQ(questions, QStringList{"Do you want to replace the long-term soil layers with a copy of the short-term "
                                     "soil layers?"});
    EXPECT_EQ(longTerm.RowCount(), 1);
    EXPECT_EQ(longTerm.Cell(kType, 0).GetInt(), 1);

    // Cleared so that the copy alone must mark the table modified.
    longTerm.SetModified(false);
    answerYes = true;
    Alt(Qt::Key_P);
    ASSERT_EQ(longTerm.RowCount(), 2);
    EXPECT_TRUE(longTerm.IsModified());
    EXPECT_EQ(form.Grid().rowCount(), 2);
    EXPECT_EQ(qobject_cast<QComboBox*>(form.Grid().cellWidget(0, kType))->currentText(), "Sand");
    EXPECT_EQ(qobject_cast<QPushButton*>(form.Grid().cellWidget(0, kParameters))->text(), "1: Sand");
    EXPECT_EQ(qobject_cast<QPushButton*>(form.Grid().cellWidget(1, kParameters))->text(), "2: Clay");
    EXPECT_EQ(CellText(form, 1, kBottom), "30");
    // The nested parameter tables are copied with their values, not only the layer rows.
    EXPECT_EQ(longTerm.Cell(kParameters, 0).GetTable().Cell(1, 0).GetFloat(), 32);
    EXPECT_EQ(longTerm.Cell(kParameters, 1).GetTable().Cell(1, 1).GetFloat(), 500);

    // The user edits what changes; the short-term layers stay as they were.
    TypeInto(form, 0, kBottom, "12", Qt::Key_Return);
    EXPECT_EQ(longTerm.Cell(kBottom, 0).GetFloat(), 12);
    EXPECT_EQ(shortTerm.RowCount(), 2);
    EXPECT_EQ(shortTerm.Cell(kType, 0).GetInt(), kSand);
    EXPECT_EQ(shortTerm.Cell(kBottom, 0).GetFloat(), 10);
    EXPECT_EQ(shortTerm.Cell(kParameters, 1).GetTable().Cell(1, 1).GetFloat(), 500);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TableFormTest, OneWindowPerTableAndClosingLetsGo) {
    tables::TGridTable& table = tables.Table("SoilLayer");
    TTableForm& form = Open("SoilLayer");
    // A second Edit returns the open window, and the table records it as its editor.
    EXPECT_EQ(Edit(table, nullptr), &form);
    EXPECT_EQ(table.Editor(), &form);
    QPointer<TTableForm> watch = &form;
    // After CloseEditor and Settle the window is deleted and the table has no editor.
    table.CloseEditor();
    Settle();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(table.Editor(), nullptr);
}

// Whole rows and columns fill the grid: its inside is exactly the shown
// rows high and the shown columns wide, with a bar only for what is hidden.
void ExpectWholeRowsAndColumns(TTableForm& form) {
    TableGrid& grid = form.Grid();
    int width = 0;
    const int left = grid.horizontalScrollBar()->value();
    // The scroll value is taken as the first shown column, so the shown columns are summed from
    // there.
    for (int column = left; column < left + form.ShownColumns(); ++column) width += grid.columnWidth(column);
    EXPECT_EQ(grid.viewport()->width(), width);
    EXPECT_EQ(grid.viewport()->height(), form.ShownRows() * grid.verticalHeader()->defaultSectionSize());
    EXPECT_EQ(grid.horizontalScrollBar()->isVisible(), form.ShownColumns() < grid.columnCount());
    EXPECT_EQ(grid.verticalScrollBar()->isVisible(), form.ShownRows() < grid.rowCount());
    // The window keeps its size hint, leaving no space beyond the whole rows and columns.
    EXPECT_EQ(form.size(), form.sizeHint());
}

TEST_F(TableFormTest, AUserSizeBecomesWholeRowsAndColumns) {
    // 25 rows, so only 10 are shown at first while every column fits.
    tables.Table("TiebackTable1").SetRowCount(25);
    TTableForm& form = Open("TiebackTable1");
    const int columns = form.Grid().columnCount();
    ASSERT_EQ(form.ShownRows(), 10);
    ASSERT_EQ(form.ShownColumns(), columns);
    ExpectWholeRowsAndColumns(form);
    const QSize natural = form.size();

    // Dragged narrower by a column and a half, lower by three and a half rows.
    const int rowHeight = form.Grid().verticalHeader()->defaultSectionSize();
    // Rows are whole, so after removing 3.5 of the 10 shown rows' height at most 6 can remain;
    // removing 1.5 times the last column's width is meant to hide more than one column.
    form.resize(natural.width() - form.Grid().columnWidth(columns - 1) * 3 / 2, natural.height() - rowHeight * 7 / 2);
    Settle();
    EXPECT_LT(form.ShownColumns(), columns - 1);
    EXPECT_LE(form.ShownRows(), 6);
    EXPECT_GE(form.ShownRows(), 1);
    ExpectWholeRowsAndColumns(form);

    // Dragged far out: everything that fits on the screen, no bar left over.
    form.resize(4000, 4000);
    Settle();
    EXPECT_EQ(form.ShownColumns(), columns);
    EXPECT_GT(form.ShownRows(), 10);
    ExpectWholeRowsAndColumns(form);
    EXPECT_LE(form.height(), form.screen()->availableGeometry().height());

    // A window made taller than ten rows keeps its rows when one is added.
    tables.Table("DistLoad").SetRowCount(12);
    TTableForm& loads = Open("DistLoad");
    // Made tall enough for all 12 rows; after Add makes 13, the window still shows 12 and scrolls.
    loads.resize(loads.width(), 2000);
    Settle();
    ASSERT_EQ(loads.ShownRows(), 12);
    loads.AddRowClick();
    Settle();
    EXPECT_EQ(loads.ShownRows(), 12);
    ExpectWholeRowsAndColumns(loads);
}

TEST_F(TableFormTest, ModalEditReturnsWhenClosedWithTheValuesStored) {
    tables::TGridTable& loads = tables.Table("DistLoad");
    loads.SetModified(false);
    QWidget owner;
    ShowActive(owner);
    // Should the window stay open by mistake, the test still ends.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] { loads.CloseEditor(); });
    safety.start(20000);
    bool modal = false;
    // EditModal blocks until the window closes, so the user's steps are queued to run once its
    // loop is running.
    QTimer::singleShot(0, [&] {
        TTableForm* form = OpenWindow(loads);
        if (form == nullptr) return;
        modal = form->Modal() && form->isModal() && form->isWindow();
        ShowActive(*form);
        TypeInto(*form, 0, 1, "abc", Qt::Key_Down);
        EXPECT_FALSE(form->close());  // the rejected text keeps it open
        for (int i = 0; i < 3; ++i) Press(Qt::Key_Backspace);
        Type("7");
        // Closing with "7" typed stores it in table cell (1, 0).
        form->close();
    });
    EditModal(loads, &owner);
    EXPECT_TRUE(safety.isActive());
    EXPECT_TRUE(modal);
    EXPECT_EQ(OpenWindow(loads), nullptr);
    EXPECT_EQ(loads.Editor(), nullptr);
    EXPECT_EQ(loads.Cell(1, 0).GetFloat(), 7);
    EXPECT_TRUE(loads.IsModified());
    // One message for "abc" and one for the refused close.
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(TableFormTest, PlacedInsideItsParentAndStoredOnLeaving) {
    tables::TGridTable& loads = tables.Table("DistLoad");
    QWidget owner;
    auto* other = new QLineEdit(&owner);
    auto* panel = new QWidget(&owner);
    owner.resize(800, 600);
    other->setGeometry(0, 0, 100, 30);
    panel->setGeometry(0, 40, 800, 560);
    ShowActive(owner);

    // With a parent widget the form is placed inside it at (0, 0) instead of opening as a window.
    TTableForm* form = Edit(loads, nullptr, panel);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), panel);
    EXPECT_FALSE(form->isWindow());
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Edit(loads, nullptr, panel), form);

    form->Grid().setCurrentCell(0, 1);
    form->Grid().setFocus();
    Type("3*4");
    // Moving the focus out of the form stores the typed expression, 3 * 4 = 12, without Return.
    other->setFocus();
    EXPECT_EQ(loads.Cell(1, 0).GetFloat(), 12);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(messages.isEmpty());

    // A wide table in a narrow control shows the columns that fit.
    panel->resize(300, 560);
    TTableForm* wide = Edit(tables.Table("TiebackTable1"), nullptr, panel);
    ASSERT_NE(wide, nullptr);
    EXPECT_LT(wide->ShownColumns(), wide->Grid().columnCount());
    EXPECT_LE(wide->Grid().geometry().right(), 300);
    ExpectWholeRowsAndColumns(*wide);
}

}  // namespace
}  // namespace torven::ui
