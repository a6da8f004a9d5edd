/*
 * Lays out a printed legend in steps. It collects the listed, active main lines and their names,
 * then shrinks the font until the box fits the output area or reaches a floor. Rows that still do
 * not fit are dropped and long names are cut. Finally the box is placed in a corner or at a given
 * position, clamped inside the area.
 */
#include "frontend/results/paint/PageLegend.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "frontend/results/TGraphPlot.h"

namespace torven::results {

namespace {

// The widest name and the box around the rows at the legend's font.
QSize BoxSize(const PageLegend& legend, const QPaintDevice& device) {
    const QFontMetrics metrics(legend.font, &device);
    int nameWidth = 0;
    for (const QString& name : legend.names) nameWidth = std::max(nameWidth, metrics.horizontalAdvance(name));
    return {legend.markerRoom + nameWidth + 2 * legend.pad, int(legend.names.size()) * legend.rowHeight + 2 * legend.pad};
}

void SetFont(PageLegend& legend, const QFont& font, const QPaintDevice& device) {
    legend.font = font;
    // Row spacing adds a thirty-second of an inch to the font height, for example 3 pixels at 96
    // dpi.
    legend.rowHeight = QFontMetrics(font, &device).height() + device.logicalDpiY() / 32;
}

}  // namespace

PageLegend LayOutPageLegend(const TGraphPlot& graph, const QPaintDevice& device, QSize area, const QRect& plot,
                            std::optional<QPointF> legendAt, const QFont& font) {
    PageLegend legend;
    if (!graph.ShowLegend) return legend;
    for (int i = 0; i < graph.LineCount(); ++i) {
        if (!graph.Line(i).Listed || !graph.Line(i).Active) continue;
        legend.lines.push_back(i);
        legend.names.push_back(QString::fromStdString(graph.LegendName(i)));
    }
    // With nothing to list or no area the box stays empty, which callers read as nothing to show.
    if (legend.lines.empty() || area.isEmpty()) return legend;
    const int px = device.logicalDpiX();
    // The sample room is a quarter inch wide and the padding a sixteenth of an inch, at least two
    // pixels.
    legend.markerRoom = px / 4;
    legend.pad = std::max(2, px / 16);
    SetFont(legend, font, device);

    // Smaller text first, in a few steps as the spacing does not shrink with it.
    // A stroked box is a pixel wider and higher than its rectangle.
    const QSize room = area - QSize(1, 1);
    for (int step = 0; step < 4; ++step) {
        const QSize size = BoxSize(legend, device);
        if (size.width() <= room.width() && size.height() <= room.height()) break;
        // For example, a 400 by 120 box in a 300 by 200 room gives scale 0.75, which takes a 10
        // point font to 7.5 points. The size never goes below kSmallestLegendPoints, and at that
        // floor the loop stops.
        const double scale = std::min(double(room.width()) / size.width(), double(room.height()) / size.height());
        const double points = std::max(kSmallestLegendPoints, legend.font.pointSizeF() * scale);
        if (points >= legend.font.pointSizeF()) break;
        QFont smaller = legend.font;
        smaller.setPointSizeF(points);
        SetFont(legend, smaller, device);
    }
    // Then the rows that fit, and names cut to the width.
    const int fittingRows = std::max(1, (room.height() - 2 * legend.pad) / std::max(1, legend.rowHeight));
    if (int(legend.lines.size()) > fittingRows) {
        legend.lines.resize(fittingRows);
        legend.names.resize(fittingRows);
        // The last kept row keeps its line's sample but shows an ellipsis, marking that rows were
        // left out.
        legend.names.back() = QStringLiteral("\u2026");
    }
    const QFontMetrics metrics(legend.font, &device);
    const int nameRoom = std::max(0, room.width() - legend.markerRoom - 2 * legend.pad);
    for (QString& name : legend.names) name = metrics.elidedText(name, Qt::ElideRight, nameRoom);

    // Bounded to the room so that the clamps below always have an upper limit of at least zero.
    const QSize size = BoxSize(legend, device).boundedTo(room);
    QPoint corner = plot.bottomRight() - QPoint(size.width(), size.height());
    // Clear of the frame in the upper corners, where it meets the ticks.
    const int inset = legend.pad;
    if (graph.PageLegendCorner == LegendCorner::TopLeft) corner = plot.topLeft() + QPoint(inset, inset);
    if (graph.PageLegendCorner == LegendCorner::TopRight)
        corner = QPoint(plot.right() - inset - size.width(), plot.top() + inset);
    // A given position overrides the corner. It is in fractions of the area, so 0.5, 0.5 puts the
    // top-left corner at the area's centre.
    if (legendAt) corner = QPoint(int(std::lround(legendAt->x() * area.width())), int(std::lround(legendAt->y() * area.height())));
    corner.setX(std::clamp(corner.x(), 0, room.width() - size.width()));
    corner.setY(std::clamp(corner.y(), 0, room.height() - size.height()));
    legend.box = QRect(corner, size);
    return legend;
}

}  // namespace torven::results
