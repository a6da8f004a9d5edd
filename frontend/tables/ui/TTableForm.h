#pragma once
// The edit window of a grid table: header captions, numbered rows, in-cell
// choice lists and nested-table buttons, row commands, the comment text and
// help picture. Typed text becomes cell values through the table's columns;
// a rejected text keeps the cursor in its cell until it is corrected or
// Escape puts the stored value back.
#include <functional>
#include <vector>

#include <QPointer>

#include "frontend/tables/GridSizing.h"
#include "frontend/tables/TableEditor.h"
#include "frontend/widgets/ChildWindow.h"
#include "frontend/widgets/EditCommitter.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace torven::tables {
class TGridTable;
class TColumn;
}  // namespace torven::tables

namespace torven::ui {

class TableGrid;
class TableWindowHost;

class TTableForm : public ChildWindow, public tables::TableEditor, public EditCommitter {
    Q_OBJECT

public:
    // Binds to table at once: the table's window is this one from now on.
    TTableForm(tables::TGridTable& table, TableWindowHost* host, bool modal, QWidget* parent = nullptr);
    ~TTableForm() override;
    // Sizes the window for the table's rows and fills it; called once after
    // construction, so derived windows take part.
    void Initialize();

    // The table, or nullptr once the window has let it go.
    tables::TGridTable* Table() const { return table_; }
    bool Modal() const { return modal_; }

    // Rebuilds every cell, control and button from the table.
    void RefreshGrid();
    // Sizes the grid for the shown rows and columns and places the rest.
    void ArrangeWindow();
    // Stores the current cell's text; false (after the message) when refused.
    bool CommitCell();

    // Row commands, as their buttons do them.
    void AddRowClick();
    void InsertRowClick();
    void DeleteRowClick();
    // Replaces the rows by those of the table the window offers to copy
    // (the long-term soil layers from the short-term ones), after asking.
    void CopyRowsClick();

    TableGrid& Grid() const { return *grid_; }
    QPushButton& AddButton() const { return *addButton_; }
    QPushButton& InsertButton() const { return *insertButton_; }
    QPushButton& DeleteButton() const { return *deleteButton_; }
    // The copy command, for a table that offers one.
    QPushButton* CopyButton() const { return copyButton_; }
    int ShownRows() const { return shownRows_; }
    int ShownColumns() const { return shownColumns_; }
    // The client size the window arranged itself for.
    QSize sizeHint() const override { return arranged_; }

    // The window title for a table: caption and the row numbers of its levels.
    static QString TitleFor(const tables::TGridTable& table);

    // EditCommitter: the current cell.
    bool CommitEdits() override { return CommitCell(); }

    // TableEditor
    void CellChanged(int column, int row) override;
    void TableChanged() override;
    void Close() override;

protected:
    // Rows shown without scrolling at most.
    virtual int MaxShownRows() const { return 10; }
    // Top of the grid.
    virtual int GridTop() const;
    // Places what a derived window adds below the row buttons; returns the
    // top of what follows.
    virtual int ArrangeExtras(int top) { return top; }
    // Width the client needs besides the grid and buttons.
    virtual int ExtraWidth() const { return 0; }
    // Called at the end of RefreshGrid.
    virtual void Refreshed() {}
    int Margin() const { return margin_; }
    // Changes the table's rows with its notifications held, then shows the
    // new rows as Add Row does and rebuilds the grid once. Errors are shown;
    // false after one.
    bool ChangeRows(const std::function<void()>& change);
    // Tells the host that an edit was stored in the table.
    void AnnounceEdit();

    void Deactivated() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Alt and a row button's underlined letter presses that button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shown row button whose mnemonic is the key, or nullptr.
    QPushButton* ButtonForMnemonic(const QKeyEvent& key) const;
    void BuildControls(int row, int column);
    void UpdateControls(int row);
    void RewriteCells();
    bool IsDataCell(int row, int column) const;
    void MoveOnEnter();
    // Escape: the cell shows its stored value again, typed text is dropped.
    void RestoreCell();
    void OpenNested(int column, int row);
    void ChoiceChosen(int column, int row, int choice);
    // A row command on the current row after the current cell is stored;
    // false when it could not run or failed (the error is shown).
    bool RowCommand(bool needsDataRow, const std::function<void(int row)>& command);
    // Add Row and Insert Row have nothing left to do.
    bool AtMaxRows() const;
    // The buttons below the grid, left to right.
    std::vector<QPushButton*> RowButtons() const;
    void Unbind();
    void FocusChanged(QWidget* old, QWidget* now);
    int HeaderRows() const;
    // Sizes of the grid's parts, as the sizing rule needs them.
    tables::GridMetrics Measure() const;
    // Shows the fitted view in the grid and places the rest of the window
    // around it; returns the client size.
    QSize Place(const tables::GridMetrics& metrics, const tables::GridFit& fit);
    // The part of the table in view now.
    tables::GridView CurrentView() const;
    // Shows as much of wanted as the room allows and sizes the window.
    void Arrange(const tables::GridView& wanted);
    // Client size the window may take: its workspace, the screen or the
    // control it is placed in.
    QSize Room() const;
    // The user's new size turned into whole rows and columns.
    void FitToSize();

    tables::TGridTable* table_;
    TableWindowHost* host_;
    bool modal_;
    int margin_;
    int shownColumns_ = 0;
    int shownRows_ = 0;
    bool holdNotifications_ = false;
    bool committing_ = false;
    QSize arranged_;
    // Height of what is above and below the grid.
    int chromeHeight_ = 0;
    // Width the row buttons and extras need.
    int minClientWidth_ = 0;

    TableGrid* grid_;
    QLabel* topLeft_;
    QPushButton* addButton_;
    QPushButton* insertButton_;
    QPushButton* deleteButton_;
    QPushButton* copyButton_ = nullptr;
    QLabel* comments_;
    QLabel* picture_;
    QTimer* fitTimer_;
};

}  // namespace torven::ui
