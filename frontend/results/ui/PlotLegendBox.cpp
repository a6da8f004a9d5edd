/*
 * Draws legend entries as rows of coloured text in a white box with a black border, and lets the
 * left button drag the box while it is clamped inside its parent. SetEntries replaces the entries,
 * font and size, then clamps again. A double click maps its height in the box to a row and emits
 * entryDoubleClicked with that row.
 */
#include "frontend/results/ui/PlotLegendBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace torven::results {

TPlotLegendBox::TPlotLegendBox(QWidget* parent) : QWidget(parent) {
    setObjectName("legend");
    setCursor(Qt::SizeAllCursor);
}

void TPlotLegendBox::SetEntries(const std::vector<Entry>& entries, int fontPixels, QSize size) {
    entries_ = entries;
    // A font of at least one pixel keeps EntryHeight above zero, and mouseDoubleClickEvent divides
    // by it.
    fontPixels_ = std::max(1, fontPixels);
    resize(size);
    KeepInside();
    update();
}

// For example, an 11 px font gives rows of 11 * 3 / 2 = 16 px in integer arithmetic.
int TPlotLegendBox::EntryHeight() const { return std::max(1, fontPixels_ * 3 / 2); }

void TPlotLegendBox::KeepInside() {
    if (!parentWidget()) return;
    const QRect area = parentWidget()->rect();
    // The upper bound is never below zero, because std::clamp needs lo <= hi; a box larger than
    // its parent is pinned at 0.
    move(std::clamp(x(), 0, std::max(0, area.width() - width())),
         std::clamp(y(), 0, std::max(0, area.height() - height())));
}

void TPlotLegendBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont font("Times New Roman");
    font.setPixelSize(fontPixels_);
    painter.setFont(font);
    const int height = EntryHeight();
    for (int i = 0; i < EntryCount(); ++i) {
        painter.setPen(entries_[i].colour);
        painter.drawText(QRect(3, 1 + i * height, width() - 4, height), Qt::AlignLeft | Qt::AlignVCenter,
                         entries_[i].text);
    }
}

void TPlotLegendBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    grab_ = event->position().toPoint();
}

void TPlotLegendBox::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // grab_ is the press point in box coordinates, so the point that was grabbed stays under the
    // cursor.
    move(pos() + event->position().toPoint() - grab_);
    KeepInside();
    moved_ = true;
}

void TPlotLegendBox::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void TPlotLegendBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Rows start at y = 1 as in paintEvent; with 16 px rows, a click at y = 20 gives (20 - 1) / 16
    // = row 1.
    const int index = (event->position().toPoint().y() - 1) / EntryHeight();
    if (index >= 0 && index < EntryCount()) emit entryDoubleClicked(index);
}

}  // namespace torven::results
