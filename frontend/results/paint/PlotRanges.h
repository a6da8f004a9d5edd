#pragma once
// The value ranges of a graph's three panels (only the first is used unless
// the graph shows three), and pixels of a panel mapped to values and back.
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

#include "frontend/results/GraphLayout.h"
#include "frontend/results/GraphRanges.h"

namespace torven::results {

using PanelRanges = std::array<DataRanges, 3>;

// Panel 0 from the main lines, panels 1 and 2 from the second and third
// lists; empty when an axis cannot be scaled.
std::optional<PanelRanges> FullRanges(const TGraphPlot& graph);

inline QRect RectOf(const PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

inline QPoint PixelOf(long double x, long double y, const DataRanges& ranges, const PixelRect& panel, bool xOnTop) {
    return {XPixel(x, ranges.x, panel), YPixel(y, ranges.y, panel, xOnTop)};
}

struct PlotValue {
    long double x = 0;
    long double y = 0;
};

inline PlotValue ValueOf(QPoint pixel, const DataRanges& ranges, const PixelRect& panel, bool xOnTop) {
    return {FromPixel(pixel.x(), ranges.x, panel.left, panel.right),
            xOnTop ? FromPixel(pixel.y(), ranges.y, panel.top, panel.bottom)
                   : FromPixel(pixel.y(), ranges.y, panel.bottom, panel.top)};
}

}  // namespace torven::results
