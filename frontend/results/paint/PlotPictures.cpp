/*
 * Renders a graph through PlotPainter into a bitmap, an SVG drawing or PDF pages, always as Bitmap
 * output with the legend drawn on the page. Each format is first produced whole in a memory
 * buffer, then handed in one call to WriteBytes, which passes the bytes to data::SaveOutputFile
 * and turns its FileError into the error text. The SVG and PDF painters live in inner blocks so
 * they finish their documents before the buffer is read.
 */
#include "frontend/results/paint/PlotPictures.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "frontend/project/TextFile.h"
#include "frontend/results/TGraphPlot.h"
#include "frontend/results/paint/PlotPainter.h"

namespace torven::results {

namespace {

// Converts pixels per inch into the dots per metre a QImage stores, e.g. 96 ppi gives 3779.5,
// rounded to 3780.
constexpr double kInchesPerMetre = 39.37007874015748;

PlotPaintOptions PageOptions(PlotOutput output, std::optional<QPointF> legendAt) {
    PlotPaintOptions options;
    options.output = output;
    // File outputs have no window legend box beside them, so every caller of this helper draws the
    // legend onto the page.
    options.legendOnPage = true;
    options.legendAt = legendAt;
    return options;
}

// Through the one writer of outputs: whole or not at all, and never through
// a link planted where the file is to go.
bool WriteBytes(const QByteArray& bytes, const QString& path, QString* error) {
    try {
        data::SaveOutputFile(path.toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
        return true;
    } catch (const data::FileError& failure) {
        // The error text is set only when a target was given; exceptions other than FileError are
        // not caught here.
        if (error) *error = QString::fromStdString(failure.what());
        return false;
    }
}

}  // namespace

QImage RenderPicture(const TGraphPlot& graph, const PanelRanges& ranges, QSize pixels, int ppi,
                     std::optional<QPointF> legendAt) {
    QImage picture(pixels, QImage::Format_RGB32);
    // A QPainter cannot paint on a null image, so it is returned unpainted for the caller to
    // check.
    if (picture.isNull()) return picture;
    const int dotsPerMetre = int(std::lround(ppi * kInchesPerMetre));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    // A new QImage's pixels are not initialised, so the white background must be filled before
    // painting.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PlotPainter(graph, ranges).Paint(painter, picture.rect(), PageOptions(PlotOutput::Bitmap, legendAt));
    return picture;
}

const char* PictureFormatFor(const QString& path) {
    // Any other ending, such as .jpg or none, gets "bmp".
    return path.endsWith(".png", Qt::CaseInsensitive) ? "png" : "bmp";
}

bool SavePicture(const QImage& picture, const QString& path, const char* format, QString* error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means a failed encode leaves any existing file at `path`
    // untouched.
    if (!picture.save(&buffer, format)) {
        if (error) *error = "The file " + path + " cannot be written: the picture cannot be encoded";
        return false;
    }
    return WriteBytes(buffer.data(), path, error);
}

QByteArray SvgDrawing(QSize pixels, int ppi, const QString& title,
                      const std::function<void(QPainter&, const QRect&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(pixels);
        svg.setViewBox(QRect(QPoint(0, 0), pixels));
        svg.setResolution(ppi);
        svg.setTitle(title);
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), pixels), Qt::white);
        paint(painter, QRect(QPoint(0, 0), pixels));
    }
    return buffer.data();
}

bool SaveSvg(const TGraphPlot& graph, const PanelRanges& ranges, QSize pixels, int ppi,
             const QString& path, QString* error) {
    const QByteArray svg =
        SvgDrawing(pixels, ppi, QString::fromStdString(graph.Caption), [&](QPainter& painter, const QRect& area) {
            PlotPainter(graph, ranges).Paint(painter, area, PageOptions(PlotOutput::Bitmap, {}));
        });
    return WriteBytes(svg, path, error);
}

bool SavePdf(const std::vector<RangedGraph>& pages, QSize pixels, int ppi, const QString& path, QString* error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(ppi);
        // The page size in inches is pixels over ppi, e.g. 2400 by 1800 at 300 ppi is 8 by 6
        // inches, so with zero margins the page spans exactly `pixels` device pixels.
        pdf.setPageSize(QPageSize(QSizeF(double(pixels.width()) / ppi, double(pixels.height()) / ppi), QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!pages.empty()) pdf.setTitle(QString::fromStdString(pages.front().graph->Caption));
        QPainter painter(&pdf);
        bool first = true;
        for (const RangedGraph& page : pages) {
            // The writer already holds one page when painting starts, so a new page is added only
            // before the second and later graphs.
            if (!first) pdf.newPage();
            first = false;
            PlotPainter(*page.graph, page.ranges)
                .Paint(painter, QRect(QPoint(0, 0), pixels), PageOptions(PlotOutput::Bitmap, {}));
        }
    }
    return WriteBytes(buffer.data(), path, error);
}

bool SavePdf(const std::vector<const TGraphPlot*>& graphs, QSize pixels, int ppi, const QString& path,
             QString* error) {
    std::vector<RangedGraph> pages;
    for (const TGraphPlot* graph : graphs) {
        // A graph with an axis that cannot be scaled is skipped, so the PDF can have fewer pages
        // than graphs.
        if (const auto ranges = FullRanges(*graph)) pages.push_back({graph, *ranges});
    }
    return SavePdf(pages, pixels, ppi, path, error);
}

}  // namespace torven::results
