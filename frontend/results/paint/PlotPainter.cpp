/*
 * Paints one result graph into a rectangle of any paint device: a white background, axis and graph
 * titles, ticks and grid, the data lines of one or three panels, the soil strip, the panel frames
 * and an optional page legend. Paint first asks LayOut for the pixel layout, built from the
 * device's logical resolution and the graph's settings. Each later step then draws into the
 * rectangles of that layout, using the per-panel data ranges given at construction. Text size
 * follows the graph's SizeFont.
 */
#include "frontend/results/paint/PlotPainter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "frontend/results/GraphStyle.h"
#include "frontend/results/TGraphPlot.h"
#include "frontend/results/UnitSymbols.h"
#include "frontend/results/paint/PageLegend.h"
#include "frontend/results/paint/SoilPatterns.h"

namespace torven::results {

namespace {

constexpr double kBaseFontPoints = 10;   // the text size at SizeFont 10
constexpr double kLayerNamePoints = 10;  // names in the soil strip
const char* const kFontFamily = "Times New Roman";

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Point sizes below one are raised to one, so a tiny SizeFont still yields a usable font.
QFont SerifFont(double points, bool bold) {
    QFont font(kFontFamily);
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(std::max(1.0, points));
    font.setBold(bold);
    return font;
}

QColor LineColour(int listedIndex) { return QColor::fromRgb(PaletteRgb(listedIndex)); }

// Repeating the first corner closes the outline, as markers are drawn with drawPolyline rather
// than filled.
QPolygon Marker(int lineIndex, QPoint at, int px, int py) {
    QPolygon polygon;
    for (const auto& [dx, dy] : MarkerCorners(lineIndex, px, py)) polygon << at + QPoint(dx, dy);
    if (!polygon.isEmpty()) polygon << polygon.first();
    return polygon;
}

void CentredText(QPainter& painter, const QRect& rect, const QString& text) {
    painter.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, text);
}

// Text turned a quarter to the left, centred on (cx, cy).
void UpwardText(QPainter& painter, int cx, int cy, int height, const QString& text) {
    painter.save();
    painter.translate(cx, cy);
    painter.rotate(-90);
    // The box is one text height wider than the text, padding it before the quarter turn.
    const int width = painter.fontMetrics().horizontalAdvance(text) + height;
    CentredText(painter, QRect(-width / 2, -height / 2, width, height), text);
    painter.restore();
}

// Holds references into the graph, so it must not outlive the graph it came from.
struct AxisCaption {
    const std::string& caption;
    const std::string& units;
};

AxisCaption XCaptionOf(const TGraphPlot& graph, int panel) {
    if (panel == 1) return {graph.XCaption2, graph.XUnits2};
    if (panel == 2) return {graph.XCaption3, graph.XUnits3};
    return {graph.XCaption, graph.XUnits};
}

// Panel p paints the lines of this list; all three panels take the main lines' flags and colours.
const LineList kPanelLists[] = {LineList::Main, LineList::Second, LineList::Third};

}  // namespace

PlotPainter::PlotPainter(const TGraphPlot& graph, const PanelRanges& ranges) : graph_(graph), ranges_(ranges) {}

QFont PlotPainter::TextFont(const TGraphPlot& graph, bool bold) {
    // SizeFont is in tenths of the base size: 10 gives 10 points and 12 gives 12.
    return SerifFont(kBaseFontPoints * graph.SizeFont / 10.0, bold);
}

int PlotPainter::TextHeight(const TGraphPlot& graph, const QPaintDevice& device) {
    return QFontMetrics(TextFont(graph, false), &device).height();
}

