#pragma once
// A row of a soil table (tbl::kSoil, tbl::kLongSoil): one layer, its soil
// type, its bottom depth and its table of parameters.
#include <optional>

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TableRowView.h"

namespace torven::data {

class SoilLayerRow : public TableRowView {
public:
    // Soil types with a friction angle among their parameters.
    static constexpr int kSand = 4;
    static constexpr int kSilt = 5;

    using TableRowView::TableRowView;

    int SoilType() const { return Int(tbl::kSoilTypeColumn); }
    long double BottomDepth() const { return Float(tbl::kSoilDepthColumn); }
    const tables::TGridTable& Parameters() const { return Nested(tbl::kSoilParametersColumn); }
    // The friction angle of a sand or silt layer; none for other soils and
    // for a parameter table too small to hold it.
    std::optional<long double> FrictionAngle() const {
        const int type = SoilType();
        const tables::TGridTable& parameters = Parameters();
        if ((type != kSand && type != kSilt) || parameters.RowCount() <= kFrictionRow ||
            parameters.ColumnCount() <= kFrictionColumn) {
            return std::nullopt;
        }
        return parameters.Cell(kFrictionColumn, kFrictionRow).GetFloat();
    }

private:
    static constexpr int kFrictionRow = 0;
    static constexpr int kFrictionColumn = 1;
};

}  // namespace torven::data
