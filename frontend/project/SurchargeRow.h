#pragma once
// A row of the surcharge table (tbl::kSurcharges): a point, line or strip
// load on the ground behind the wall.
#include "frontend/project/ProjectTables.h"
#include "frontend/project/TableRowView.h"

namespace torven::data {

class SurchargeRow : public TableRowView {
public:
    using TableRowView::TableRowView;

    // tbl::kPointLoad, tbl::kLineLoad or tbl::kStripLoad.
    int LoadType() const { return Int(tbl::kSurchargeTypeColumn); }
    long double Magnitude() const { return Float(tbl::kSurchargeMagnitudeColumn); }
    // From the wall to the load (to a strip's middle).
    long double Distance() const { return Float(kDistanceColumn); }
    long double Width() const { return Float(kWidthColumn); }

private:
    static constexpr int kDistanceColumn = 2;
    static constexpr int kWidthColumn = 3;
};

}  // namespace torven::data
