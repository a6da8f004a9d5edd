/*
 * Finds the first view: a fixed tilt and turn, with a zoom that fits every corner of the scene's
 * bounding box inside the control's margins.
 */
#include "frontend/scene/View3DStartView.h"

#include <algorithm>
#include <cmath>

namespace torven::results {

namespace {
// Pixels kept free at each edge of the control.
constexpr double kMarginPixels = 20;
}  // namespace

SceneBox BoxOf(const SceneDimensions& d) {
    // Spans the same x and y as the soil blocks, and z from -zmax up to W.
    return {-2 * d.xmax, 2 * d.xmax, -2 * d.ymax, 2 * d.ymax, -d.zmax, d.W};
}

ScreenOffset Project(const Matrix4& m, double x, double y, double z) {
    // Pixel offsets from the window centre: the x and y rows of M times (x, y, z, 1).
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13]};
}

ViewPose StartPose(const SceneDimensions& d, int width, int height) {
    View3DNavigation turned;
    turned.pose.rotX = kStartTilt;
    turned.pose.rotZ = kStartTurn;
    const double fit = FitScale(width, height, d.maxDim, 2 * d.xmax);
    // Built at zoom 1, so projected offsets grow in proportion to the zoom chosen below.
    const Matrix4 m = turned.ModelView(fit, d.zmax / 2);
    const SceneBox box = BoxOf(d);
    double halfWidth = 0, halfHeight = 0;
    for (double x : {box.xmin, box.xmax}) {
        for (double y : {box.ymin, box.ymax}) {
            for (double z : {box.zmin, box.zmax}) {
                const ScreenOffset at = Project(m, x, y, z);
                halfWidth = std::max(halfWidth, std::fabs(at.x));
                halfHeight = std::max(halfHeight, std::fabs(at.y));
            }
        }
    }
    const double roomX = width / 2.0 - kMarginPixels, roomY = height / 2.0 - kMarginPixels;
    if (halfWidth > 0 && halfHeight > 0 && roomX > 0 && roomY > 0) {
        // Zooms until the farthest corner reaches the margin: 380 pixels of room and a corner 760
        // pixels out give zoom 0.5.
        turned.pose.zoom = std::max(std::min(roomX / halfWidth, roomY / halfHeight), View3DNavigation::kMinZoom);
    }
    return turned.pose;
}

}  // namespace torven::results
