#include "frontend/results/paint/SoilPatterns.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace torven::results {

namespace {

constexpr int kTile = 16;  // tile edge at screen resolution

// Draws one tile of a pattern at `scale` times the screen size.
template <typename Draw>
QBrush Tile(double scale, Draw draw) {
    const int edge = std::max(kTile, int(std::lround(kTile * scale)));
    QImage tile(edge, edge, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(double(edge) / kTile, double(edge) / kTile);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::black);
    draw(painter);
    painter.end();
    return QBrush(tile);
}

// Clay: short horizontal dashes in staggered rows.
void Clay(QPainter& p) {
    p.drawLine(1, 3, 6, 3);
    p.drawLine(9, 7, 14, 7);
    p.drawLine(1, 11, 6, 11);
    p.drawLine(9, 15, 14, 15);
}

// Sand: scattered dots.
void Sand(QPainter& p) {
    const QPoint dots[] = {{2, 2}, {9, 4}, {5, 8}, {13, 9}, {1, 12}, {10, 14}, {14, 1}, {6, 14}};
    for (QPoint d : dots) p.drawRect(d.x(), d.y(), 1, 1);
}

// Silt: dots between short dashes.
void Silt(QPainter& p) {
    p.drawLine(1, 4, 5, 4);
    p.drawLine(9, 12, 13, 12);
    const QPoint dots[] = {{10, 3}, {13, 6}, {3, 10}, {6, 14}};
    for (QPoint d : dots) p.drawRect(d.x(), d.y(), 1, 1);
}

// Strong rock: courses of blocks.
void StrongRock(QPainter& p) {
    p.drawLine(0, 0, 15, 0);
    p.drawLine(0, 8, 15, 8);
    p.drawLine(4, 0, 4, 8);
    p.drawLine(12, 8, 12, 15);
}

// Weak rock: blocks broken by diagonal cracks.
void WeakRock(QPainter& p) {
    StrongRock(p);
    p.drawLine(7, 2, 10, 6);
    p.drawLine(1, 10, 4, 14);
}

// Further patterns: a chequer of small squares, and waves.
void Chequer(QPainter& p) {
    p.drawRect(2, 2, 3, 3);
    p.drawRect(10, 10, 3, 3);
}

void Waves(QPainter& p) {
    p.drawPolyline(QPolygon({{0, 6}, {4, 3}, {8, 6}, {12, 3}, {16, 6}}));
    p.drawPolyline(QPolygon({{0, 14}, {4, 11}, {8, 14}, {12, 11}, {16, 14}}));
}

}  // namespace

double SoilPatternScale(int ppi) { return std::max(1.0, ppi / 96.0); }

QBrush SoilBrush(int code, double scale) {
    switch (code) {
        case 1: return Tile(scale, Clay);
        case 2: return QBrush(Qt::black, Qt::FDiagPattern);
        case 3: return QBrush(Qt::black, Qt::CrossPattern);
        case 4: return QBrush(Qt::black, Qt::DiagCrossPattern);
        case 5: return QBrush(Qt::black, Qt::HorPattern);
        case 6: return QBrush(Qt::black, Qt::VerPattern);
        case 7: return Tile(scale, Sand);
        case 8: return Tile(scale, Silt);
        case 9: return Tile(scale, StrongRock);
        case 10: return Tile(scale, WeakRock);
        case 11: return Tile(scale, Chequer);
        case 12: return Tile(scale, Waves);
        default: return QBrush(Qt::NoBrush);
    }
}

}  // namespace torven::results
