/*
 * Measures the model in view units from the project's increments, widths, depths, soil and
 * surcharge tables. Zero thickness or panel width fall back to fractions of the wall length. From
 * these it derives the scene extents the view is fitted to. ModelUnits converts stored values, and
 * the conversion differs for English projects.
 */
#include "frontend/scene/SceneDimensions.h"

#include <algorithm>
#include <cmath>

#include "frontend/project/ProjectTables.h"
#include "frontend/project/SoilLayerRow.h"
#include "frontend/project/SurchargeRow.h"
#include "frontend/project/TProgramData.h"
#include "frontend/tables/TGridTable.h"

namespace torven::results {

namespace {
constexpr int kPanelsPerSide = 10;

// Half the span the surcharge loads reach from the wall, to keep them in view.
double SurchargeReach(const data::TProgramData& p, const ModelUnits& units) {
    if (!p.UseSurcharge()) return 0;
    const tables::TGridTable& rows = p.Table(data::tbl::kSurcharges);
    double reach = 0;
    for (int r = 0; r < rows.RowCount(); ++r) {
        const data::SurchargeRow row(rows, r);
        // Reach is 0.9 of the farthest load's distance from the wall; strip loads add half their
        // width first. A strip at 10 with width 4 gives 0.9 × 12 = 10.8.
        double x = units.Small(row.Distance());
        if (row.LoadType() == data::tbl::kStripLoad) x += units.Small(row.Width()) / 2;
        reach = std::max(reach, 0.9 * x);
    }
    return reach;
}
}  // namespace

double ModelUnits::Small(long double stored) const {
    return static_cast<double>(english_ ? stored / data::kInchesPerFoot : stored / data::kMillimetresPerMetre);
}

double ModelUnits::BarSide(long double area) const {
    // Negative areas are clamped to 0 so the square root stays defined. Only system 2 divides the
    // area by square millimetres per square metre before taking the side.
    const double a = static_cast<double>(std::max(area, 0.0L));
    if (english_) return std::sqrt(a) / data::kInchesPerFoot;
    if (system_ == 2) return std::sqrt(a / data::kSquareMillimetresPerSquareMetre);
    return std::sqrt(a);
}

SceneDimensions MeasureScene(const data::TProgramData& p) {
    const ModelUnits units(p.Units());
    SceneDimensions d;
    // A negative increment count becomes 0, giving a wall of zero length rather than a negative
    // one.
    d.n = std::max(p.NumIncrements(), 0);
    d.h = units.Length(p.IncrementLength());
    d.L = d.n * d.h;
    d.t = 0.1 * units.Length(p.WidthPY());
    // A zero thickness or panel width would make flat or empty symbols, so each falls back to a
    // fraction of the wall length.
    if (d.t == 0) d.t = 0.01 * d.L;
    d.W = units.Length(p.WidthActive());
    if (d.W == 0) d.W = 0.1 * d.L;
    d.H = units.Length(p.FreeHeight());
    d.waterBackfill = units.Length(p.WaterDepthBackfill());
    d.waterExcavation = units.Length(p.WaterDepthExcavation());

    // The scene reaches 12.5 panel widths out, or farther to keep surcharges in view. Its depth is
    // the deeper of the wall and the last soil row's bottom.
    d.xmax = std::max(12.5 * d.W, SurchargeReach(p, units));
    d.ymax = 5 * d.W;
    d.zmax = d.L;
    const tables::TGridTable& soil = p.Table(data::tbl::kSoil);
    if (soil.RowCount() > 0) {
        const data::SoilLayerRow last(soil, soil.RowCount() - 1);
        d.zmax = std::max(d.zmax, static_cast<double>(last.BottomDepth()));
    }
    // maxDim is the largest extent, with the depth counted twice. minRange is the smaller full
    // width across x or y.
    d.maxDim = std::max({2 * d.zmax, d.xmax, d.ymax, d.zmax});
    d.minRange = std::min(2 * d.xmax, 2 * d.ymax);
    return d;
}

std::vector<double> PanelCentres(double W) {
    std::vector<double> centres;
    for (int i = 0; i < kPanelsPerSide; ++i) {
        // Centres alternate sides. With W = 2 the list runs 1, -1, 3, -3 ... 19, -19.
        centres.push_back(W * (i + 0.5));
        centres.push_back(-W * (i + 0.5));
    }
    return centres;
}

}  // namespace torven::results
