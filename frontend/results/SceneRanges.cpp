/*
 * Turns the rows of a range table into node ranges, each clamped into 0..lastNode, with its end
 * never before its start.
 */
#include "frontend/results/SceneRanges.h"

#include <algorithm>

#include "frontend/tables/TGridTable.h"

namespace torven::results {

namespace {
constexpr int kChoiceColumn = 0;
constexpr int kFromColumn = 1;
constexpr int kToColumn = 2;
constexpr int kInterpolate = 2;
}  // namespace

std::vector<NodeRange> PairedRanges(const tables::TGridTable& table, int lastNode) {
    std::vector<NodeRange> ranges;
    const int rows = table.RowCount();
    lastNode = std::max(lastNode, 0);
    for (int r = 0; r < rows; ++r) {
        NodeRange range;
        range.row = r;
        range.from = std::clamp(table.Cell(kFromColumn, r).GetInt(), 0, lastNode);
        int toRow = r;
        // A choice of kInterpolate or more takes the end from the next row, which is then skipped.
        // On the last row the row's own end is used.
        if (table.Cell(kChoiceColumn, r).GetInt() >= kInterpolate && r + 1 < rows) toRow = r + 1;
        range.to = std::clamp(table.Cell(kToColumn, toRow).GetInt(), range.from, lastNode);
        ranges.push_back(range);
        r = toRow;
    }
    return ranges;
}

}  // namespace torven::results
