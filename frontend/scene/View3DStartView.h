#pragma once
// The 3-D view's first view: turned and tilted so that the face of the wall
// shows, and zoomed so that the whole scene fits the control.
#include "frontend/scene/SceneDimensions.h"
#include "frontend/scene/View3DNavigation.h"

namespace torven::results {

// Turn about the vertical and tilt towards the viewer, in degrees: looking
// straight along the wall shows only its edge.
inline constexpr double kStartTurn = -35;
inline constexpr double kStartTilt = 20;

// The box the scene occupies in model units: the soil blocks reach 2 Xmax
// and 2 Ymax from the wall, the symbols on the ground up to a panel width
// above it.
struct SceneBox {
    double xmin, xmax, ymin, ymax, zmin, zmax;
};
SceneBox BoxOf(const SceneDimensions& d);

// Pixel offsets from the control's centre (x right, y up) of a model point
// under a model-view matrix with one unit per pixel.
struct ScreenOffset {
    double x, y;
};
ScreenOffset Project(const Matrix4& modelView, double x, double y, double z);

// The start pose for a control of width x height pixels: kStartTurn and
// kStartTilt, no pan, and the zoom at which the scene box fills the control
// less a margin.
ViewPose StartPose(const SceneDimensions& d, int width, int height);

}  // namespace torven::results
