#pragma once
// A row of the wall stiffness table (tbl::kStiffness): a flexural stiffness
// from a start node to an end node.
#include "frontend/project/TableRowView.h"

namespace torven::data {

class WallStiffnessRow : public TableRowView {
public:
    using TableRowView::TableRowView;

    int StartNode() const { return Int(kStartColumn); }
    int EndNode() const { return Int(kEndColumn); }

private:
    static constexpr int kStartColumn = 0;
    static constexpr int kEndColumn = 1;
};

}  // namespace torven::data