GraphLayout PlotPainter::LayOut(const QPaintDevice& device, QSize area, PlotOutput output) const {
    LayoutInput in;
    in.width = area.width();
    in.height = area.height();
    in.px = device.logicalDpiX();
    in.py = device.logicalDpiY();
    in.textHeight = TextHeight(graph_, device);
    in.xOnTop = graph_.XOnTop;
    in.title = graph_.Title.empty() ? TitlePlace::None : graph_.TitleAtTop ? TitlePlace::Top : TitlePlace::Bottom;
    in.showLayers = graph_.ShowLayers && graph_.LineCount(LineList::Layer) > 0;
    in.showThree = graph_.ShowThree;
    in.printedPage = output == PlotOutput::Print;
    // Bitmaps reserve half an inch, 48 pixels at 96 dpi, for the strip width; other outputs pass
    // 0.
    in.stripWidth = output == PlotOutput::Bitmap ? in.px / 2 : 0;
    if (!graph_.YLabels.empty()) {
        const QFontMetrics metrics(TextFont(graph_, false), &device);
        // The widest row of the y labels sets the width of their column, padded by a sixteenth of
        // an inch and capped at two fifths of the width: 320 pixels of an 800-pixel area.
        for (const AxisLabel& label : graph_.YLabels)
            for (const QString& row : Text(label.text).split('\n'))
                in.yLabelWidth = std::max(in.yLabelWidth, metrics.horizontalAdvance(row));
        // Long names are cut to two fifths of the width when painted.
        in.yLabelWidth = std::min(in.yLabelWidth + in.px / 16, in.width * 2 / 5);
    }
    in.rightAxis = HasRightAxis();
    return results::LayOut(in);
}

GraphLayout PlotPainter::Paint(QPainter& painter, const QRect& area, const PlotPaintOptions& options) const {
    const GraphLayout layout = LayOut(*painter.device(), area.size(), options.output);
    painter.save();
    painter.translate(area.topLeft());
    painter.fillRect(QRect(QPoint(0, 0), area.size()), Qt::white);
    // An unpaintable layout leaves just the white area, and the layout is still returned.
    if (layout.paintable) {
        // Crisp frame, ticks and grid; smooth lines and markers.
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        const int panels = graph_.ShowThree ? 3 : 1;
        PaintTitles(painter, area.size(), layout, panels);
        for (int p = 0; p < panels; ++p) PaintAxes(painter, layout.panels[p], ranges_[p]);
        if (graph_.HasData())
            for (int p = 0; p < panels; ++p) PaintLines(painter, layout.panels[p], ranges_[p], p);
        if (graph_.ShowLayers && graph_.LineCount(LineList::Layer) > 0)
            PaintSoilStrip(painter, layout, options.output);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // Frames come after the lines and the soil strip so that nothing covers them. The
        // rectangle is shrunk by one pixel because a stroked box reaches one pixel past its right
        // and bottom edges.
        for (int p = 0; p < panels; ++p) painter.drawRect(RectOf(layout.panels[p]).adjusted(0, 0, -1, -1));
        // Over the frames and the soil strip, as the window's legend box lies over the plot.
        if (options.legendOnPage) PaintPageLegend(painter, area.size(), layout, options);
    }
    painter.restore();
    return layout;
}

void PlotPainter::PaintTitles(QPainter& painter, QSize area, const GraphLayout& layout, int panels) const {
    const int h = TextHeight(graph_, *painter.device());
    const bool titleShown = !graph_.Title.empty();
    painter.setPen(Qt::black);
    painter.setFont(TextFont(graph_, true));

    // The x title sits at the x axis's edge, inside a graph title on that edge.
    const int inset = titleShown && graph_.TitleAtTop == graph_.XOnTop ? h / 8 + h : 0;
    const int top = graph_.XOnTop ? inset : area.height() - inset - h;
    for (int p = 0; p < panels; ++p) {
        const AxisCaption x = XCaptionOf(graph_, p);
        // With one panel the x title is centred across the whole area; with three, each title is
        // centred over its own panel.
        const QRect span = panels == 1 ? QRect(0, top, area.width(), h)
                                       : QRect(layout.panels[p].left, top,
                                               layout.panels[p].right - layout.panels[p].left, h);
        CentredText(painter, span, Text(AxisTitle(x.caption, x.units, graph_.Units())));
    }
    if (titleShown)
        CentredText(painter, QRect(0, graph_.TitleAtTop ? 0 : area.height() - h, area.width(), h), Text(graph_.Title));
    // The y title is turned upward and centred on the plot's height, half a text height from the
    // left edge; the right title mirrors it.
    UpwardText(painter, h / 2, (layout.plot.top + layout.plot.bottom) / 2, h,
               Text(AxisTitle(graph_.YCaption, graph_.YUnits, graph_.Units())));
    if (HasRightAxis())
        UpwardText(painter, area.width() - h / 2, (layout.plot.top + layout.plot.bottom) / 2, h, Text(graph_.YCaptionRight));
}

