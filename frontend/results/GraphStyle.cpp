/*
 * Gives graph lines their drawing details: which lines the legend lists and each one's listed
 * position, the palette colour for an index, where markers go along a line, each line's marker
 * polygon, and the legend's size. ListedIndex and LegendSizeOf read the Listed flags that
 * ListLines sets.
 */
#include "frontend/results/GraphStyle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/tables/TextMetrics.h"

namespace torven::results {

namespace {

// Stored as 0xBBGGRR: black, blue, red, green, purple, maroon, navy, fuchsia,
// olive, teal, grey, lime, grey, silver, silver, yellow, aqua.
constexpr std::uint32_t kPaletteBgr[kPaletteSize] = {
    0x000000, 0xFF0000, 0x0000FF, 0x008000, 0x800080, 0x000080, 0x800000, 0xFF00FF, 0x008080,
    0x808000, 0x808080, 0x00FF00, 0x808080, 0xC0C0C0, 0xC0C0C0, 0x00FFFF, 0xFFFF00};

constexpr int kMarkerShapes = 10;

// Screen y points down, so shape 1 is a triangle pointing down and shape 2 an axis-aligned square.
// Shapes 3 to 10 are regular polygons with a corner straight up.
std::vector<double> CornerAngles(int shape) {
    if (shape == 1) return {180, 300, 60};
    if (shape == 2) return {45, 135, 225, 315};
    std::vector<double> angles;
    for (int j = 0; j < shape; ++j) angles.push_back(j * 360.0 / shape);
    return angles;
}

}  // namespace

void ListLines(TGraphPlot& graph) {
    for (int i = 0; i < graph.LineCount(); ++i) {
        // With LegendFirst20 set, only lines below kListedLineLimit are listed; otherwise every
        // line is.
        graph.Line(i).Listed = !graph.LegendFirst20 || i < kListedLineLimit;
    }
}

int ListedIndex(const TGraphPlot& graph, int line) {
    if (!graph.Line(line).Listed) return -1;
    int index = 0;
    // Counts the listed lines before this one, so the cost grows with the line's index.
    for (int i = 0; i < line; ++i) index += graph.Line(i).Listed ? 1 : 0;
    return index;
}

std::uint32_t PaletteRgb(int k) {
    // The double modulo wraps negative indices too, e.g. k = -1 takes the last entry. The return
    // then swaps the outer bytes, e.g. 0x123456 becomes 0x563412.
    const std::uint32_t bgr = kPaletteBgr[((k % kPaletteSize) + kPaletteSize) % kPaletteSize];
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | (bgr >> 16);
}

std::vector<int> MarkerStations(int pointCount, int markers) {
    std::vector<int> stations;
    // E.g. 10 points with markers 3 give stations 0, 3, 6 and 9. A markers value of 0 or less
    // marks only the first point.
    if (pointCount <= 0) return stations;
    stations.push_back(0);
    if (markers <= 0) return stations;
    for (int i = markers; i < pointCount; i += markers) stations.push_back(i);
    return stations;
}

int PointsDrawn(const TGraphPlot& graph, const TLine& line) {
    // In three-panel mode with more than one line, each non-empty line's last point is left
    // undrawn.
    const bool dropLast = graph.ShowThree && graph.LineCount() > 1 && line.Count() > 0;
    return line.Count() - (dropLast ? 1 : 0);
}

std::vector<std::pair<int, int>> MarkerCorners(int lineIndex, int pixelsPerInchX, int pixelsPerInchY) {
    const int shape = (std::abs(lineIndex) % kMarkerShapes) + 1;
    std::vector<std::pair<int, int>> corners;
    for (double degrees : CornerAngles(shape)) {
        const double theta = degrees * std::numbers::pi / 180;
        // The radius is a thirty-second of an inch, 3 pixels at 96 per inch; y is negated because
        // screen y grows downward.
        corners.emplace_back(static_cast<int>(std::lround(std::sin(theta) * pixelsPerInchX / 32)),
                             -static_cast<int>(std::lround(std::cos(theta) * pixelsPerInchY / 32)));
    }
    return corners;
}

LegendSize LegendSizeOf(const TGraphPlot& graph, int entryHeight, const tables::TextMetrics& metrics) {
    int entries = 0;
    int widest = 0;
    for (int i = 0; i < graph.LineCount(); ++i) {
        if (!graph.Line(i).Listed) continue;
        ++entries;
        widest = std::max(widest, metrics.TextWidth(graph.LegendName(i) + " *"));
    }
    // The width is the widest listed name with " *" plus a quarter inch; the height is listed
    // entries times entryHeight plus 3. The legend shows only when there are lines and ShowLegend
    // is set.
    return {widest + metrics.PixelsPerInch() / 4, entries * entryHeight + 3,
            graph.LineCount() > 0 && graph.ShowLegend};
}

}  // namespace torven::results
