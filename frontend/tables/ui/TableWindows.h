#pragma once
// Opening the edit window of a grid table: at most one per table, as a child
// of the main window, inside a given control, or modal.
class QWidget;

namespace torven::tables {
class TGridTable;
}

namespace torven::ui {

class TTableForm;

// Where non-modal edit windows go: the main window's workspace.
class TableWindowHost {
public:
    virtual ~TableWindowHost() = default;
    // Shows window as a child of the main window, or brings it forward.
    virtual void ShowChild(QWidget* window) = 0;
    // A window stored an edit in its table: a cell's value, rows added,
    // inserted, deleted, copied, imported or pasted. Once per edit.
    virtual void TableEdited() {}
};

// The table's window, made on first use and brought forward afterwards.
// Without a host it is a window of its own; with formParent it is placed
// inside that control without border. Nothing happens for a table without
// visible columns (nullptr).
TTableForm* Edit(tables::TGridTable& table, TableWindowHost* host, QWidget* formParent = nullptr);
// The window shown modally over parent; returns when it is closed.
void EditModal(tables::TGridTable& table, QWidget* parent);
// The table's open window, if any.
TTableForm* OpenWindow(const tables::TGridTable& table);

}  // namespace torven::ui
