/*
 * Paints the side view with a QPainter, turning model depths and widths into pixels through a
 * SideViewMapping. PaintSideView fills the background and stops on an empty mapping. Otherwise it
 * draws the layers with the ground surface, the wall, the ground line over the left half and the
 * excavation line over the right half. Then, with a two-pixel pen, it draws the restraint arrows,
 * the curve-set markers and the top-view inset. The helpers share only the painter: the caller
 * sets its pen colour, and helpers that change the brush save and restore it.
 */
#include "frontend/scene/paint/SideViewPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <cmath>
#include <numbers>

namespace torven::results::ui {

namespace {
constexpr int kGroundTicks = 5;

// Copies the current pen and changes only its width, so the line colour set by PaintSideView
// stays.
void SetPenWidth(QPainter& painter, int width) {
    QPen pen = painter.pen();
    pen.setWidth(width);
    painter.setPen(pen);
}

// The backfill surface, rising with its slope or with ground ticks when flat.
void PaintGround(QPainter& p, const SideViewModel& m, const SideViewMapping& map) {
    const int w = map.Width();
    const int y0 = map.Y(m.y0);
    p.drawLine(0, y0, w / 2, y0);
    if (m.backfillSlope > 0) {
        // The rise is over a run of a quarter width: with w = 400 and a 30 degree slope, rise =
        // 100 * tan 30° ≈ 57.7 px.
        const double rise = (w / 4.0) * std::tan(m.backfillSlope * std::numbers::pi / 180);
        // Goes leftwards from the middle to w/4, and upwards on screen, since pixel y grows
        // downwards.
        p.drawLine(w / 2, y0, w / 4, static_cast<int>(std::lround(y0 - rise)));
    } else {
        // Five short diagonal ticks at x = 120, 140, …, 200, each 15 px across and 5 px deep,
        // whatever the control's width.
        for (int k = 1; k <= kGroundTicks; ++k) p.drawLine(20 * k + 100, y0, 20 * k + 115, y0 + 5);
    }
}

void PaintLayers(QPainter& p, const SideViewModel& m, const SideViewMapping& map) {
    const int w = map.Width();
    const int lineHeight = QFontMetrics(p.font()).height();
    for (std::size_t i = 0; i < m.layers.size(); ++i) {
        const SideViewLayer& layer = m.layers[i];
        // The ground is drawn only on the first pass, so a model with no layers gets no slope or
        // ticks from here.
        if (i == 0) PaintGround(p, m, map);
        const int bottom = map.Y(layer.bottom);
        // The layer bottom spans the full width when acrossExcavation is set, otherwise only the
        // left half.
        p.drawLine(0, bottom, layer.acrossExcavation ? w : w / 2, bottom);
        const int top = map.Y(layer.top);
        // drawText takes a baseline, so the name and parameters sit one and two text lines below
        // the layer top, at the left edge.
        p.drawText(QPoint(2, top + lineHeight), QString::fromStdString(layer.name));
        p.drawText(QPoint(2, top + 2 * lineHeight), QString::fromStdString(layer.parameters));
    }
}

void PaintWall(QPainter& p, const SideViewModel& m, const SideViewMapping& map, const QColor& colour) {
    if (!m.hasWall) return;
    // x1 is kept at least one pixel right of x0, so a wall thinner than a pixel still shows.
    const int x0 = map.X(-m.thickness / 2), x1 = std::max(map.X(m.thickness / 2), x0 + 1);
    const int top = map.Y(m.y0), bottom = map.Y(m.y0 + m.wallLength);
    const QPolygon outline({QPoint(x0, top), QPoint(x1, top), QPoint(x1, bottom), QPoint(x0, bottom)});
    // save/restore keeps the wall's brush and pen colour from reaching the lines drawn later.
    p.save();
    p.setBrush(colour);
    p.setPen(colour);
    p.drawPolygon(outline);
    p.restore();
}

void PaintRestraints(QPainter& p, const SideViewModel& m, const SideViewMapping& map) {
    const int w = map.Width();
    const int tip = static_cast<int>(std::lround(0.52 * w)), head = static_cast<int>(std::lround(0.01 * w));
    for (double depth : m.restraints) {
        const int y = map.Y(depth);
        p.drawLine(w / 2, y, tip, y);
        p.drawLine(tip, y, tip - head, y - head);
        p.drawLine(tip, y, tip - head, y + head);
    }
}

void PaintCurveSets(QPainter& p, const SideViewModel& m, const SideViewMapping& map) {
    const double w = map.Width();
    // Turns fractions of the width into rounded pixels: at w = 600, px(0.45) is 270.
    const auto px = [w](double f) { return static_cast<int>(std::lround(f * w)); };
    for (double depth : m.curveSets) {
        const int y = map.Y(depth);
        // Each curve set is a dash just left of the middle, a gap, and then a leftward arrow from
        // 0.43 w to 0.38 w.
        p.drawLine(px(0.5), y, px(0.45), y);
        p.drawLine(px(0.43), y, px(0.38), y);
        p.drawLine(px(0.38), y, px(0.40), y - px(0.01));
        p.drawLine(px(0.38), y, px(0.40), y + px(0.01));
    }
}

// Five wall units seen from above, in the top right corner at the model's
// scale (smaller when they would not fit a third of the width).
void PaintTopView(QPainter& p, const SideViewModel& m, const SideViewMapping& map) {
    // The negated test also skips the inset when either width is NaN.
    if (!(m.widthActive > 0 && m.widthPY > 0)) return;
    // There are five circles of radius widthPY, spaced 2 widthActive apart. Their centres run from
    // widthPY to widthPY + 8 widthActive, so the row spans 8 widthActive + 2 widthPY.
    const double span = 8 * m.widthActive + 2 * m.widthPY;
    // The model's own scale is used unless the row would exceed a third of the width: with a span
    // of 10 at width 600, the scale is capped at 20.
    const double scale = std::min(map.Length(1), map.Width() / 3.0 / span);
    const double radius = m.widthPY * scale;
    const double left = map.Width() - 10 - span * scale;
    const double centreY = 25 + radius;
    p.save();
    p.setBrush(Qt::white);
    for (int k = 0; k < 5; ++k) {
        const QPointF centre(left + (m.widthPY + 2 * m.widthActive * k) * scale, centreY);
        p.drawEllipse(centre, radius, radius);
    }
    p.restore();
    p.drawText(QPointF(left + m.widthPY * scale + 0.2 * radius, 5 + QFontMetrics(p.font()).ascent()), "top view");
    p.drawText(QPoint(map.Width() / 2, 5 + QFontMetrics(p.font()).ascent()), "side view");
}
}  // namespace

void PaintSideView(QPainter& p, const SideViewModel& m, const SideViewMapping& map, const SideViewColours& c) {
    p.fillRect(QRect(0, 0, map.Width(), map.Height()), c.background);
    // The background is filled before this test, so an empty mapping still clears the control.
    if (map.Empty()) return;
    p.setPen(c.lines);
    PaintLayers(p, m, map);
    PaintWall(p, m, map, c.wall);
    const int w = map.Width();
    // These lines come after the wall, so the wall's fill cannot cover them.
    p.drawLine(0, map.Y(m.y0), w / 2, map.Y(m.y0));
    p.drawLine(w / 2, map.Y(m.excavation), w, map.Y(m.excavation));
    SetPenWidth(p, 2);
    PaintRestraints(p, m, map);
    PaintCurveSets(p, m, map);
    PaintTopView(p, m, map);
    // Leaves the pen one pixel wide for whatever the painter draws next.
    SetPenWidth(p, 1);
}

}  // namespace torven::results::ui
