/*
 * Implements the graph canvas. paintEvent hands the graph and the current ranges_ to PlotPainter,
 * which draws the graph and returns the GraphLayout that all the mouse handling then reads. Mouse
 * moves turn pixels into values with ValueOf and emit them as a read-out. In a single-panel graph,
 * a left drag inside panel 0 is recorded in dragStart_/dragEnd_ and zooms in on release, and a
 * right click zooms out. Zooming changes only ranges_[0]; full_ is set once in the constructor.
 */
#include "frontend/results/ui/PlotCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "frontend/results/GraphZoom.h"
#include "frontend/results/TGraphPlot.h"
#include "frontend/results/paint/PlotPainter.h"
#include "frontend/results/ui/PlotLegendBox.h"

namespace torven::results {

TPlotCanvas::TPlotCanvas(TGraphPlot& graph, const PanelRanges& fullRanges, QWidget* parent)
    : QWidget(parent), graph_(graph), full_(fullRanges), ranges_(fullRanges), legend_(new TPlotLegendBox(this)) {
    setObjectName("canvas");
    setMouseTracking(true);
    // Tells Qt that paintEvent covers every pixel, so no background is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
}

void TPlotCanvas::LayOut() { layout_ = PlotPainter(graph_, ranges_).LayOut(*this, size(), PlotOutput::Screen); }

void TPlotCanvas::LayOutAfresh() {
    LayOut();
    // The +1 puts the legend's last pixel on the plot's inclusive right and bottom edges: with
    // right 500 and width 100, x is 401, so the legend covers pixels 401 to 500.
    legend_->move(layout_.plot.right - legend_->width() + 1, layout_.plot.bottom - legend_->height() + 1);
    legend_->KeepInside();
    update();
}

QPointF TPlotCanvas::LegendFraction() const {
    // Guards against a zero-sized canvas; a legend at x 320 on a 640-wide canvas gives 0.5.
    return {width() > 0 ? double(legend_->x()) / width() : 0.0, height() > 0 ? double(legend_->y()) / height() : 0.0};
}

void TPlotCanvas::resizeEvent(QResizeEvent*) {
    // The legend follows the plot's corner until the user puts it elsewhere.
    if (!legend_->Moved()) {
        LayOutAfresh();
        return;
    }
    // A legend the user has moved keeps its place and is only pulled back inside the new size.
    LayOut();
    legend_->KeepInside();
}

void TPlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The layout is stored on every paint, so the mouse handlers always use the geometry that was
    // just drawn.
    layout_ = PlotPainter(graph_, ranges_).Paint(painter, rect(), {});
    if (dragStart_) {
        // The zoom rectangle, drawn inverted so it shows on lines and grid alike.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(*dragStart_, dragEnd_).normalized());
    }
}

QPoint TPlotCanvas::ClampTo(const PixelRect& panel, QPoint pixel) const {
    // Pins a pixel to the panel's inclusive edges; std::clamp needs left <= right and top <=
    // bottom.
    return {std::clamp(pixel.x(), panel.left, panel.right), std::clamp(pixel.y(), panel.top, panel.bottom)};
}

bool TPlotCanvas::Zoomable(QPoint pixel) const {
    // Zooming only works on a paintable single-panel graph and only inside panel 0.
    return layout_.paintable && !graph_.ShowThree && RectOf(layout_.panels[0]).contains(pixel);
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!layout_.paintable) return;
    const QPoint pixel = event->position().toPoint();
    const int panels = graph_.ShowThree ? 3 : 1;
    // Takes the last panel that contains the pixel; outside every panel it falls back to panel 0,
    // and the clamp below reads out that panel's edge value.
    int panel = 0;
    for (int p = 0; p < panels; ++p)
        if (RectOf(layout_.panels[p]).contains(pixel)) panel = p;
    const PlotValue value =
        ValueOf(ClampTo(layout_.panels[panel], pixel), ranges_[panel], layout_.panels[panel], graph_.XOnTop);
    emit readOut(value.x, value.y);
    if (dragStart_) {
        // The rectangle's moving corner is kept inside panel 0, so the rectangle never leaves the
        // plot.
        dragEnd_ = ClampTo(layout_.panels[0], pixel);
        update();
    }
}

void TPlotCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint pixel = event->position().toPoint();
    if (!Zoomable(pixel)) return;
    if (event->button() == Qt::LeftButton) {
        dragStart_ = pixel;
        dragEnd_ = pixel;
    } else if (event->button() == Qt::RightButton) {
        ZoomOutAround(pixel);
    }
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragStart_ || event->button() != Qt::LeftButton) return;
    const QPoint start = *dragStart_;
    // Cleared before zooming, so the repaint draws no rectangle.
    dragStart_.reset();
    ZoomTo(start, ClampTo(layout_.panels[0], event->position().toPoint()));
    update();
}

void TPlotCanvas::ZoomTo(QPoint corner1, QPoint corner2) {
    // A click without a drag, or a drag that is only a line, spans no area and leaves the ranges
    // as they are.
    if (corner1.x() == corner2.x() || corner1.y() == corner2.y()) return;
    const PixelRect& panel = layout_.panels[0];
    // Both corners are turned into values with the current ranges, before those ranges are
    // replaced.
    const PlotValue a = ValueOf(corner1, ranges_[0], panel, graph_.XOnTop);
    const PlotValue b = ValueOf(corner2, ranges_[0], panel, graph_.XOnTop);
    ranges_[0].x = ZoomIn(full_[0].x, a.x, b.x);
    ranges_[0].y = ZoomIn(full_[0].y, a.y, b.y);
    update();
}

void TPlotCanvas::ZoomOutAround(QPoint pixel) {
    // The clicked value and the full ranges decide the wider ranges that replace the current ones.
    const PlotValue at = ValueOf(pixel, ranges_[0], layout_.panels[0], graph_.XOnTop);
    ranges_[0].x = ZoomOut(full_[0].x, ranges_[0].x, at.x);
    ranges_[0].y = ZoomOut(full_[0].y, ranges_[0].y, at.y);
    update();
}

}  // namespace torven::results
