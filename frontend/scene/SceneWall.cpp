/*
 * Builds the wall of the 3-D scene as panels repeated at each centre PanelCentres gives. The wall
 * is drawn as a straight box with a top cap, as a deformed shape following per-node offsets, or as
 * an outline of the undeformed wall. The deformed shape is one solid per segment, and neighbouring
 * segments compute their shared corners from the same node normal, so the panels meet without
 * gaps.
 */
#include <cmath>

#include "frontend/scene/SceneColours.h"
#include "frontend/scene/SceneParts.h"

namespace torven::results {

namespace {
struct Normal {
    double x = 1, z = 0;
};

// Unit normal of the segment in the x-z plane; a segment of no length keeps +x.
Normal SegmentNormal(double x0, double z0, double x1, double z1) {
    const double dx = x1 - x0, dz = z1 - z0;
    const double length = std::hypot(dx, dz);
    if (length == 0) return {};
    // The direction rotated a quarter turn: a segment straight down (dx 0, dz -h) gives (1, 0),
    // the +x normal of the straight wall.
    return {-dz / length, dx / length};
}
}  // namespace

void AddStraightWall(const SceneDimensions& d, SceneGroup& group) {
    for (double y : PanelCentres(d.W)) {
        const double y0 = y - d.W / 2, y1 = y + d.W / 2;
        group.rects.push_back({-d.t / 2, d.t / 2, y0, y1, 0, kDarkGrey, kOrange});
        group.solids.push_back(AxisBox(-d.t / 2, d.t / 2, y0, y1, -d.L, 0, kLightGrey, kYellowEdge));
    }
}

// The centre line runs through (offset_i, -i h); consecutive segments share
// their corners, which lie t/2 off the line along the mean of the adjacent
// segments' normals.
void AddDeformedWall(const SceneDimensions& d, const std::vector<double>& offsets, SceneGroup& group) {
    const int nodes = static_cast<int>(offsets.size());
    if (nodes < 2) return;
    std::vector<Normal> segmentNormals;
    for (int i = 1; i < nodes; ++i) {
        segmentNormals.push_back(SegmentNormal(offsets[i - 1], -(i - 1) * d.h, offsets[i], -i * d.h));
    }
    std::vector<Normal> nodeNormals(nodes);
    // An end node touches only one segment, so it takes that segment's normal.
    nodeNormals.front() = segmentNormals.front();
    nodeNormals.back() = segmentNormals.back();
    for (int i = 1; i + 1 < nodes; ++i) {
        nodeNormals[i] = {(segmentNormals[i - 1].x + segmentNormals[i].x) / 2,
                          (segmentNormals[i - 1].z + segmentNormals[i].z) / 2};
    }
    const double half = d.t / 2;
    for (double y : PanelCentres(d.W)) {
        for (int i = 1; i < nodes; ++i) {
            Solid s;
            // End 0 is the upper node and fills corners 0-3; end 1 is the lower node and fills
            // 4-7, the order Solid uses.
            for (int end = 0; end < 2; ++end) {
                const int node = i - 1 + end;
                const Normal n = nodeNormals[node];
                const double cx = offsets[node], cz = -node * d.h;
                // Corners spread half a thickness each way along the node normal and in y, so a
                // deformed panel is t wide along the wall.
                s.corners[4 * end + 0] = {cx - half * n.x, y - half, cz - half * n.z};
                s.corners[4 * end + 1] = {cx + half * n.x, y - half, cz + half * n.z};
                s.corners[4 * end + 2] = {cx + half * n.x, y + half, cz + half * n.z};
                s.corners[4 * end + 3] = {cx - half * n.x, y + half, cz - half * n.z};
            }
            s.face = kLightGrey;
            s.edge = kYellowEdge;
            group.solids.push_back(s);
        }
    }
}

void AddUndeformedOutline(const SceneDimensions& d, SceneGroup& group) {
    for (double y : PanelCentres(d.W)) {
        Solid s = AxisBox(-d.t / 2, d.t / 2, y - d.t / 2, y + d.t / 2, -d.L, 0, kOlive, kOlive);
        s.faces = false;
        group.solids.push_back(s);
    }
}

}  // namespace torven::results
