#pragma once
// A graph as a picture (BMP, PNG), an SVG drawing or PDF pages, drawn by the
// same painter as the windows. Files are written whole or not at all.
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "frontend/results/paint/PlotRanges.h"

class QPainter;

namespace torven::results {

class TGraphPlot;

// The graph on a white picture of `pixels` at `ppi` pixels per inch, the
// legend drawn onto it. A null image when the memory cannot be had.
QImage RenderPicture(const TGraphPlot& graph, const PanelRanges& ranges, QSize pixels, int ppi,
                     std::optional<QPointF> legendAt = std::nullopt);

// "png" when the name ends in .png (any case), else "bmp".
const char* PictureFormatFor(const QString& path);

// Writes through a temporary file that replaces `path` only when complete;
// false with `error` set otherwise.
bool SavePicture(const QImage& picture, const QString& path, const char* format, QString* error);

// An SVG drawing of `pixels` at `ppi`, titled, on white, painted by paint.
QByteArray SvgDrawing(QSize pixels, int ppi, const QString& title,
                      const std::function<void(QPainter&, const QRect&)>& paint);

// An SVG drawing of `pixels` at `ppi`.
bool SaveSvg(const TGraphPlot& graph, const PanelRanges& ranges, QSize pixels, int ppi,
             const QString& path, QString* error);

// One page of `pixels` at `ppi` per graph, each in the graph's full ranges:
// the same drawing as the picture, as vectors.
bool SavePdf(const std::vector<const TGraphPlot*>& graphs, QSize pixels, int ppi, const QString& path,
             QString* error);
// The same, each graph in the ranges given with it.
struct RangedGraph {
    const TGraphPlot* graph;
    PanelRanges ranges;
};
bool SavePdf(const std::vector<RangedGraph>& pages, QSize pixels, int ppi, const QString& path, QString* error);

}  // namespace torven::results
