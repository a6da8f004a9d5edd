#pragma once
// Draws a result graph with QPainter on any device: a window, a printer page,
// a picture, an SVG or a PDF page. The graph's display settings come from the
// graph; the value ranges (full or zoomed) and the output kind from the caller.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <optional>
#include <string>

#include "frontend/results/GraphLayout.h"
#include "frontend/results/paint/PlotRanges.h"

class QPainter;
class QPaintDevice;

namespace torven::results {

class TGraphPlot;
class TLine;
struct PageLegend;

// A printed page keeps more room for the graph title and uses the print
// variants of the soil patterns; a bitmap keeps a half-inch soil strip.
enum class PlotOutput { Screen, Print, Bitmap };

struct PlotPaintOptions {
    PlotOutput output = PlotOutput::Screen;
    // Print and picture output draw the legend onto the page; a window shows
    // its own legend box instead.
    bool legendOnPage = false;
    // Top-left corner of the page legend as a fraction of the output area;
    // without it the legend's bottom-right corner sits at the plot's.
    std::optional<QPointF> legendAt;
};

class PlotPainter {
public:
    PlotPainter(const TGraphPlot& graph, const PanelRanges& ranges);

    // Paints into `area` of the painter's device. The returned layout is in
    // the area's own coordinates (its top-left corner is 0, 0).
    GraphLayout Paint(QPainter& painter, const QRect& area, const PlotPaintOptions& options) const;
    GraphLayout LayOut(const QPaintDevice& device, QSize area, PlotOutput output) const;

    // Where the legend of a page or picture of `area` on the device goes.
    QRect PageLegendBox(const QPaintDevice& device, QSize area, const PlotPaintOptions& options) const;

    // The text font (the graph's SizeFont applied) and its height on a device.
    static QFont TextFont(const TGraphPlot& graph, bool bold);
    static int TextHeight(const TGraphPlot& graph, const QPaintDevice& device);

private:
    void PaintTitles(QPainter& painter, QSize area, const GraphLayout& layout, int panels) const;
    void PaintAxes(QPainter& painter, const PixelRect& panel, const DataRanges& ranges) const;
    void PaintLines(QPainter& painter, const PixelRect& panel, const DataRanges& ranges, int list) const;
    void PaintBars(QPainter& painter, const TLine& line, const QColor& colour, const DataRanges& ranges,
                   const PixelRect& panel) const;
    void PaintLineLabel(QPainter& painter, const std::string& label, const QColor& colour, QPoint at,
                        const PixelRect& panel) const;
    void PaintYLabels(QPainter& painter, const PixelRect& panel, const DataRanges& ranges) const;
    void PaintRightAxis(QPainter& painter, const PixelRect& panel) const;
    bool HasRightAxis() const;
    std::optional<TickSteps> Steps(AxisRange range, int pixels, int textHeight) const;
    void PaintSoilStrip(QPainter& painter, const GraphLayout& layout, PlotOutput output) const;
    PageLegend LayOutLegend(const QPaintDevice& device, QSize area, const GraphLayout& layout,
                            const PlotPaintOptions& options) const;
    void PaintPageLegend(QPainter& painter, QSize area, const GraphLayout& layout,
                         const PlotPaintOptions& options) const;

    const TGraphPlot& graph_;
    PanelRanges ranges_;
};

}  // namespace torven::results
