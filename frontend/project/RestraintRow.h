#pragma once
// A row of the restraint table (tbl::kRestraints): a deflection or a slope
// specified at a node of the wall.
#include "frontend/project/TableRowView.h"

namespace torven::data {

class RestraintRow : public TableRowView {
public:
    enum class Specified { Other, Deflection, Slope };
    static constexpr int kNodeColumn = 1;

    using TableRowView::TableRowView;

    Specified What() const {
        switch (Int(kCaseColumn)) {
            case 1: return Specified::Deflection;
            case 2: return Specified::Slope;
            default: return Specified::Other;
        }
    }
    int Node() const { return Int(kNodeColumn); }
    long double Deflection() const { return Float(kDeflectionColumn); }
    long double Slope() const { return Float(kSlopeColumn); }

private:
    static constexpr int kCaseColumn = 0;
    static constexpr int kDeflectionColumn = 2;
    static constexpr int kSlopeColumn = 3;
};

}  // namespace torven::data
