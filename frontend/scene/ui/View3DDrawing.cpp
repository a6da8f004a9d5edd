/*
 * Emits the immediate-mode OpenGL 1.1 calls for one SceneGroup: solids, flat rectangles, pyramids,
 * arrows, turn symbols and line segments, in that order. Blending is on for the whole group when
 * it is marked blended. Polygonal faces go through Face, which orders their corners against a
 * point inside the shape so that they wind counter-clockwise seen from outside, as the canvas's
 * back-face culling needs; edges follow at full opacity. Round parts use kRoundSegments steps
 * around a centre, in the plane of two unit vectors from Across.
 */
#include "frontend/scene/ui/View3DDrawing.h"

#include <QOpenGLFunctions_1_1>
#include <array>
#include <cmath>
#include <numbers>

namespace torven::results::ui {

namespace {
// A small value vector with the arithmetic the shapes need; Of converts from Vec3.
struct V {
    double x, y, z;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V operator*(V a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V Of(const Vec3& p) { return {p.x, p.y, p.z}; }

void Colour(QOpenGLFunctions_1_1& gl, const Rgba& c, double alpha) { gl.glColor4d(c.r, c.g, c.b, alpha); }
void Vertex(QOpenGLFunctions_1_1& gl, V p) { gl.glVertex3d(p.x, p.y, p.z); }

// A polygon wound counter-clockwise seen from outside, so that back-face
// culling keeps the faces turned to the viewer.
void Face(QOpenGLFunctions_1_1& gl, const std::vector<V>& corners, V inside) {
    V centre{0, 0, 0};
    for (V c : corners) centre = centre + c;
    // The average of the corners: the square (0,0), (1,0), (1,1), (0,1) gives (0.5, 0.5).
    centre = centre * (1.0 / corners.size());
    // The normal comes from the first three corners by the right-hand rule; the corners are taken
    // to lie in one plane.
    const V normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    gl.glBegin(GL_POLYGON);
    // A positive dot means the given order already faces away from inside. For (0,0,0), (1,0,0),
    // (1,1,0) the normal is (0,0,1); with inside at z = -1 the dot is positive, so the order
    // stays.
    if (Dot(normal, centre - inside) >= 0) {
        for (V c : corners) Vertex(gl, c);
    } else {
        for (auto c = corners.rbegin(); c != corners.rend(); ++c) Vertex(gl, *c);
    }
    gl.glEnd();
}

void DrawSolid(QOpenGLFunctions_1_1& gl, const Solid& s) {
    std::array<V, 8> c;
    V inside{0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        c[i] = Of(s.corners[i]);
        // inside is the mean of the eight corners.
        inside = inside + c[i] * 0.125;
    }
    if (s.faces) {
        Colour(gl, s.face, s.face.a);
        // Corners 0–3 and 4–7 form the two end quads, with c[i+4] opposite c[i]; the side faces
        // join matching edges.
        Face(gl, {c[0], c[1], c[2], c[3]}, inside);
        Face(gl, {c[4], c[5], c[6], c[7]}, inside);
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            // j wraps 3 back to 0, closing the fourth side face.
            Face(gl, {c[i], c[j], c[j + 4], c[i + 4]}, inside);
        }
    }
    Colour(gl, s.edge, 1);
    gl.glBegin(GL_LINES);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        // Each i gives one edge of each end quad and the edge joining them, twelve edges in all.
        for (auto [a, b] : {std::pair{i, j}, std::pair{i + 4, j + 4}, std::pair{i, i + 4}}) {
            Vertex(gl, c[a]);
            Vertex(gl, c[b]);
        }
    }
    gl.glEnd();
}

void DrawRect(QOpenGLFunctions_1_1& gl, const FlatRect& r) {
    const std::vector<V> corners{{r.x0, r.y0, r.z}, {r.x1, r.y0, r.z}, {r.x1, r.y1, r.z}, {r.x0, r.y1, r.z}};
    Colour(gl, r.face, r.face.a);
    // Seen from above and from below.
    Face(gl, corners, {r.x0, r.y0, r.z - 1});
    // Inside points one unit below and above give opposite windings, so culling keeps one copy
    // from either side.
    Face(gl, corners, {r.x0, r.y0, r.z + 1});
    Colour(gl, r.edge, 1);
    gl.glBegin(GL_LINE_LOOP);
    for (V c : corners) Vertex(gl, c);
    gl.glEnd();
}

void DrawPyramid(QOpenGLFunctions_1_1& gl, const Pyramid& p) {
    const V apex = Of(p.apex);
    const double h = p.size / 2;
    // The base square, of side size, lies size along z from the apex and is centred on it.
    const std::array<V, 4> base{apex + V{-h, -h, p.size}, apex + V{h, -h, p.size}, apex + V{h, h, p.size},
                                apex + V{-h, h, p.size}};
    // The inside point lies on the axis at three quarters of the height.
    const V inside = apex + V{0, 0, p.size * 0.75};
    Colour(gl, p.face, p.face.a);
    Face(gl, {base[0], base[1], base[2], base[3]}, inside);
    for (int i = 0; i < 4; ++i) Face(gl, {apex, base[i], base[(i + 1) % 4]}, inside);
    Colour(gl, p.edge, 1);
    gl.glBegin(GL_LINES);
    for (int i = 0; i < 4; ++i) {
        Vertex(gl, apex);
        Vertex(gl, base[i]);
        Vertex(gl, base[i]);
        Vertex(gl, base[(i + 1) % 4]);
    }
    gl.glEnd();
}

V AxisVector(Axis axis) {
    switch (axis) {
        case Axis::X: return {1, 0, 0};
        case Axis::Y: return {0, 1, 0};
        // Axis::Z, and any other value, gives z.
        default: return {0, 0, 1};
    }
}

// Two unit vectors across a unit direction.
std::pair<V, V> Across(V d) {
    // The helper is z unless d lies near z (|d.z| ≥ 0.9), so the cross product stays well away
    // from zero. For d = (0,0,1) the helper is x, giving u = (0,1,0) and a second vector (-1,0,0).
    const V helper = std::fabs(d.z) < 0.9 ? V{0, 0, 1} : V{1, 0, 0};
    V u = Cross(d, helper);
    u = u * (1 / std::sqrt(Dot(u, u)));
    // d × u is a unit vector, as d and u are perpendicular unit vectors.
    return {u, Cross(d, u)};
}

V Round(V centre, std::pair<V, V> across, double radius, int k) {
    // k = kRoundSegments returns to the same point as k = 0, which closes the strips that run to
    // it.
    const double a = 2 * std::numbers::pi * k / kRoundSegments;
    return centre + across.first * (radius * std::cos(a)) + across.second * (radius * std::sin(a));
}

void Circle(QOpenGLFunctions_1_1& gl, V centre, std::pair<V, V> across, double radius) {
    gl.glBegin(GL_LINE_LOOP);
    for (int k = 0; k < kRoundSegments; ++k) Vertex(gl, Round(centre, across, radius, k));
    gl.glEnd();
}

// A cone from its base centre to its tip, and its base circle.
void Cone(QOpenGLFunctions_1_1& gl, V base, V tip, double radius, const Rgba& colour) {
    V d = tip - base;
    d = d * (1 / std::sqrt(Dot(d, d)));
    const auto across = Across(d);
    Colour(gl, colour, kSymbolAlpha);
    gl.glBegin(GL_TRIANGLE_FAN);
    Vertex(gl, tip);
    // Base points run from kRoundSegments down to 0, so the fan closes on its first rim point.
    for (int k = kRoundSegments; k >= 0; --k) Vertex(gl, Round(base, across, radius, k));
    gl.glEnd();
    Colour(gl, colour, 1);
    Circle(gl, base, across, radius);
}

void DrawArrow(QOpenGLFunctions_1_1& gl, const Arrow& a) {
    if (!(a.size > 0)) return;
    // The shaft is l = 0.75 size long with radius l/6, and the head is l/3 long with base radius
    // l/2. Size 12 gives l = 9, a head of 3, a shaft radius of 1.5 and a cone radius of 4.5.
    const double l = 0.75 * a.size;
    const V d = AxisVector(a.axis) * (a.negative ? -1 : 1);
    const V point = Of(a.point);
    // With tailAtPoint the tail starts at the point and the tip lies l + l/3 along d; otherwise
    // the tip is at the point.
    const V tip = a.tailAtPoint ? point + d * (l + l / 3) : point;
    const V coneBase = tip - d * (l / 3);
    const V tail = coneBase - d * l;
    const auto across = Across(d);
    const double r = l / 6;
    Colour(gl, a.colour, kSymbolAlpha);
    // The shaft is a tube of quads between the circles at the tail and at the cone base.
    gl.glBegin(GL_QUAD_STRIP);
    for (int k = 0; k <= kRoundSegments; ++k) {
        Vertex(gl, Round(tail, across, r, k));
        Vertex(gl, Round(coneBase, across, r, k));
    }
    gl.glEnd();
    Colour(gl, a.colour, 1);
    Circle(gl, tail, across, r);
    Circle(gl, coneBase, across, r);
    Cone(gl, coneBase, tip, l / 2, a.colour);
}

// Half a torus in the plane across the axis, its head at the end the sign gives.
void DrawTurn(QOpenGLFunctions_1_1& gl, const Turn& t) {
    if (!(t.size > 0)) return;
    const V axis = AxisVector(t.axis);
    const auto plane = Across(axis);
    // The ring radius is size/9 and the tube radius size/36: size 36 gives 4 and 1.
    const double R = t.size / 9, r = t.size / 36;
    const V centre = Of(t.point);
    const auto ring = [&](double angle) { return centre + plane.first * (R * std::cos(angle)) + plane.second * (R * std::sin(angle)); };
    // The unit tangent of the ring at an angle, since the plane vectors are orthonormal.
    const auto tangent = [&](double angle) { return plane.first * -std::sin(angle) + plane.second * std::cos(angle); };
    const double pi = std::numbers::pi;
    Colour(gl, t.colour, kSymbolAlpha);
    for (int i = 0; i < kRoundSegments; ++i) {
        // The half turn from 0 to pi is cut into kRoundSegments sections, each a quad strip
        // between the tube circles at its two ends.
        const double a0 = pi * i / kRoundSegments, a1 = pi * (i + 1) / kRoundSegments;
        const auto tube0 = Across(tangent(a0)), tube1 = Across(tangent(a1));
        gl.glBegin(GL_QUAD_STRIP);
        for (int k = 0; k <= kRoundSegments; ++k) {
            Vertex(gl, Round(ring(a0), tube0, r, k));
            Vertex(gl, Round(ring(a1), tube1, r, k));
        }
        gl.glEnd();
    }
    Colour(gl, t.colour, 1);
    gl.glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= kRoundSegments; ++i) Vertex(gl, ring(pi * i / kRoundSegments));
    gl.glEnd();
    // The head continues the turn: at the far end for a positive value.
    const double end = t.negative ? 0 : pi;
    const V direction = tangent(end) * (t.negative ? -1 : 1);
    // The cone's base sits on the ring end; it is size/18 long with radius size/12.
    Cone(gl, ring(end), ring(end) + direction * (t.size / 18), t.size / 12, t.colour);
}
}  // namespace

void DrawGroup(QOpenGLFunctions_1_1& gl, const SceneGroup& group) {
    // Blending is turned on for the whole group and off again at the end, so the next group starts
    // without it.
    if (group.blended) {
        gl.glEnable(GL_BLEND);
        gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    for (const Solid& s : group.solids) DrawSolid(gl, s);
    for (const FlatRect& r : group.rects) DrawRect(gl, r);
    for (const Pyramid& p : group.pyramids) DrawPyramid(gl, p);
    for (const Arrow& a : group.arrows) DrawArrow(gl, a);
    for (const Turn& t : group.turns) DrawTurn(gl, t);
    // All segments share one GL_LINES block, with glColor changed between vertices.
    gl.glBegin(GL_LINES);
    for (const Segment& s : group.segments) {
        Colour(gl, s.colour, 1);
        Vertex(gl, Of(s.from));
        Vertex(gl, Of(s.to));
    }
    gl.glEnd();
    if (group.blended) gl.glDisable(GL_BLEND);
}

}  // namespace torven::results::ui
