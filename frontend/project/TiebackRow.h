#pragma once
// A row of the tieback table (tbl::kTiebacks): one row of ground anchors.
#include "frontend/project/TableRowView.h"

namespace torven::data {

class TiebackRow : public TableRowView {
public:
    using TableRowView::TableRowView;

    long double Depth() const { return Float(kDepthColumn); }
    long double RodArea() const { return Float(kAreaColumn); }
    long double UnbondedLength() const { return Float(kLengthColumn); }
    // Degrees below the horizontal.
    long double Angle() const { return Float(kAngleColumn); }
    // Along the wall; 0 for a single anchor.
    long double Spacing() const { return Float(kSpacingColumn); }

private:
    static constexpr int kDepthColumn = 0;
    static constexpr int kAreaColumn = 1;
    static constexpr int kLengthColumn = 3;
    static constexpr int kAngleColumn = 4;
    static constexpr int kSpacingColumn = 5;
};

}  // namespace torven::data
