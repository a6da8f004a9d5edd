#include "frontend/study/ui/StudyGraphView.h"

#include <QPainter>
#include <algorithm>

#include "frontend/results/paint/PlotPictures.h"

namespace torven::ui {

namespace {

// Fonts and lines as on a screen of this density.
constexpr int kPixelsPerInch = 96;
// Below this the graph is drawn at this size and shrunk to fit, so that its
// titles and labels are smaller rather than cut off.
const QSize kSmallestDrawn(520, 360);

}  // namespace

StudyGraphView::StudyGraphView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(280, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void StudyGraphView::Show(std::optional<study::StudyPicture> picture, const QString& absence) {
    picture_ = std::move(picture);
    absence_ = absence;
    update();
}

void StudyGraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_) {
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, absence_);
        return;
    }
    if (width() < 2 || height() < 2) return;
    const double enlarged = std::max({1.0, double(kSmallestDrawn.width()) / width(),
                                      double(kSmallestDrawn.height()) / height()});
    const QSize drawn(int(width() * enlarged), int(height() * enlarged));
    const results::PanelRanges ranges = {picture_->ranges, picture_->ranges, picture_->ranges};
    const QImage image = results::RenderPicture(*picture_->graph, ranges, drawn, kPixelsPerInch);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image.isNull()) painter.drawImage(rect(), image);
}

}  // namespace torven::ui