std::optional<TickSteps> PlotPainter::Steps(AxisRange range, int pixels, int textHeight) const {
    // The choice between step functions follows RoundSteps. When no steps are found, the axes that
    // need them draw nothing.
    return graph_.RoundSteps ? RoundStepsFor(range, pixels, textHeight) : StepsFor(range, pixels, textHeight);
}

// Three-panel mode never shows the right axis, even when it has a caption.
bool PlotPainter::HasRightAxis() const { return !graph_.YCaptionRight.empty() && !graph_.ShowThree; }

void PlotPainter::PaintYLabels(QPainter& painter, const PixelRect& r, const DataRanges& ranges) const {
    const QPaintDevice& device = *painter.device();
    const int h = TextHeight(graph_, device);
    const int px = device.logicalDpiX();
    // The label room starts one text height in, leaving the y title's column free, and ends a
    // sixteenth of an inch before the plot.
    const int room = r.left - h - px / 16;
    painter.setFont(TextFont(graph_, false));
    painter.setPen(QPen(Qt::black, 0));
    for (const AxisLabel& label : graph_.YLabels) {
        const int y = YPixel(label.value, ranges.y, r, graph_.XOnTop);
        painter.drawLine(r.left - px / 32, y, r.left, y);
        QStringList rows = Text(label.text).split('\n');
        // Each row is cut to the room separately; the rows are then written as one block, centred
        // vertically on the label's value.
        for (QString& row : rows) row = painter.fontMetrics().elidedText(row, Qt::ElideRight, room);
        const int height = h * int(rows.size());
        painter.drawText(QRect(h, y - height / 2, room, height), Qt::AlignRight | Qt::AlignVCenter, rows.join('\n'));
    }
}

void PlotPainter::PaintRightAxis(QPainter& painter, const PixelRect& r) const {
    const QPaintDevice& device = *painter.device();
    const int h = TextHeight(graph_, device);
    const int px = device.logicalDpiX();
    const AxisRange range{graph_.RightMin, graph_.RightMax};
    // The right axis uses its own fixed range, RightMin to RightMax, over the plot's pixel height.
    const auto steps = Steps(range, std::abs(r.bottom - r.top), h);
    if (!steps) return;
    painter.setFont(TextFont(graph_, false));
    painter.setPen(QPen(Qt::black, 0));
    const int tick = std::max(2, px / 16);
    for (const Tick& t : TicksOf(range, *steps)) {
        const int y = YPixel(t.value, range, r, graph_.XOnTop);
        // Ticks point inward from the right edge, and only major ticks get an upward label outside
        // it.
        painter.drawLine(r.right - tick, y, r.right, y);
        if (t.major) UpwardText(painter, r.right + px / 32 + h / 2, y, h, Text(TickLabel(t.value)));
    }
}

