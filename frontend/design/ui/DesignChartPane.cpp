#include "frontend/design/ui/DesignChartPane.h"

#include <QPainter>
#include <algorithm>

#include "frontend/results/TGraphPlot.h"
#include "frontend/results/paint/PlotPictures.h"

namespace torven::ui {

namespace {

constexpr int kColumns = 2;
// Fonts and lines of the panels as on a screen of this density.
constexpr int kPixelsPerInch = 96;
const QPointF kLegendAt(0.55, 0.06);
// Below this a panel is drawn at this size and shrunk to fit, so that its
// titles and labels are smaller rather than cut off.
const QSize kSmallestDrawn(440, 300);

}  // namespace

DesignChartPane::DesignChartPane(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void DesignChartPane::Show(std::vector<design::DesignGraph> graphs) {
    graphs_ = std::move(graphs);
    update();
}

void DesignChartPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (graphs_.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, tr("The design chart appears here when a design has run."));
        return;
    }
    const int count = static_cast<int>(graphs_.size());
    const int columns = count == 1 ? 1 : kColumns;
    const int rows = (count + columns - 1) / columns;
    const QSize panel(width() / columns, height() / rows);
    if (panel.width() < 2 || panel.height() < 2) return;
    const double enlarged = std::max({1.0, double(kSmallestDrawn.width()) / panel.width(),
                                      double(kSmallestDrawn.height()) / panel.height()});
    const QSize drawn(int(panel.width() * enlarged), int(panel.height() * enlarged));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int g = 0; g < count; ++g) {
        const results::PanelRanges ranges = {graphs_[g].ranges, graphs_[g].ranges, graphs_[g].ranges};
        const QImage picture = results::RenderPicture(*graphs_[g].graph, ranges, drawn, kPixelsPerInch, kLegendAt);
        const QRect place(QPoint((g % columns) * panel.width(), (g / columns) * panel.height()), panel);
        if (!picture.isNull()) painter.drawImage(place, picture);
    }
}

}  // namespace torven::ui
