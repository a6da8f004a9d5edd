#pragma once
// How a graph window draws its lines: which lines are listed, their colours
// and marker shapes, where markers go, and the legend box's size.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/results/TGraphPlot.h"

namespace torven::tables {
class TextMetrics;
}

namespace torven::results {

// Lines beyond this are not listed when a window opens (LegendFirst20).
inline constexpr int kListedLineLimit = 20;
inline constexpr int kPaletteSize = 17;

// Lists every main line, except those from the 21st on when the graph keeps
// its legend to the first 20. Called when a window is created.
void ListLines(TGraphPlot& graph);

// Position of a main line among the listed lines (from 0), -1 when it is not
// listed; it selects the line's colour.
int ListedIndex(const TGraphPlot& graph, int line);

// Colour k of the palette (k taken mod 17) as 0xRRGGBB.
std::uint32_t PaletteRgb(int k);

// Indices of the points that carry a marker: the first point and, with
// markers > 0, every point whose index is a multiple of markers.
std::vector<int> MarkerStations(int pointCount, int markers);

// Points of each line drawn: all, except in three-panel mode with more than
// one line, where each line is drawn without its last point.
int PointsDrawn(const TGraphPlot& graph, const TLine& line);

// Corners of line index's marker, as pixel offsets from the point (x right,
// y down), in drawing order; the outline closes back to the first corner.
// Shape (index mod 10) + 1: 1 triangle pointing down, 2 square, k a regular
// k-gon with a corner straight up; corners px/32 and py/32 out.
std::vector<std::pair<int, int>> MarkerCorners(int lineIndex, int pixelsPerInchX, int pixelsPerInchY);

struct LegendSize {
    int width = 0;
    int height = 0;
    bool visible = false;
};

// The legend box of the listed lines: entries × entryHeight + 3 high; as wide
// as the widest legend name followed by " *" plus a quarter inch. Visible
// when the graph has a line and ShowLegend is on.
LegendSize LegendSizeOf(const TGraphPlot& graph, int entryHeight, const tables::TextMetrics& metrics);

}  // namespace torven::results
