/*
 * Draws named explanatory sketches into pixmaps. HelpPicture looks the name up in a table of
 * drawing functions, fills a white kWidth by kHeight pixmap and hands an antialiased painter to
 * the matching function. Unknown names give a null pixmap. The sketches share Arrow, Hatch and
 * WallAndGround and draw in that pixmap's pixel coordinates, so their constants fit the 260 by 180
 * size.
 */
#include "frontend/tables/ui/HelpPictures.h"

#include <functional>
#include <map>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace torven::ui {

namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 180;

const QColor kSoil(200, 170, 120);
const QColor kWater(90, 140, 220);
const QColor kWall(90, 90, 90);
const QColor kLoad(200, 40, 40);

// The head sits at to: both 7-pixel wings start at to and run back toward from, turned 25 degrees
// either way, so they open along the shaft in any direction.
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QLineF line(to, from);
    QLineF wing = line;
    wing.setLength(7);
    wing.setAngle(line.angle() + 25);
    p.drawLine(wing);
    wing.setAngle(line.angle() - 25);
    p.drawLine(wing);
}

// Ticks start every 8 pixels from x1 and slant 5 right and 5 down, so the last can pass x2; with
// x1 10 and x2 20 the ticks start at 10 and 18 and end at 15 and 23.
void Hatch(QPainter& p, qreal x1, qreal x2, qreal y) {
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    for (qreal x = x1; x < x2; x += 8) p.drawLine(QPointF(x, y), QPointF(x + 5, y + 5));
}

// Wall with backfill on the left and the excavation on the right.
void WallAndGround(QPainter& p, qreal wallX, qreal top, qreal excavation, qreal tip) {
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil.lighter(130));
    // Both fills reach 10 pixels below the tip, so the wall ends inside soil; the right side is
    // filled only from the excavation level down.
    p.drawRect(QRectF(10, top, wallX - 10, tip - top + 10));
    p.drawRect(QRectF(wallX, excavation, kWidth - 10 - wallX, tip - excavation + 10));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSoil.darker(150), 1));
    Hatch(p, 10, wallX, top);
    Hatch(p, wallX, kWidth - 10, excavation);
    p.setPen(QPen(kWall, 5));
    p.drawLine(QPointF(wallX, top - 8), QPointF(wallX, tip));
}

void EarthPressure(QPainter& p) {
    const qreal wallX = 120, top = 30, exc = 100, tip = 160;
    WallAndGround(p, wallX, top, exc, tip);
    p.setPen(QPen(kLoad, 1.5));
    p.setBrush(QColor(255, 200, 200, 120));
    QPolygonF triangle;
    triangle << QPointF(wallX - 3, top) << QPointF(wallX - 3, exc) << QPointF(wallX - 63, exc)
             << QPointF(wallX - 63, tip) << QPointF(wallX - 3, tip);
    p.drawPolygon(triangle);
    for (qreal y = top + 15; y <= tip; y += 15) {
        // Arrow length grows with depth to 60 at the excavation level and stays 60 below it; at y
        // 45 it is 60*15/70, about 12.9.
        const qreal length = y < exc ? 60 * (y - top) / (exc - top) : 60;
        if (length > 8) Arrow(p, QPointF(wallX - 3 - length, y), QPointF(wallX - 4, y));
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(wallX + 10, top + 20), QStringLiteral("depth from top"));
    p.drawText(QPointF(14, tip + 15), QStringLiteral("distributed load"));
}

void Tieback(QPainter& p) {
    const qreal wallX = 150, top = 30, exc = 110, tip = 165;
    WallAndGround(p, wallX, top, exc, tip);
    const QPointF head(wallX, top + 25);
    // fromPolar counts degrees counterclockwise and screen y points down, so 200 degrees runs left
    // and slightly down into the backfill, ending near (37, 96) from a head at (150, 55).
    const QLineF anchor = QLineF::fromPolar(120, 180 + 20).translated(head);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(head, anchor.p2());
    // The bond starts 55% along the tendon at the same angle, so it ends about 0.55*120+50 = 116
    // pixels from the head, within the 120-pixel tendon.
    const QLineF bond = QLineF::fromPolar(50, 180 + 20).translated(QLineF(head, anchor.p2()).pointAt(0.55));
    p.setPen(QPen(QColor(120, 120, 120), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(bond);
    p.setPen(Qt::black);
    p.drawText(QPointF(wallX - 100, top + 22), QStringLiteral("unbonded length"));
    p.drawText(QPointF(wallX + 12, top + 30), QStringLiteral("angle"));
    p.drawText(QPointF(12, tip + 13), QStringLiteral("anchor spacing along the wall"));
}

void WallConfiguration(QPainter& p) {
    const qreal wallX = 130, top = 30, exc = 95, tip = 165;
    WallAndGround(p, wallX, top, exc, tip);
    p.setPen(QPen(kWater, 1.5, Qt::DashLine));
    p.drawLine(QPointF(14, top + 30), QPointF(wallX - 4, top + 30));
    p.drawLine(QPointF(wallX + 4, exc + 25), QPointF(kWidth - 14, exc + 25));
    p.setPen(Qt::black);
    Arrow(p, QPointF(wallX + 20, exc), QPointF(wallX + 20, top));
    // Two arrows over the same span in opposite directions form one dimension line with heads at
    // the top and the excavation level.
    Arrow(p, QPointF(wallX + 20, top), QPointF(wallX + 20, exc));
    p.drawText(QPointF(wallX + 26, (top + exc) / 2), QStringLiteral("H"));
    p.drawText(QPointF(20, top + 26), QStringLiteral("DWb"));
    p.drawText(QPointF(wallX + 40, exc + 21), QStringLiteral("DWe"));
    // Plan of the wall units: Wa centre to centre, Wp each.
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(40 + 35 * i, 12), 6, 6);
    p.drawText(QPointF(150, 16), QStringLiteral("Wa, Wp (plan)"));
}

void Slope(QPainter& p) {
    const qreal wallX = 90, top = 80, tip = 165;
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil.lighter(130));
    QPolygonF backfill;
    backfill << QPointF(wallX, top) << QPointF(kWidth - 10, top - 45) << QPointF(kWidth - 10, tip)
             << QPointF(wallX, tip);
    p.drawPolygon(backfill);
    p.setPen(QPen(kWall, 5));
    p.drawLine(QPointF(wallX, top - 8), QPointF(wallX, tip));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(wallX, top), QPointF(kWidth - 10, top));
    p.setPen(Qt::black);
    p.drawText(QPointF(wallX + 80, top - 6), QStringLiteral("Beta"));
    p.setPen(QPen(kLoad, 1.5));
    for (qreal x = wallX + 20; x < kWidth - 20; x += 25) {
        // y follows the sloped surface from top at the wall to 45 pixels higher at the right edge,
        // so each arrow stops 2 pixels above it; x 110 gives y = 80 - 45*20/160, about 74.4.
        const qreal y = top - 45 * (x - wallX) / (kWidth - 10 - wallX);
        Arrow(p, QPointF(x, y - 25), QPointF(x, y - 2));
    }
}