void PlotPainter::PaintAxes(QPainter& painter, const PixelRect& r, const DataRanges& ranges) const {
    const QPaintDevice& device = *painter.device();
    const int h = TextHeight(graph_, device);
    const int px = device.logicalDpiX(), py = device.logicalDpiY();
    // Both axes need steps; if either cannot be found, nothing is drawn for this panel's axes.
    const auto xSteps = Steps(ranges.x, std::abs(r.right - r.left), h);
    const auto ySteps = Steps(ranges.y, std::abs(r.bottom - r.top), h);
    if (!xSteps || !ySteps) return;
    if (HasRightAxis()) PaintRightAxis(painter, r);

    painter.setFont(TextFont(graph_, false));
    const QPen tickPen(Qt::black, 0);
    const QPen gridPen(QColor(0x80, 0x80, 0x80), 0, Qt::DotLine);
    // Tick length is a sixteenth of an inch, at least two pixels: 6 at 96 dpi.
    const int tick = std::max(2, px / 16);
    const bool top = graph_.XOnTop;
    const int xEdge = top ? r.top : r.bottom;
    for (const Tick& t : TicksOf(ranges.x, *xSteps)) {
        const int x = XPixel(t.value, ranges.x, r);
        painter.setPen(tickPen);
        painter.drawLine(x, xEdge, x, top ? xEdge + tick : xEdge - tick);
        if (!t.major) continue;
        // Major ticks also get a dotted grey grid line across the plot and a centred number beside
        // the axis.
        painter.setPen(gridPen);
        painter.drawLine(x, r.top, x, r.bottom);
        painter.setPen(tickPen);
        const QString label = Text(TickLabel(t.value));
        const int width = painter.fontMetrics().horizontalAdvance(label) + h;
        // Labels sit a thirty-second of an inch above a top axis, or a sixteenth below a bottom
        // one.
        CentredText(painter, QRect(x - width / 2, top ? r.top - py / 32 - h : r.bottom + py / 16, width, h), label);
    }
    // Named y labels replace the y ticks, grid and numbers entirely.
    if (!graph_.YLabels.empty()) {
        PaintYLabels(painter, r, ranges);
        return;
    }
    for (const Tick& t : TicksOf(ranges.y, *ySteps)) {
        const int y = YPixel(t.value, ranges.y, r, top);
        painter.setPen(tickPen);
        painter.drawLine(r.left, y, r.left + tick, y);
        if (!t.major) continue;
        painter.setPen(gridPen);
        painter.drawLine(r.left, y, r.right, y);
        painter.setPen(tickPen);
        UpwardText(painter, r.left - px / 32 - h / 2, y, h, Text(TickLabel(t.value)));
    }
}

void PlotPainter::PaintLines(QPainter& painter, const PixelRect& r, const DataRanges& ranges, int panel) const {
    const QPaintDevice& device = *painter.device();
    const int px = device.logicalDpiX(), py = device.logicalDpiY();
    const LineList list = kPanelLists[panel];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Clipping to the panel cuts lines that run outside the data ranges. Save and restore keep the
    // clip and the antialiasing from reaching later steps.
    painter.setClipRect(RectOf(r));
    painter.setBrush(Qt::NoBrush);
    // Width grows with resolution: round(px / 300) + 1 is 1 at 96 dpi and 3 at 600 dpi, times
    // WidthLine.
    const int width = (int(std::lround(px / 300.0)) + 1) * std::max(1, graph_.WidthLine);
    // Only indices present in both the main list and the panel's list are drawn.
    for (int i = 0; i < graph_.LineCount() && i < graph_.LineCount(list); ++i) {
        // The panels follow the main line's flags.
        const TLine& main = graph_.Line(i);
        if (!main.Listed || !main.Active) continue;
        // The colour comes from the line's listed position; the page legend makes the same call,
        // so its samples match.
        const QColor colour = LineColour(ListedIndex(graph_, i));
        const TLine& line = graph_.Line(i, list);
        // Lines on the right axis swap only the y range, and only while the right axis is shown.
        const DataRanges lineRanges =
            line.OnRightAxis && HasRightAxis() ? DataRanges{ranges.x, {graph_.RightMin, graph_.RightMax}} : ranges;
        // The polyline is built for bars too, because its last point places the line's label.
        QPolygon polyline;
        for (const TFloatPoint& point : line.Points)
            polyline << PixelOf(point.X, point.Y, lineRanges, r, graph_.XOnTop);
        if (line.Style == LineStyle::Bars) {
            PaintBars(painter, line, colour, lineRanges, r);
        } else {
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(polyline);
            // Unmarked lines pass a point count of zero to MarkerStations in place of the line's
            // length.
            const int markers = line.Style == LineStyle::Unmarked ? 0 : int(polyline.size());
            for (int k : MarkerStations(markers, graph_.Markers)) painter.drawPolyline(Marker(i, polyline[k], px, py));
        }
        if (!line.Label.empty() && !polyline.isEmpty()) PaintLineLabel(painter, line.Label, colour, polyline.back(), r);
    }
    painter.restore();
}

