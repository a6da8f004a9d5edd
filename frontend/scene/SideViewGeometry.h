#pragma once
// The side view's content and its world-to-pixel mapping, without drawing.
// World x is horizontal with the wall's centre line at 0; world y is depth
// in the stored length unit (inches or metres), downwards, the wall top at
// y0 = 0.1 x the wall length.
#include <string>
#include <vector>

namespace torven::data {
class TProgramData;
}

namespace torven::results {

struct WorldRect {
    double xmin = -10, xmax = 10, ymin = 0, ymax = 10;
};

struct SideViewLayer {
    double top = 0, bottom = 0;  // world y
    bool acrossExcavation = false;  // the bottom line crosses the whole width
    std::string name;
    std::string parameters;
};

struct SideViewModel {
    double y0 = 0;
    bool hasWall = false;
    double wallLength = 0;
    double thickness = 0;   // drawn wall thickness
    double excavation = 0;  // world y of the excavation level
    double backfillSlope = 0;  // degrees
    std::vector<SideViewLayer> layers;
    std::vector<double> restraints;  // world y
    std::vector<double> curveSets;   // world y of external p-y curves
    double widthActive = 0, widthPY = 0;
    int units = 1;  // unit system of the project
};

// largestPressureRows: the earth-pressure row count kept from the last
// plot-file read; above 1 the external curve locations are shown too.
SideViewModel BuildSideView(const data::TProgramData& project, int largestPressureRows = 0);

// The wall with its top margin, the ground lines and the layers, with a
// margin below; the initial extents when there is nothing to show.
WorldRect SideViewExtents(const SideViewModel& model);

// Widened so that a world unit is as long across as down in a client area
// of width x height pixels.
WorldRect FitAspect(WorldRect extents, int width, int height);

class SideViewMapping {
public:
    SideViewMapping(const WorldRect& extents, int width, int height)
        : e_(extents), width_(width), height_(height) {}
    // A zero span draws nothing.
    bool Empty() const { return e_.xmax == e_.xmin || e_.ymax == e_.ymin || width_ <= 0 || height_ <= 0; }
    int X(double x) const;
    int Y(double y) const;
    double Length(double world) const;  // pixels of a horizontal world length
    double WorldY(int pixel) const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    WorldRect e_;
    int width_, height_;
};

// "  Depth: " and the depth below the wall top at a pixel row with its unit,
// in feet or metres as the layer depths and the graphs' depth axes.
std::string DepthCaption(const SideViewModel& model, const SideViewMapping& mapping, int pixelY);

}  // namespace torven::results
