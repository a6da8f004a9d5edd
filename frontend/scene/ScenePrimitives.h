#pragma once
// What the 3-D view draws: primitives in model units (feet in English
// projects, the stored length unit otherwise) with their colours. x points
// into the excavation side, y along the wall, z up; a depth d lies at z = -d.
#include <array>
#include <vector>

namespace torven::results {

inline constexpr double kSymbolAlpha = 0.6;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// A six-faced solid given by its corners: 0-3 the first end face, 4-7 the
// second, in the same winding, corner i + 4 opposite corner i.
struct Solid {
    std::array<Vec3, 8> corners;
    Rgba face;
    Rgba edge;
    bool faces = true;  // false: outline only
};

// A flat horizontal rectangle at height z.
struct FlatRect {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z = 0;
    Rgba face;
    Rgba edge;
};

// An upside-down square pyramid: apex on the plane, base `size` above it.
struct Pyramid {
    Vec3 apex;
    double size = 0;
    Rgba face;
    Rgba edge;
};

enum class Axis { X, Y, Z };

// A force (tip at the point) or a prescribed deflection (tail at the point)
// along an axis; negative pointing against it. Outlines are drawn in the
// colour, the solids at kSymbolAlpha. The shaft is 3/4 of the size,
// the cone head a third of the shaft.
struct Arrow {
    Vec3 point;
    Axis axis = Axis::X;
    bool negative = false;
    bool tailAtPoint = false;
    double size = 0;
    Rgba colour;
};

// A half torus with a cone head at the end given by the sign: a moment or a
// prescribed slope, turning about the axis.
struct Turn {
    Vec3 point;
    Axis axis = Axis::Y;
    bool negative = false;
    double size = 0;
    Rgba colour;
};

struct Segment {
    Vec3 from, to;
    Rgba colour;
};

// Primitives drawn together; blended groups are drawn with source-alpha blending.
struct SceneGroup {
    bool blended = false;
    std::vector<Solid> solids;
    std::vector<FlatRect> rects;
    std::vector<Pyramid> pyramids;
    std::vector<Arrow> arrows;
    std::vector<Turn> turns;
    std::vector<Segment> segments;

    bool Empty() const {
        return solids.empty() && rects.empty() && pyramids.empty() && arrows.empty() && turns.empty() &&
               segments.empty();
    }
};

// The soil (layers and water levels) and the model on and around the wall,
// in drawing order.
struct Scene {
    std::vector<SceneGroup> soil;
    std::vector<SceneGroup> model;
};

}  // namespace torven::results