void PlotPainter::PaintBars(QPainter& painter, const TLine& line, const QColor& colour, const DataRanges& ranges,
                            const PixelRect& r) const {
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(colour);
    // Points are taken in pairs, the start and end of each bar; an odd last point is left out.
    for (std::size_t k = 0; k + 1 < line.Points.size(); k += 2) {
        const TFloatPoint& from = line.Points[k];
        const TFloatPoint& to = line.Points[k + 1];
        // A bar spans BarWidth centred on the first point's y: a width of 0.8 at y 3 covers 2.6 to
        // 3.4.
        const int y0 = YPixel(from.Y - line.BarWidth / 2, ranges.y, r, graph_.XOnTop);
        const int y1 = YPixel(from.Y + line.BarWidth / 2, ranges.y, r, graph_.XOnTop);
        const int x0 = XPixel(from.X, ranges.x, r), x1 = XPixel(to.X, ranges.x, r);
        // Min and max order the corners, since pixel y can run either way with XOnTop and x1 may
        // lie left of x0.
        painter.drawRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))));
    }
    painter.setBrush(Qt::NoBrush);
}

// Right of the point and below it, or left of it where the plot ends.
void PlotPainter::PaintLineLabel(QPainter& painter, const std::string& label, const QColor& colour, QPoint at,
                                 const PixelRect& r) const {
    const int h = TextHeight(graph_, *painter.device());
    const int gap = painter.device()->logicalDpiX() / 32;
    painter.setFont(TextFont(graph_, false));
    const QString text = Text(label);
    const int width = painter.fontMetrics().horizontalAdvance(text);
    // The label flips to the left of the point when it would pass the plot's right edge.
    const bool left = at.x() + gap + width > r.right;
    // Its top is clamped so that the whole box stays between the plot's top and bottom.
    const int y = std::clamp(at.y() + gap, r.top, r.bottom - h);
    const QRect box = left ? QRect(at.x() - gap - width, y, width, h) : QRect(at.x() + gap, y, width, h);
    painter.fillRect(box, Qt::white);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

void PlotPainter::PaintSoilStrip(QPainter& painter, const GraphLayout& layout, PlotOutput output) const {
    // The strip shares panel 0's depth range, so layer bottoms line up with the plot's depths.
    const QRect strip = RectOf(layout.strip);
    const PixelRect& depthEdges = layout.strip;
    const AxisRange& depth = ranges_[0].y;
    auto depthPixel = [&](long double y) { return YPixel(y, depth, depthEdges, graph_.XOnTop); };
    // A layer line's depth is the y of its first point, or 0 when it has none.
    auto depthOf = [&](int index) {
        const TLine& line = graph_.Line(index, LineList::Layer);
        return line.Points.empty() ? 0.0L : line.Points.front().Y;
    };
    // Patterns are scaled to the device's resolution for printed pages and bitmaps; the screen
    // uses scale 1.
    const double scale = output != PlotOutput::Screen ? SoilPatternScale(painter.device()->logicalDpiX()) : 1.0;
    const int layerLines = graph_.LineCount(LineList::Layer);
    // The first WallLineCount layer lines, clamped to the count, are soil layers. The next line
    // gives the depth the wall is drawn to, and the one after it the free height.
    const int layers = std::clamp(graph_.WallLineCount, 0, layerLines);
    // The wall is drawn only when ShowWall is set and both wall lines exist.
    const bool wall = graph_.ShowWall && layerLines >= layers + 2;
    // With a wall the strip splits into fifths: two for the backfill side, one for the wall and
    // two for the excavation side.
    const int fifth = strip.width() / 5;
    const int freeBottom = wall ? depthPixel(depthOf(layers + 1)) : strip.top();

    painter.save();
    painter.setClipRect(strip);
    painter.fillRect(strip, Qt::white);
    painter.setFont(SerifFont(kLayerNamePoints, false));
    int top = strip.top();
    for (int i = 0; i < layers; ++i) {
        const TLine& line = graph_.Line(i, LineList::Layer);
        // A layer's soil code is its first point's x, rounded, and it selects the brush pattern.
        const int code = line.Points.empty() ? 0 : int(std::lround(double(line.Points.front().X)));
        const int bottom = depthPixel(depthOf(i));
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(SoilBrush(code, scale));
        if (!wall) {
            const QRect box(QPoint(strip.left(), top), QPoint(strip.right(), bottom));
            painter.drawRect(box);
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(Qt::white);
            CentredText(painter, box, Text(line.Name).trimmed());
            painter.setBackgroundMode(Qt::TransparentMode);
        } else {
            // Backfill side over the whole layer, excavation side below the free height.
            painter.drawRect(QRect(QPoint(strip.left(), top), QPoint(strip.left() + 2 * fifth, bottom)));
            // The excavation side starts at the free height or at the layer's top, whichever lies
            // deeper. It is skipped for layers that lie wholly above the free height.
            const int excavationTop = std::max(top, freeBottom);
            if (bottom > excavationTop)
                painter.drawRect(QRect(QPoint(strip.right() - 2 * fifth, excavationTop), QPoint(strip.right(), bottom)));
        }
        top = bottom;
    }
    if (wall) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(QColor(0x80, 0x80, 0x80));
        // The wall, in grey, runs from the strip's top down to the depth of the first wall line.
        painter.drawRect(QRect(QPoint(strip.left() + 2 * fifth, strip.top()),
                               QPoint(strip.left() + 3 * fifth, depthPixel(depthOf(layers)))));
    }
    painter.restore();
}

