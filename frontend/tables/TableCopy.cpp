/*
 * Copies one grid table's values into another whose columns have the same keys in the same order,
 * recursing into nested tables cell by cell. CopyTableValues checks SameColumns first, so a
 * top-level mismatch throws before the target's units or rows are touched. Units and row count are
 * set before any cell is written, so every row index used afterwards exists in the target.
 */
#include "frontend/tables/TableCopy.h"

#include <stdexcept>

#include "frontend/tables/TColumn.h"
#include "frontend/tables/TGridTable.h"

namespace torven::tables {

// Only each column's Key is compared, not captions or values; two tables without columns count as
// the same.
bool SameColumns(const TGridTable& a, const TGridTable& b) {
    if (a.ColumnCount() != b.ColumnCount()) return false;
    for (int i = 0; i < a.ColumnCount(); ++i) {
        if (a.Column(i).Key() != b.Column(i).Key()) return false;
    }
    return true;
}

void CopyTableValues(const TGridTable& from, TGridTable& to) {
    // Copying a table onto itself would change nothing, so it returns before the column check and
    // the resize.
    if (&from == &to) return;
    if (!SameColumns(from, to)) {
        throw std::invalid_argument("\"" + from.Caption() + "\" cannot be copied into \"" + to.Caption() +
                                    "\": their columns differ.");
    }
    to.SetTableUnits(from.UnitSystem());
    to.SetRowCount(from.RowCount());
    // Columns in order: a row's choice in the first column picks the template
    // of its nested table before the nested values are copied.
    for (int column = 0; column < from.ColumnCount(); ++column) {
        const TColumn& source = from.Column(column);
        TColumn& target = to.Column(column);
        for (int row = 0; row < from.RowCount(); ++row) {
            switch (source.Key()) {
                case ColumnKey::Enum:
                case ColumnKey::Int:
                    target.SetInt(row, source.GetInt(row));
                    break;
                case ColumnKey::Float:
                    target.SetFloat(row, source.GetFloat(row));
                    break;
                case ColumnKey::String:
                    target.SetText(row, source.GetText(row));
                    break;
                case ColumnKey::Table:
                    CopyTableValues(source.GetTable(row), target.GetTable(row));
                    break;
            }
        }
    }
}

}  // namespace torven::tables
