#pragma once
// The project's input as small text tables: the wall's values with their
// units as the dialogs show them, and each list table in use with its
// columns' captions and units as the table windows show them.
#include <vector>

#include "frontend/report/ReportContent.h"

namespace torven::data {
class TProgramData;
}

namespace torven::report {

// A nested table (a curve, a layer's parameters) of more rows than this is
// summarised by its point count and its first and last rows.
inline constexpr int kMostCurveRowsShown = 6;

// The stage the project shows now.
std::vector<TextTable> InputTablesOf(const data::TProgramData& project);

}  // namespace torven::report
