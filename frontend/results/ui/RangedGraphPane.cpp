/*
 * Keeps the graphs given to Draw and repaints. paintEvent splits the pane into a grid of equal
 * panels, renders each graph into an image at least as large as the look's smallestDrawn, and
 * scales that image down into its panel. With no graphs, the absence text is drawn in their place.
 */
#include "frontend/results/ui/RangedGraphPane.h"

#include <QPainter>
#include <algorithm>

namespace torven::ui {

namespace {

// Fonts and lines of the panels as on a screen of this density.
constexpr int kPixelsPerInch = 96;

}  // namespace

RangedGraphPane::RangedGraphPane(GraphPaneLook look, QWidget* parent) : QWidget(parent), look_(std::move(look)) {
    setMinimumSize(look_.minimum);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void RangedGraphPane::Draw(std::vector<results::RangedGraph> graphs, const QString& absence) {
    graphs_ = std::move(graphs);
    absence_ = absence;
    update();
}

void RangedGraphPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (graphs_.empty()) {
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, absence_);
        return;
    }
    const int count = static_cast<int>(graphs_.size());
    // A single graph always fills the pane; with more, the look's column count applies, but never
    // fewer than one column.
    const int columns = count == 1 ? 1 : std::max(1, look_.columns);
    // This is rounded-up division, so 5 graphs in 2 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const QSize panel(width() / columns, height() / rows);
    if (panel.width() < 2 || panel.height() < 2) return;
    // For example, a 300x200 panel with smallestDrawn 600x300 gives max(1, 2, 1.5) = 2. The
    // picture is drawn at 600x400, keeping the panel's shape, and drawImage then shrinks it into
    // the panel.
    const double enlarged = std::max({1.0, double(look_.smallestDrawn.width()) / panel.width(),
                                      double(look_.smallestDrawn.height()) / panel.height()});
    const QSize drawn(int(panel.width() * enlarged), int(panel.height() * enlarged));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int g = 0; g < count; ++g) {
        const QImage picture =
            results::RenderPicture(*graphs_[g].graph, graphs_[g].ranges, drawn, kPixelsPerInch, look_.legendAt);
        const QRect place(QPoint((g % columns) * panel.width(), (g / columns) * panel.height()), panel);
        // A null picture leaves its panel blank.
        if (!picture.isNull()) painter.drawImage(place, picture);
    }
}

}  // namespace torven::ui
