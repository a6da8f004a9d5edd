/*
 * Keeps the cursor in a cell the window will not let go. A selection model asks the grid's leave
 * gate before each change of the current index, and the grid opens editors only in the current
 * cell. The delegate tracks its one open editor so the window can flush or discard its text, and
 * it sends Enter, Escape and edge Left or Right keys to the grid.
 */
#include "frontend/tables/ui/TableGrid.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>

namespace torven::ui {

namespace {

// Changes of the current cell pass the grid's gate first.
class GatedSelectionModel : public QItemSelectionModel {
public:
    GatedSelectionModel(QAbstractItemModel* model, TableGrid& grid) : QItemSelectionModel(model, &grid), grid_(grid) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
        // A refused leave returns before the base call, so the current index and selection stay
        // put. Moves within the same cell, moves from no cell and moves while rebuilding skip the
        // gate.
        if (grid_.Gated(currentIndex(), index) && !grid_.AskLeave()) return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    TableGrid& grid_;
};

}  // namespace

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    editor_ = QStyledItemDelegate::createEditor(parent, option, index);
    return editor_;
}

void CellEditorDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == editor_) editor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void CellEditorDelegate::Flush() {
    // commitData makes the view write the editor's text into the cell's item without closing the
    // editor.
    if (editor_ != nullptr) emit commitData(editor_);
}

void CellEditorDelegate::Discard() {
    if (editor_ != nullptr) emit closeEditor(editor_, QAbstractItemDelegate::NoHint);
    editor_ = nullptr;
}

bool CellEditorDelegate::LeavesCell(const QKeyEvent& key) const {
    const auto* line = qobject_cast<const QLineEdit*>(editor_.data());
    // Any modifier except the keypad one, or a selection, keeps the key inside the text. Example:
    // with text 12.5, Right with the caret at 4 leaves the cell, while at 3 it moves the caret.
    if (line == nullptr || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || line->hasSelectedText()) {
        return false;
    }
    return (key.key() == Qt::Key_Left && line->cursorPosition() == 0) ||
           (key.key() == Qt::Key_Right && line->cursorPosition() == line->text().size());
}

bool CellEditorDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress && object == editor_) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The text is stored first, so the window's Enter handling already sees the typed
            // value in the cell.
            Flush();
            emit EnterPressed();
            return true;
        }
        if (key == Qt::Key_Escape) {
            emit EscapePressed();
            return true;
        }
        // The grid moves on as it does for Up and Down, through its leave gate.
        if (LeavesCell(*keyEvent) && parent() != nullptr) {
            // The delegate's parent is the grid, which takes the same key and moves the cursor
            // through the gated selection model.
            QCoreApplication::sendEvent(parent(), event);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

TableGrid::TableGrid(QWidget* parent) : QTableWidget(parent), delegate_(new CellEditorDelegate(this)) {
    setItemDelegate(delegate_);
    QItemSelectionModel* old = selectionModel();
    // The view does not delete a replaced selection model, so the old one is deleted here.
    setSelectionModel(new GatedSelectionModel(model(), *this));
    delete old;
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    connect(delegate_, &CellEditorDelegate::EnterPressed, this, &TableGrid::EnterPressed);
    connect(delegate_, &CellEditorDelegate::EscapePressed, this, &TableGrid::EscapePressed);
}

bool TableGrid::Gated(const QModelIndex& from, const QModelIndex& to) const {
    return !rebuilding_ && from.isValid() && from != to;
}

bool TableGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Only the current cell is typed in: a click on another cell that was
    // refused must not open an editor there.
    if (index.isValid() && index != currentIndex() && trigger != QAbstractItemView::NoEditTriggers) return false;
    return QTableWidget::edit(index, trigger, event);
}

void TableGrid::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape without an editor reach the window as they do from the delegate, accepted
    // so the view does not act on them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit EnterPressed();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit EscapePressed();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

}  // namespace torven::ui