PageLegend PlotPainter::LayOutLegend(const QPaintDevice& device, QSize area, const GraphLayout& layout,
                                     const PlotPaintOptions& options) const {
    return LayOutPageLegend(graph_, device, area, RectOf(layout.plot), options.legendAt,
                            TextFont(graph_, false));
}

QRect PlotPainter::PageLegendBox(const QPaintDevice& device, QSize area, const PlotPaintOptions& options) const {
    // Runs the same layout as Paint, so the box matches what Paint would draw for these arguments,
    // without painting anything.
    return LayOutLegend(device, area, LayOut(device, area, options.output), options).box;
}

void PlotPainter::PaintPageLegend(QPainter& painter, QSize area, const GraphLayout& layout,
                                  const PlotPaintOptions& options) const {
    const QPaintDevice& device = *painter.device();
    const PageLegend legend = LayOutLegend(device, area, layout, options);
    if (legend.box.isEmpty()) return;
    const int px = device.logicalDpiX(), py = device.logicalDpiY();
    painter.save();
    // The clip is one pixel larger at the right and bottom so that the box's stroked outline is
    // not cut.
    painter.setClipRect(legend.box.adjusted(0, 0, 1, 1));
    painter.setFont(legend.font);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(legend.box);
    painter.setBrush(Qt::NoBrush);
    const QRect inside = legend.box.adjusted(legend.pad, legend.pad, -legend.pad, -legend.pad);
    int y = inside.top();
    for (std::size_t k = 0; k < legend.lines.size(); ++k) {
        const int i = legend.lines[k];
        const QColor colour = LineColour(ListedIndex(graph_, i));
        // The sample is centred in the marker room, shifted half a pad to the left.
        const QPoint centre(inside.left() + legend.markerRoom / 2 - legend.pad / 2, y + legend.rowHeight / 2);
        if (graph_.Line(i).Style == LineStyle::Bars) {
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(colour);
            // Bar lines show a filled swatch two thirds of the marker room wide and half a row
            // high.
            painter.drawRect(QRect(centre - QPoint(legend.markerRoom / 3, legend.rowHeight / 4),
                                   centre + QPoint(legend.markerRoom / 3, legend.rowHeight / 4)));
            painter.setBrush(Qt::NoBrush);
        } else {
            // Line samples use a pen a hundred-fiftieth of an inch wide, at least one pixel: 4 at
            // 600 dpi.
            painter.setPen(QPen(colour, std::max(1, px / 150)));
            painter.drawLine(centre.x() - legend.markerRoom / 3, centre.y(), centre.x() + legend.markerRoom / 3, centre.y());
            if (graph_.Line(i).Style != LineStyle::Unmarked) painter.drawPolyline(Marker(i, centre, px, py));
        }
        painter.setPen(colour);
        painter.drawText(QRect(inside.left() + legend.markerRoom, y, inside.width() - legend.markerRoom, legend.rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, legend.names[k]);
        y += legend.rowHeight;
    }
    painter.restore();
}

}  // namespace torven::results
