/*
 * Keeps the 3-D camera as a ViewPose, turns mouse drags and zoom commands into changes of it, and
 * builds the model-view matrix from it each frame. A drag runs Press, Move and Release. Press
 * saves the pose, and each Move or Release recomputes the pose from that saved pose and the total
 * offset since the press, so updates never accumulate. Pan and the zoom window map screen offsets
 * back into the model through the last frame's matrix.
 */
#include "frontend/scene/View3DNavigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torven::results {

namespace {
constexpr Matrix4 kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 r{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            // Column-major product a x b: element (row, col) sums a's row times b's column.
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[col * 4 + k];
            r[col * 4 + row] = sum;
        }
    }
    return r;
}

// Rotation by degrees about a coordinate axis (0 x, 1 y, 2 z), as glRotate.
Matrix4 Rotation(double degrees, int axis) {
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    Matrix4 m = kIdentity;
    // i and j are the other two axes in cyclic order, so axis 0 gives y and z, and y turns toward
    // z as in glRotate about +x.
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    m[i * 4 + i] = c;
    m[j * 4 + j] = c;
    m[i * 4 + j] = s;
    m[j * 4 + i] = -s;
    return m;
}

Matrix4 Scaling(double factor) {
    Matrix4 m = kIdentity;
    m[0] = m[5] = m[10] = factor;
    return m;
}

Matrix4 Translation(double x, double y, double z) {
    Matrix4 m = kIdentity;
    // The fourth column carries the translation.
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

struct ModelVector {
    double x, y, z;
};

// A screen vector taken back into the model: the transposed upper left of M.
ModelVector MapScreen(const Matrix4& m, double p, double q) {
    // Reads the rows of the upper-left 3 x 3 as columns; for a rotation times a uniform scale s,
    // this turns a screen offset into a model vector s times too long.
    return {m[0] * p + m[1] * q, m[4] * p + m[5] * q, m[8] * p + m[9] * q};
}

// With Shift held a drag keeps to its larger direction.
void KeepLarger(double& a, double& b) {
    if (std::fabs(a) < std::fabs(b)) {
        a = 0;
    } else {
        b = 0;
    }
}

double ScaleSquared(double fitScale, double zoom) {
    // Dividing by s squared undoes both the s from MapScreen and the s pixels per model unit,
    // leaving model units; a zero scale counts as 1.
    const double k = fitScale * zoom;
    return k * k == 0 ? 1 : k * k;
}

// Requires the left button only, with no other button or Alt, and not Shift and Ctrl together.
bool DragKeysAccepted(const DragKeys& keys) { return keys.left && !keys.other && !(keys.shift && keys.ctrl); }
}  // namespace

double FitScale(int width, int height, double maxDim, double xrange) {
    // Keeps 50 pixels free across each direction.
    const double byHeight = maxDim == 0 ? 1 : (height - 50) / maxDim;
    const double byWidth = xrange == 0 ? 1 : (width - 50) / xrange;
    return std::min(byHeight, byWidth);
}

double DepthRange(int width, int height, double maxDim, double minRange) {
    // Without a minimum range, half the larger side is used.
    if (minRange == 0) return std::max(width, height) / 2.0;
    return maxDim / minRange * (std::min(width, height) / 2.0) * 640;
}

Matrix4 View3DNavigation::ModelView(double fitScale, double lift) const {
    // Read right to left on a vertex: pan, lift along z, scale, the z, y and x rotations, then the
    // -90 degree tilt that turns model z into screen up.
    Matrix4 m = Rotation(-90, 0);
    m = Multiply(m, Rotation(pose.rotX, 0));
    m = Multiply(m, Rotation(pose.rotY, 1));
    m = Multiply(m, Rotation(pose.rotZ, 2));
    m = Multiply(m, Scaling(pose.zoom * fitScale));
    m = Multiply(m, Translation(0, 0, lift));
    m = Multiply(m, Translation(pose.panX, pose.panY, pose.panZ));
    return m;
}

void View3DNavigation::Zooming(double factor) { pose.zoom = std::max(pose.zoom * factor, kMinZoom); }

bool View3DNavigation::Press(PixelPoint at, const DragKeys& keys) {
    dragState_ = 1;
    start_ = current_ = at;
    remembered_ = pose;
    // Only a left-button press starts a selection rectangle.
    if (tool == ToolMode::ZoomWindow && keys.left) selecting_ = true;
    return false;
}

