/*
 * Builds the soil part of the 3-D scene: translucent layer blocks around the wall, and blue water
 * planes carrying marker pyramids. Depths are positive downward and become negative z. The blocks
 * reach 2 xmax and 2 ymax from the wall, so the soil extends past the model. AxisBox, which the
 * wall builders also use, lays out a box's corners in the order Solid expects.
 */
#include <algorithm>

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/scene/SceneColours.h"
#include "frontend/scene/SceneParts.h"
#include "frontend/tables/TGridTable.h"

namespace torven::results {

namespace {
constexpr double kLayerFaceAlpha = 0.5;
constexpr int kMarkerRows = 5;

// One block of a layer between two depths; nothing when it has no height.
void AddBlock(SceneGroup& group, double x0, double x1, const SceneDimensions& d, double top, double bottom,
              int layer) {
    if (bottom <= top) return;
    // Spans y from -2 ymax to 2 ymax, and the depth range top to bottom becomes z from -bottom to
    // -top, with a half-transparent face and an opaque edge in the layer's colour.
    group.solids.push_back(AxisBox(x0, x1, -2 * d.ymax, 2 * d.ymax, -bottom, -top,
                                   LayerColour(layer, kLayerFaceAlpha), LayerColour(layer, 1)));
}

void AddWaterLevel(SceneGroup& group, const SceneDimensions& d, double depth, double side, double markerAlpha) {
    const Rgba edge = SymbolColour(kBlue);
    // side -1 puts the plane on the retained side (negative x) and +1 on the excavation side;
    // either way it runs from the wall line to 2 xmax out.
    const double xOuter = side * 2 * d.xmax;
    group.rects.push_back({std::min(xOuter, 0.0), std::max(xOuter, 0.0), -2 * d.ymax, 2 * d.ymax, -depth,
                           SymbolColour(kBlue, 0.75), edge});
    // m (four increments) is both the marker size and the inset from the plane's edges; with four
    // steps of xStep, the first marker row sits m in from the outer end and the fifth sits m from
    // the wall.
    const double m = 4 * d.h;
    const double xStep = (2 * d.xmax - 2 * m) / 4;
    const double yStep = (2 * d.ymax - 2 * m) / 2;
    for (int i = 0; i < kMarkerRows; ++i) {
        for (int j = 0; j < kMarkerRows; ++j) {
            const double x = side * (2 * d.xmax - m - i * xStep);
            const double y = -2 * d.ymax + m + j * yStep;
            group.pyramids.push_back({{x, y, -depth}, m, SymbolColour(kBlue, markerAlpha), edge});
        }
    }
}
}  // namespace

Solid AxisBox(double x0, double x1, double y0, double y1, double z0, double z1, Rgba face, Rgba edge) {
    Solid s;
    // Corners 0-3 lie at z0 and 4-7 at z1 in the same order, so corner i + 4 is directly above or
    // below corner i.
    s.corners = {Vec3{x0, y0, z0}, Vec3{x1, y0, z0}, Vec3{x1, y1, z0}, Vec3{x0, y1, z0},
                 Vec3{x0, y0, z1}, Vec3{x1, y0, z1}, Vec3{x1, y1, z1}, Vec3{x0, y1, z1}};
    s.face = face;
    s.edge = edge;
    return s;
}

// Above the excavation a layer lies on the retained side only; beside the
// wall on both sides, leaving the wall's gap; below the tip across it.
void AddSoilLayers(const data::TProgramData& p, const SceneDimensions& d, SceneGroup& group) {
    const tables::TGridTable& soil = p.Table(data::tbl::kSoil);
    const double retainedEnd = -d.t / 2;
    // Below this depth neither the excavation nor the wall splits the layer.
    const double gapEnd = std::max(d.H, d.L);
    double top = 0;
    for (int k = 0; k < soil.RowCount(); ++k) {
        const double bottom = static_cast<double>(soil.Cell(data::tbl::kSoilDepthColumn, k).GetFloat());
        // With H 10, L 25 and bottoms 5, 20, 40: layer 0 fills 0-5 on the retained side; layer 1
        // fills 5-10 there and 10-20 beside both faces; layer 2 fills 20-25 beside the wall and
        // 25-40 across it.
        AddBlock(group, -2 * d.xmax, retainedEnd, d, top, std::min(bottom, d.H), k);
        const double besideTop = std::max(top, d.H);
        const double besideBottom = std::min(bottom, d.L);
        AddBlock(group, -2 * d.xmax, retainedEnd, d, besideTop, besideBottom, k);
        AddBlock(group, d.t / 2, 2 * d.xmax, d, besideTop, besideBottom, k);
        const double belowTop = std::max(top, gapEnd);
        AddBlock(group, -2 * d.xmax, 0, d, belowTop, bottom, k);
        AddBlock(group, 0, 2 * d.xmax, d, belowTop, bottom, k);
        // Keeps top from moving back up, so a layer listed shallower than the one before it draws
        // nothing.
        top = std::max(top, bottom);
    }
}

void AddWaterLevels(const SceneDimensions& d, SceneGroup& group) {
    AddWaterLevel(group, d, d.waterBackfill, -1, 0.5);
    AddWaterLevel(group, d, d.waterExcavation, 1, 0.75);
}

}  // namespace torven::results
