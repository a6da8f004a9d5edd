#pragma once
// A row of a table whose rows hold values over a range of nodes: the
// concentrated loads (tbl::kConcentratedLoads) and the springs
// (tbl::kSprings). A row either keeps its values from its start node to its
// end node, or interpolates them to the end node of the next row.
#include "frontend/project/TableRowView.h"

namespace torven::data {

class NodeRangeRow : public TableRowView {
public:
    using TableRowView::TableRowView;

    bool InterpolatesToNextRow() const { return Int(kChoiceColumn) >= kInterpolate; }
    int StartNode() const { return Int(kStartColumn); }
    int EndNode() const { return Int(kEndColumn); }

private:
    static constexpr int kChoiceColumn = 0;
    static constexpr int kStartColumn = 1;
    static constexpr int kEndColumn = 2;
    static constexpr int kInterpolate = 2;
};

// A row of the concentrated loads: lateral load, moment and axial load.
class ConcentratedLoadRow : public NodeRangeRow {
public:
    using NodeRangeRow::NodeRangeRow;

    long double LateralLoad() const { return Float(kLateralLoadColumn); }
    long double Moment() const { return Float(kMomentColumn); }
    long double AxialLoad() const { return Float(kAxialLoadColumn); }

private:
    static constexpr int kLateralLoadColumn = 3;
    static constexpr int kMomentColumn = 4;
    static constexpr int kAxialLoadColumn = 5;
};

}  // namespace torven::data
