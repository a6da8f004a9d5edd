#pragma once
// One table's rows copied into another of the same layout, nested tables
// included, so that a data set can start from another (the long-term soil
// layers from the short-term ones).
namespace torven::tables {

class TGridTable;

// True when both tables have columns of the same kinds in the same order.
bool SameColumns(const TGridTable& a, const TGridTable& b);

// Replaces the rows of to by those of from, in from's unit system. Tables
// whose columns differ throw std::invalid_argument before anything changes.
void CopyTableValues(const TGridTable& from, TGridTable& to);

}  // namespace torven::tables
