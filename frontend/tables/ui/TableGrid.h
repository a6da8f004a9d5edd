#pragma once
// The spreadsheet of a table edit window. Every change of the current cell
// first asks the window whether the cell may be left, so a rejected entry
// keeps the cursor; Enter is handed to the window to move on, Escape to put
// the stored value back. Left and Right leave a cell being typed in when
// the caret is at the start or end of its text, as in a spreadsheet.
#include <functional>

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

class QKeyEvent;

namespace torven::ui {

class CellEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // The open editor, when a cell is being typed in.
    QWidget* Editor() const { return editor_; }
    // The editor's text goes into its cell.
    void Flush();
    // The editor closes without storing its text.
    void Discard();

signals:
    void EnterPressed();
    void EscapePressed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Left at the start or Right at the end of the text, nothing selected.
    bool LeavesCell(const QKeyEvent& key) const;

private:
    mutable QPointer<QWidget> editor_;
};

class TableGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TableGrid(QWidget* parent = nullptr);

    CellEditorDelegate& Delegate() const { return *delegate_; }
    // Asked before the current cell changes; false keeps it.
    void SetLeaveGate(std::function<bool()> gate) { gate_ = std::move(gate); }
    // While set, cell changes are not gated (the grid is being rebuilt).
    void SetRebuilding(bool rebuilding) { rebuilding_ = rebuilding; }
    bool Gated(const QModelIndex& from, const QModelIndex& to) const;
    bool AskLeave() const { return !gate_ || gate_(); }

signals:
    void EnterPressed();
    void EscapePressed();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CellEditorDelegate* delegate_;
    std::function<bool()> gate_;
    bool rebuilding_ = false;
};

}  // namespace torven::ui
