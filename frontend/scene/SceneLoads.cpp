/*
 * Adds the symbols for springs, concentrated loads, restraints, tiebacks and surcharges to scene
 * groups. Most symbols are repeated at every panel position along the wall (y). A node becomes the
 * depth z = -node × h, so deeper nodes have more negative z. Arrows and turns with a zero value
 * are dropped, and a negative value sets their reversed flag. Strip-load boxes go into the
 * separate blended group the caller passes.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/project/NodeRangeRow.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/RestraintRow.h"
#include "frontend/project/SurchargeRow.h"
#include "frontend/project/TiebackRow.h"
#include "frontend/project/TProgramData.h"
#include "frontend/scene/SceneColours.h"
#include "frontend/scene/SceneParts.h"
#include "frontend/scene/SceneRanges.h"
#include "frontend/tables/TGridTable.h"

namespace torven::results {

namespace {
// Guards the anchor count of a row with a tiny spacing.
constexpr int kMaxAnchorsPerSide = 1000;

// This matches the ten panels per side behind PanelCentres, so line-load lines and strip boxes
// span the same panels as the other symbols.
constexpr int kPanelsPerSide = 10;

void AddArrow(SceneGroup& group, Vec3 point, Axis axis, double value, double size, int colour,
              bool tailAtPoint = false) {
    if (value == 0) return;
    // The sign only sets the reversed flag; the size stays as given. tailAtPoint is passed through
    // for restraint arrows.
    group.arrows.push_back({point, axis, value < 0, tailAtPoint, size, SymbolColour(colour)});
}

void AddTurn(SceneGroup& group, Vec3 point, double value, double size, int colour) {
    if (value == 0) return;
    // Every turn is about the y axis, which runs along the wall.
    group.turns.push_back({point, Axis::Y, value < 0, size, SymbolColour(colour)});
}

// A bar of square section b from start along unit direction u (in the x-z
// plane) for the given length.
Solid Bar(Vec3 start, double ux, double uz, double b, double length) {
    // w = (-uz, ux) is u turned a quarter turn in the x-z plane. Offsetting by ±b/2 along w and
    // ±b/2 in y makes a b × b square across u at each end.
    const double wx = -uz, wz = ux;  // perpendicular to u in the x-z plane
    Solid s;
    // Corners 0 to 3 form the start face and 4 to 7 the far face, both in the same winding order.
    for (int end = 0; end < 2; ++end) {
        const double cx = start.x + ux * length * end, cz = start.z + uz * length * end;
        s.corners[4 * end + 0] = {cx - b / 2 * wx, start.y - b / 2, cz - b / 2 * wz};
        s.corners[4 * end + 1] = {cx + b / 2 * wx, start.y - b / 2, cz + b / 2 * wz};
        s.corners[4 * end + 2] = {cx + b / 2 * wx, start.y + b / 2, cz + b / 2 * wz};
        s.corners[4 * end + 3] = {cx - b / 2 * wx, start.y + b / 2, cz - b / 2 * wz};
    }
    s.face = kTiebackFace;
    s.edge = kOrange;
    return s;
}

// Positions along the wall of the anchors of one row: n = round(10 W / s)
// pairs at +-s (k + 1/2); a spacing of 0 stands for a single anchor.
std::vector<double> AnchorPositions(double W, double spacing) {
    // A spacing of zero, a negative spacing or NaN yields one anchor at 0.
    if (!(spacing > 0)) return {0.0};
    // For example, W = 2 and spacing 4 give n = round(5) = 5 pairs, placed at ±2, ±6, ±10, ±14,
    // ±18.
    const double count = std::nearbyint(10 * W / spacing);
    // Capped so that a tiny spacing cannot produce an enormous list.
    const int n = static_cast<int>(std::min(count, static_cast<double>(kMaxAnchorsPerSide)));
    std::vector<double> positions;
    for (int k = 0; k < n; ++k) {
        positions.push_back(spacing * (k + 0.5));
        positions.push_back(-spacing * (k + 0.5));
    }
    return positions;
}

// Positions along the wall of the line-load arrows: 0 and +-W j, j = 1 ... 10.
std::vector<double> PanelEdges(double W) {
    // With W = 2 the list is 0, 2, -2, 4, -4 ... 20, -20, which is 21 positions.
    std::vector<double> edges{0.0};
    for (int j = 1; j <= kPanelsPerSide; ++j) {
        edges.push_back(W * j);
        edges.push_back(-W * j);
    }
    return edges;
}
}  // namespace

void AddSprings(const data::TProgramData& p, const SceneDimensions& d, SceneGroup& group) {
    const std::vector<NodeRange> ranges = PairedRanges(p.Table(data::tbl::kSprings), d.n);
    for (double y : PanelCentres(d.W)) {
        for (const NodeRange& range : ranges) {
            for (int node = range.from; node <= range.to; ++node) {
                const double z = -node * d.h;
                // Each node of a spring range gets a box at every panel centre. It runs from
                // -xmax/2 to the wall at x = 0, is t wide and is half an increment tall.
                group.solids.push_back(AxisBox(-d.xmax / 2, 0, y - d.t / 2, y + d.t / 2, z - d.h / 4,
                                               z + d.h / 4, kGrey, kOrange));
            }
        }
    }
}

void AddConcentratedLoads(const data::TProgramData& p, const SceneDimensions& d, SceneGroup& group) {
    const tables::TGridTable& loads = p.Table(data::tbl::kConcentratedLoads);
    const std::vector<NodeRange> ranges = PairedRanges(loads, d.n);
    for (double y : PanelCentres(d.W)) {
        for (const NodeRange& range : ranges) {
            // Each range keeps its table row, so that row's values apply to every node from
            // range.from to range.to.
            const data::ConcentratedLoadRow row(loads, range.row);
            const double lateral = static_cast<double>(row.LateralLoad());
            const double moment = static_cast<double>(row.Moment());
            const double axial = static_cast<double>(row.AxialLoad());
            for (int node = range.from; node <= range.to; ++node) {
                const Vec3 at{0, y, -node * d.h};
                AddArrow(group, at, Axis::X, lateral, 4 * d.W / 3, kBlue);
                AddTurn(group, at, moment, 4 * d.W, kGreen);
                // The axial load is negated before drawing, so its arrow's reversed flag is the
                // opposite of the lateral arrow's for the same sign.
                AddArrow(group, at, Axis::Z, -axial, 4 * d.W / 3, kRed);
            }
        }
    }
}

void AddRestraints(const data::TProgramData& p, const SceneDimensions& d, SceneGroup& group) {
    const tables::TGridTable& rows = p.Table(data::tbl::kRestraints);
    for (double y : PanelCentres(d.W)) {
        for (int r = 0; r < rows.RowCount(); ++r) {
            const data::RestraintRow row(rows, r);
            // The node is clamped to 0 to n, so an out-of-range row is drawn at the wall's top or
            // bottom.
            const Vec3 at{0, y, -std::clamp(row.Node(), 0, d.n) * d.h};
            // Only deflection and slope restraints get a symbol; other kinds add nothing.
            // Deflection arrows are drawn with tailAtPoint set.
            switch (row.What()) {
                case data::RestraintRow::Specified::Deflection:
                    AddArrow(group, at, Axis::X, static_cast<double>(row.Deflection()), 2 * d.W / 3, kBlue, true);
                    break;
                case data::RestraintRow::Specified::Slope:
                    AddTurn(group, at, static_cast<double>(row.Slope()), 2 * d.W, kGreen);
                    break;
                default: break;
            }
        }
    }
}

// Each bar runs the unbonded length into the retained side, alpha below the
// horizontal, with an anchor block of 4b x 4b and an eighth of that length
// beyond its end.
void AddTiebacks(const data::TProgramData& p, const SceneDimensions& d, SceneGroup& group) {
    const tables::TGridTable& rows = p.Table(data::tbl::kTiebacks);
    const ModelUnits units(p.Units());
    for (int r = 0; r < rows.RowCount(); ++r) {
        const data::TiebackRow row(rows, r);
        const double depth = static_cast<double>(row.Depth());
        // Only the bar side is converted, through BarSide for the steel area's units. Depth and
        // unbonded length are used as stored.
        const double b = units.BarSide(row.RodArea());
        const double length = static_cast<double>(row.UnbondedLength());
        const double angle = static_cast<double>(row.Angle()) * std::numbers::pi / 180;
        // u points into negative x, and downward for a positive angle. At 30° it is (-0.866,
        // -0.5).
        const double ux = -std::cos(angle), uz = -std::sin(angle);
        for (double y : AnchorPositions(d.W, static_cast<double>(row.Spacing()))) {
            const Vec3 start{0, y, -depth};
            group.solids.push_back(Bar(start, ux, uz, b, length));
            // The anchor block starts where the bar ends and runs a further length/8 along u, four
            // times as thick as the bar.
            const Vec3 end{start.x + ux * length, y, start.z + uz * length};
            group.solids.push_back(Bar(end, ux, uz, 4 * b, length / 8));
        }
    }
}

void AddSurcharges(const data::TProgramData& p, const SceneDimensions& d, SceneGroup& group,
                   SceneGroup& blendedGroup) {
    const tables::TGridTable& rows = p.Table(data::tbl::kSurcharges);
    const ModelUnits units(p.Units());
    for (int r = 0; r < rows.RowCount(); ++r) {
        const data::SurchargeRow row(rows, r);
        // Rows with zero magnitude are skipped. The negation flips the arrow's reversed flag
        // relative to the stored sign.
        const double load = -static_cast<double>(row.Magnitude());
        if (load == 0) continue;
        // Each load sits at z = 0 at its stored distance, placed on the negative x side like the
        // springs and tiebacks.
        const double x = -units.Small(row.Distance());
        switch (row.LoadType()) {
            case data::tbl::kPointLoad:
                // A point load gets one arrow at each panel centre.
                for (double y : PanelCentres(d.W)) AddArrow(group, {x, y, 0}, Axis::Z, load, 4 * d.W / 3, kBlue);
                break;
            case data::tbl::kLineLoad: {
                for (double y : PanelEdges(d.W)) AddArrow(group, {x, y, 0}, Axis::Z, load, d.W, kGreen);
                const double reach = kPanelsPerSide * d.W;
                // A line load gets an arrow at every panel edge, plus two green lines along the
                // ten panels each side at z = 0 and z = W.
                for (double z : {0.0, d.W}) {
                    group.segments.push_back({{x, -reach, z}, {x, reach, z}, SymbolColour(kGreen)});
                }
                break;
            }
            case data::tbl::kStripLoad: {
                const double width = units.Small(row.Width());
                for (double y : PanelEdges(d.W)) {
                    // A strip load gets arrows at both edges and the middle of the strip at every
                    // panel edge.
                    for (double dx : {-width / 2, 0.0, width / 2}) {
                        AddArrow(group, {x + dx, y, 0}, Axis::Z, load, 2 * d.W / 3, kRed);
                    }
                }
                // j from -10 to 9 gives 20 translucent boxes covering -10W to 10W, each as wide as
                // the strip and 2W/3 tall.
                for (int j = -kPanelsPerSide; j < kPanelsPerSide; ++j) {
                    blendedGroup.solids.push_back(AxisBox(x - width / 2, x + width / 2, j * d.W, (j + 1) * d.W, 0,
                                                          2 * d.W / 3, SymbolColour(kBlue, 0.25),
                                                          SymbolColour(kBlue)));
                }
                break;
            }
            // Any other load type draws nothing.
            default: break;
        }
    }
}

}  // namespace torven::results