void Spring(QPainter& p) {
    const qreal wallX = 150, top = 20, tip = 165;
    p.setPen(QPen(kWall, 5));
    p.drawLine(QPointF(wallX, top), QPointF(wallX, tip));
    p.setPen(QPen(Qt::black, 1.5));
    for (const qreal y : {50.0, 120.0}) {
        QPainterPath zigzag(QPointF(wallX - 3, y));
        // Eight points 9 pixels apart alternate 7 pixels above and below the axis, from 12 to 75
        // pixels left of the wall.
        for (int i = 0; i < 8; ++i) zigzag.lineTo(wallX - 12 - 9 * i, y + (i % 2 == 0 ? -7 : 7));
        zigzag.lineTo(wallX - 90, y);
        p.drawPath(zigzag);
        p.drawLine(QPointF(wallX - 90, y - 12), QPointF(wallX - 90, y + 12));
    }
    // Qt arc angles are in sixteenths of a degree; 300 degrees from 30 leaves the symbol open on
    // its right.
    p.drawArc(QRectF(wallX + 8, 75, 30, 30), 30 * 16, 300 * 16);
    p.drawText(QPointF(wallX + 44, 95), QStringLiteral("rotational"));
    p.drawText(QPointF(20, 30), QStringLiteral("lateral spring"));
}

void ConcentratedLoad(QPainter& p) {
    const qreal wallX = 130, top = 20, tip = 165;
    p.setPen(QPen(kWall, 5));
    p.drawLine(QPointF(wallX, top), QPointF(wallX, tip));
    p.setPen(QPen(kLoad, 2));
    Arrow(p, QPointF(wallX - 70, top + 10), QPointF(wallX - 4, top + 10));
    Arrow(p, QPointF(wallX, top - 15), QPointF(wallX, top - 2));
    p.drawArc(QRectF(wallX + 10, top + 40, 40, 40), 90 * 16, 270 * 16);
    p.setPen(Qt::black);
    p.drawText(QPointF(12, top + 30), QStringLiteral("lateral load"));
    p.drawText(QPointF(wallX + 10, top + 5), QStringLiteral("axial load"));
    p.drawText(QPointF(wallX + 55, top + 65), QStringLiteral("moment"));
}

void Surcharge(QPainter& p) {
    const qreal wallX = 60, top = 80, tip = 165;
    WallAndGround(p, wallX, top, top + 60, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil.lighter(130));
    // Refilling the excavation side up to top makes the ground level on both sides; starting 3
    // pixels right of the wall keeps the 5-pixel wall line visible.
    p.drawRect(QRectF(wallX + 3, top, kWidth - 13 - wallX, tip - top + 10));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSoil.darker(150), 1));
    Hatch(p, wallX + 3, kWidth - 10, top);
    p.setPen(QPen(kLoad, 1.5));
    // Five arrows, 15 pixels apart from 110 to 170 right of the wall, joined at their tails.
    for (qreal x = wallX + 110; x <= wallX + 170; x += 15) Arrow(p, QPointF(x, top - 30), QPointF(x, top - 2));
    p.drawLine(QPointF(wallX + 110, top - 30), QPointF(wallX + 170, top - 30));
    p.setPen(Qt::black);
    Arrow(p, QPointF(wallX + 3, top - 50), QPointF(wallX + 140, top - 50));
    p.drawText(QPointF(wallX + 50, top - 55), QStringLiteral("X"));
    p.drawText(QPointF(wallX + 128, top - 34), QStringLiteral("W"));
}

}  // namespace

QPixmap HelpPicture(std::string_view name) {
    // Built once on the first call; string_view keys compare by characters, so any view with the
    // same text finds its entry.
    static const std::map<std::string_view, std::function<void(QPainter&)>> sketches = {
        {kEarthPressureSketch, EarthPressure}, {kTiebackSketch, Tieback}, {kWallSketch, WallConfiguration},
        {kSlopeSketch, Slope},                 {kSpringSketch, Spring},   {kConcentratedLoadSketch, ConcentratedLoad},
        {kSurchargeSketch, Surcharge}};
    const auto found = sketches.find(name);
    if (found == sketches.end()) return {};
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    return pixmap;
}

}  // namespace torven::ui