bool View3DNavigation::Move(PixelPoint at, const DragKeys& keys, int width, int height, const Matrix4& modelView,
                            double fitScale) {
    if (dragState_ != 1 || !DragKeysAccepted(keys)) return false;
    if (tool == ToolMode::ZoomWindow) {
        if (!selecting_) return false;
        current_ = at;
        return true;
    }
    if (tool == ToolMode::None) return false;
    // Pan, zoom and rotate follow the pointer live during the drag.
    Apply(at, keys.shift, width, height, modelView, fitScale);
    return true;
}

bool View3DNavigation::Release(PixelPoint at, const DragKeys& keys, int width, int height,
                               const Matrix4& modelView, double fitScale) {
    if (dragState_ != 1) return false;
    dragState_ = 3;
    bool repaint = false;
    if (tool == ToolMode::ZoomWindow) {
        if (selecting_) {
            selecting_ = false;
            repaint = true;
            const int dx = std::abs(at.x - start_.x), dy = std::abs(at.y - start_.y);
            // A selection without width or height changes nothing but still asks for a repaint.
            if (dx > 0 && dy > 0) {
                // The offset from the selection's centre to the window's, with x negated and y
                // made upward, so the pan brings the selection centre to the middle of the window.
                const double cx = width / 2.0 - (at.x + start_.x) / 2.0;
                const double cy = (at.y + start_.y) / 2.0 - height / 2.0;
                const ModelVector v = MapScreen(modelView, cx, cy);
                const double k = ScaleSquared(fitScale, remembered_.zoom);
                pose.panX = remembered_.panX + v.x / k;
                pose.panY = remembered_.panY + v.y / k;
                pose.panZ = remembered_.panZ + v.z / k;
                // The smaller ratio keeps the whole selection visible: in an 800 x 600 window, a
                // 200 x 100 selection zooms by min(6, 4) = 4.
                pose.zoom = std::max(remembered_.zoom * std::min(double(height) / dy, double(width) / dx), kMinZoom);
            }
        }
    } else if (tool != ToolMode::None) {
        Apply(at, keys.shift, width, height, modelView, fitScale);
        repaint = true;
    }
    // Returns to idle, ready for the next press.
    dragState_ = 0;
    return repaint;
}

void View3DNavigation::Apply(PixelPoint at, bool shift, int width, int height, const Matrix4& modelView,
                             double fitScale) {
    const double dx = at.x - start_.x, dy = at.y - start_.y;
    switch (tool) {
        case ToolMode::Pan: {
            // Window y points down while screen y in the model view points up.
            double p = dx, q = -dy;
            if (shift) KeepLarger(p, q);
            const ModelVector v = MapScreen(modelView, p, q);
            const double k = ScaleSquared(fitScale, pose.zoom);
            pose.panX = remembered_.panX + v.x / k;
            pose.panY = remembered_.panY + v.y / k;
            pose.panZ = remembered_.panZ + v.z / k;
            break;
        }
        case ToolMode::Zooming:
            // Dragging down the full height would give 0, hence kMinZoom. With height 500, a
            // 250-pixel drag down halves the zoom, and dragging up enlarges it.
            if (height > 0) pose.zoom = std::max(remembered_.zoom * (1 - dy / height), kMinZoom);
            break;
        case ToolMode::Rotating: {
            if (width <= 0 || height <= 0) break;
            // A drag across the full height or width turns 90 degrees; vertical motion gives the
            // angle about the screen's horizontal axis.
            double a = dy * 90 / height, b = dx * 90 / width;
            if (shift) KeepLarger(a, b);
            const ModelVector v = MapScreen(modelView, a, b);
            const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            // MapScreen lengthens the axis by the matrix scale, so this rescales it to the dragged
            // angle hypot(a, b) before its parts are added to the three rotations.
            const double scale = length == 0 ? 1 : std::hypot(a, b) / length;
            pose.rotX = remembered_.rotX + v.x * scale;
            pose.rotY = remembered_.rotY + v.y * scale;
            pose.rotZ = remembered_.rotZ + v.z * scale;
            break;
        }
        default: break;
    }
}

}  // namespace torven::results
