#pragma once
// The drawing area of a graph window: paints the graph in its current
// (possibly zoomed) ranges, carries the legend box, reads out the value under
// the mouse, zooms in on a dragged rectangle and out around a right click.
#include <QWidget>
#include <optional>

#include "frontend/results/GraphLayout.h"
#include "frontend/results/paint/PlotRanges.h"

namespace torven::results {

class TGraphPlot;
class TPlotLegendBox;

class TPlotCanvas : public QWidget {
    Q_OBJECT
public:
    TPlotCanvas(TGraphPlot& graph, const PanelRanges& fullRanges, QWidget* parent);

    const PanelRanges& Ranges() const { return ranges_; }
    const PanelRanges& FullRanges() const { return full_; }
    // The layout of the last paint or resize.
    const GraphLayout& Layout() const { return layout_; }
    TPlotLegendBox* LegendBox() const { return legend_; }

    // Zooms the single panel to the values between two pixels, or out around one.
    void ZoomTo(QPoint corner1, QPoint corner2);
    void ZoomOutAround(QPoint pixel);
    // The legend box's top-left corner as a fraction of the canvas, for printing.
    QPointF LegendFraction() const;
    void LayOut();
    // Lays out again and puts the legend at the plot's bottom-right corner.
    void LayOutAfresh();

signals:
    // The value under the mouse.
    void readOut(long double x, long double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint ClampTo(const PixelRect& panel, QPoint pixel) const;
    bool Zoomable(QPoint pixel) const;

    TGraphPlot& graph_;
    PanelRanges full_;
    PanelRanges ranges_;
    GraphLayout layout_;
    TPlotLegendBox* legend_;
    std::optional<QPoint> dragStart_;
    QPoint dragEnd_;
};

}  // namespace torven::results
