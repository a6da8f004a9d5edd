#pragma once
// The 3-D view's camera and its mouse tools, without any drawing: rotations,
// zoom, pan, the zoom window and the model-view matrix they give.
#include <array>

namespace torven::results {

enum class ToolMode { None = 0, Pan = 1, Zooming = 2, Rotating = 3, ZoomWindow = 4 };

// Column-major 4 x 4 matrix, as OpenGL keeps it.
using Matrix4 = std::array<double, 16>;

struct ViewPose {
    double rotX = 0, rotY = 0, rotZ = 0;  // degrees
    double zoom = 1;
    double panX = 0, panY = 0, panZ = 0;  // model units
};

// Keys held during a drag, as far as the tools care.
struct DragKeys {
    bool left = false;
    bool other = false;  // another button, or Alt
    bool shift = false;
    bool ctrl = false;
};

struct PixelPoint {
    int x = 0, y = 0;
};

// Pixels per model unit that fit the scene into a client area of width x
// height: min((height - 50) / maxDim, (width - 50) / xrange), a term whose
// divisor is 0 counting as 1.
double FitScale(int width, int height, double maxDim, double xrange);
// Half depth of the orthographic box of a control of width x height.
double DepthRange(int width, int height, double maxDim, double minRange);

class View3DNavigation {
public:
    // The zoom never drops below this: dragging down by the window's height
    // would drive it to zero or below.
    static constexpr double kMinZoom = 0.01;

    ToolMode tool = ToolMode::None;
    ViewPose pose;

    // Model-view matrix: base tilt (-90 deg about x), the rotations about x,
    // y and z, the uniform scale zoom x fit, the lift and the pan.
    Matrix4 ModelView(double fitScale, double lift) const;

    // The first view, which Restart View returns to.
    void SetStart(const ViewPose& start) { pose = startPose_ = start; }
    void Restart() { pose = startPose_; }
    // Zoom In / Zoom Out.
    void Zooming(double factor);

    // Mouse events in window pixels (y down) on a control of the given size;
    // `modelView` is the matrix of the last frame. Return whether to repaint.
    bool Press(PixelPoint at, const DragKeys& keys);
    bool Move(PixelPoint at, const DragKeys& keys, int width, int height, const Matrix4& modelView,
              double fitScale);
    bool Release(PixelPoint at, const DragKeys& keys, int width, int height, const Matrix4& modelView,
                 double fitScale);

    // The selection rectangle of a zoom-window drag, in window pixels.
    bool Selecting() const { return selecting_; }
    PixelPoint SelectionStart() const { return start_; }
    PixelPoint SelectionEnd() const { return current_; }

private:
    void Apply(PixelPoint at, bool shift, int width, int height, const Matrix4& modelView, double fitScale);

    int dragState_ = 0;  // 0 idle, 1 pressed, 3 released
    bool selecting_ = false;
    PixelPoint start_, current_;
    ViewPose remembered_;
    ViewPose startPose_;
};

}  // namespace torven::results
