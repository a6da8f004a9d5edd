/*
 * Turns the rows of a spring or load table into node ranges, merging each interpolating row with
 * the row after it.
 */
#include "frontend/scene/SceneRanges.h"

#include <algorithm>

#include "frontend/project/NodeRangeRow.h"
#include "frontend/tables/TGridTable.h"

namespace torven::results {

std::vector<NodeRange> PairedRanges(const tables::TGridTable& table, int lastNode) {
    std::vector<NodeRange> ranges;
    const int rows = table.RowCount();
    // A negative last node becomes 0 so that each clamp below has a valid upper bound.
    lastNode = std::max(lastNode, 0);
    for (int r = 0; r < rows; ++r) {
        NodeRange range;
        range.row = r;
        const data::NodeRangeRow row(table, r);
        range.from = std::clamp(row.StartNode(), 0, lastNode);
        const int toRow = row.InterpolatesToNextRow() && r + 1 < rows ? r + 1 : r;
        range.to = std::clamp(data::NodeRangeRow(table, toRow).EndNode(), range.from, lastNode);
        ranges.push_back(range);
        // Moves to the row just consumed, so with row 0 interpolating the loop yields one range
        // and resumes at row 2.
        r = toRow;
    }
    return ranges;
}

}  // namespace torven::results
