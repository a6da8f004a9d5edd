/*
 * Builds the side view's model from the project data, works out its world extents and maps world
 * points to pixels. BuildSideView reads the wall length and thickness, the soil layers, and the
 * restraint and p-y curve depths, all in world y. SideViewExtents bounds these, and FitAspect
 * widens the bounds to the window's shape. SideViewMapping then converts between world and pixels,
 * both for drawing and for the depth read-out that DepthCaption builds.
 */
#include "frontend/scene/SideViewGeometry.h"

#include <algorithm>
#include <cmath>

#include "frontend/data/FileUnits.h"
#include "frontend/data/GeneralFormat.h"
#include "frontend/project/FileCodes.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/RestraintRow.h"
#include "frontend/project/SoilLayerRow.h"
#include "frontend/project/TProgramData.h"
#include "frontend/data/UnitLabel.h"
#include "frontend/tables/TFloatColumn.h"
#include "frontend/tables/TGridTable.h"

namespace torven::results {

namespace {
constexpr double kMargin = 1.05;
// Soil parameters as a drawing labels them: a converted 800 psf stored as
// 800.0000098 reads 800.
constexpr int kLabelDigits = 5;
// The read-out resolves about a pixel of a wall some tens of feet or metres long.
constexpr int kDepthDecimals = 2;
const std::string kPhi = "\xCF\x86";
const std::string kDegree = "\xC2\xB0";

// The value of the layer's second parameter row with the column's unit.
std::string Number(const tables::TGridTable& parameters, int column) {
    // An empty table or a missing column reads as "0" with no unit.
    if (parameters.RowCount() == 0 || column >= parameters.ColumnCount()) return "0";
    // Uses the second row, or the first when the table has only one.
    const int row = std::min(1, parameters.RowCount() - 1);
    std::string text = data::FormatGeneral(parameters.Cell(column, row).GetFloat(), kLabelDigits);
    const auto* real = dynamic_cast<const tables::TFloatColumn*>(&parameters.Column(column));
    // Only a float column with a unit code gets a unit label, given in the table's unit system.
    if (real != nullptr && !real->UnitCode().empty()) {
        text += " " + data::UnitLabel(real->UnitCode(), parameters.UnitSystem());
    }
    return text;
}

// The soil name and its main parameters from the second row of the layer's table.
void NameLayer(SideViewLayer& layer, int type, const tables::TGridTable& parameters) {
    const std::string gamma = "; gamma= " + Number(parameters, 0);
    switch (type) {
        case 1: layer.name = "Soft clay"; break;
        case 2: layer.name = "Stiff clay w/free water"; break;
        case 3: layer.name = "Stiff clay w/o free water"; break;
        case 4:
            layer.name = "Sand";
            layer.parameters = kPhi + "= " + Number(parameters, 1) + kDegree + gamma;
            return;
        case 5:
            layer.name = "Silt";
            layer.parameters = kPhi + "= " + Number(parameters, 1) + kDegree + "; c= " + Number(parameters, 2) + gamma;
            return;
        case 6: layer.name = "Rock"; break;
        case 7: layer.name = "Weak Rock"; break;
        // An unknown type leaves both the name and the parameters empty.
        default: return;
    }
    // The clays show cohesion from column 1; the rocks read the same column as compressive
    // strength.
    if (type <= 3) {
        layer.parameters = "c= " + Number(parameters, 1) + gamma;
    } else {
        layer.parameters = "compressive strength= " + Number(parameters, 1) + gamma;
    }
}

std::vector<double> NodeDepths(const tables::TGridTable& table, int column, double increment, double y0) {
    std::vector<double> depths;
    // The node number times the increment length, shifted down by the top margin y0.
    for (int r = 0; r < table.RowCount(); ++r) depths.push_back(table.Cell(column, r).GetInt() * increment + y0);
    return depths;
}
}  // namespace

SideViewModel BuildSideView(const data::TProgramData& p, int largestPressureRows) {
    SideViewModel m;
    const double h = static_cast<double>(p.IncrementLength());
    // A negative increment count gives a wall of length 0, which makes hasWall false.
    m.wallLength = std::max(p.NumIncrements(), 0) * h;
    // Puts the wall top a tenth of the wall length below world 0, leaving a top margin for the
    // ground line and the rising backfill.
    m.y0 = 0.1 * m.wallLength;
    m.hasWall = p.Table(data::tbl::kStiffness).RowCount() > 0 && m.wallLength > 0;
    // A free height of 0 would leave the wall without thickness.
    m.thickness = p.FreeHeight() > 0 ? static_cast<double>(p.FreeHeight()) / 20 : m.wallLength / 40;
    m.excavation = m.y0 + static_cast<double>(p.FreeHeight());
    m.backfillSlope = static_cast<double>(p.BackfillSlope());
    m.widthActive = static_cast<double>(p.WidthActive());
    m.widthPY = static_cast<double>(p.WidthPY());
    m.units = p.Units();

    if (data::DeriveControlCodes(p, false).UsesSoilLayers()) {
        const tables::TGridTable& soil = p.Table(data::tbl::kSoil);
        // In unit system 1 the stored layer depths are multiplied by kInchesPerFoot to reach the
        // world's inches; otherwise they are used as stored.
        const double depthFactor = p.Units() == 1 ? data::kInchesPerFoot : 1;
        double top = m.y0;
        for (int r = 0; r < soil.RowCount(); ++r) {
            SideViewLayer layer;
            layer.top = top;
            const data::SoilLayerRow row(soil, r);
            layer.bottom = static_cast<double>(row.BottomDepth()) * depthFactor + m.y0;
            // A layer reaching the excavation level or deeper has its bottom line drawn across
            // both sides.
            layer.acrossExcavation = layer.bottom >= m.excavation;
            NameLayer(layer, row.SoilType(), row.Parameters());
            // Each layer begins where the previous one ended, and the first begins at the wall
            // top.
            top = layer.bottom;
            m.layers.push_back(std::move(layer));
        }
    }
    if (p.UseRestraints()) m.restraints = NodeDepths(p.Table(data::tbl::kRestraints), data::RestraintRow::kNodeColumn, h, m.y0);
    // Curve depths are shown for user p-y curves, or when the last plot file held more than one
    // earth-pressure row.
    if (p.UseUserPY() || largestPressureRows > 1) {
        m.curveSets = NodeDepths(p.Table(data::tbl::kPYCurves), data::tbl::kPYCurveNodeColumn, h, m.y0);
    }
    return m;
}

WorldRect SideViewExtents(const SideViewModel& m) {
    double bottom = m.hasWall ? m.y0 + m.wallLength : 0;
    // The deepest layer can reach past the wall tip.
    for (const SideViewLayer& layer : m.layers) bottom = std::max(bottom, layer.bottom);
    // Written this way so that a NaN bottom also falls back to the initial extents.
    if (!(bottom > 0)) return WorldRect{};
    // With no wall the x range has zero width, and FitAspect then fills it from the window's
    // shape.
    const double half = m.hasWall ? kMargin * m.thickness / 2 : 0;
    // From the ground (its top margin holds the rising backfill) to below
    // the wall tip and the deepest layer.
    return {-half, half, 0, kMargin * bottom};
}

WorldRect FitAspect(WorldRect e, int width, int height) {
    const double xspan = e.xmax - e.xmin, yspan = e.ymax - e.ymin;
    if (width <= 0 || height <= 0 || yspan <= 0) return e;
    const double aspect = double(width) / height;
    // A zero width is centred and set from the height and the window's aspect.
    if (xspan <= 0) {
        const double centre = (e.xmin + e.xmax) / 2;
        e.xmin = centre - yspan * aspect / 2;
        e.xmax = centre + yspan * aspect / 2;
        return e;
    }
    // r compares the window's shape with the extents' shape: x -1..1 and y 0..10 in a 400 x 400
    // window give r = 5 and x -5..5. Scaling is about 0, so ymin 0 stays 0 when y grows.
    const double r = aspect / (xspan / yspan);
    if (r >= 1) {
        e.xmin *= r;
        e.xmax *= r;
    } else {
        e.ymin /= r;
        e.ymax /= r;
    }
    return e;
}

int SideViewMapping::X(double x) const {
    // Linear, rounded to the nearest pixel; a zero span would divide by zero here, which is the
    // case Empty reports.
    return static_cast<int>(std::lround(width_ * (x - e_.xmin) / (e_.xmax - e_.xmin)));
}

int SideViewMapping::Y(double y) const {
    // World depth grows downward like window pixel rows, so y is not flipped.
    return static_cast<int>(std::lround(height_ * (y - e_.ymin) / (e_.ymax - e_.ymin)));
}

double SideViewMapping::Length(double world) const { return width_ * world / (e_.xmax - e_.xmin); }

// The inverse of Y, without rounding.
double SideViewMapping::WorldY(int pixel) const { return e_.ymin + pixel * (e_.ymax - e_.ymin) / height_; }

std::string DepthCaption(const SideViewModel& model, const SideViewMapping& mapping, int pixelY) {
    // Depth below the wall top, since the world puts the top at y0.
    const double depth = mapping.WorldY(pixelY) - model.y0;
    const bool english = model.units == 1;
    // In English units the world's inches are shown as feet.
    return "  Depth: " + data::FormatFixed(english ? depth / data::kInchesPerFoot : depth, kDepthDecimals) + " " +
           data::UnitLabel("L2", model.units);
}

}  // namespace torven::results
