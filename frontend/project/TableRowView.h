#pragma once
// One row of a project table, read through the named accessors of a view
// (RestraintRow, TiebackRow, ...): each view names its table's columns once.
#include "frontend/tables/TGridTable.h"

namespace torven::data {

class TableRowView {
public:
    TableRowView(const tables::TGridTable& table, int row) : table_(&table), row_(row) {}
    int Row() const { return row_; }

protected:
    long double Float(int column) const { return table_->Cell(column, row_).GetFloat(); }
    int Int(int column) const { return table_->Cell(column, row_).GetInt(); }
    const tables::TGridTable& Nested(int column) const { return table_->Cell(column, row_).GetTable(); }

private:
    const tables::TGridTable* table_;
    int row_;
};

}  // namespace torven::data
