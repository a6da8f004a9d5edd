/*
 * Writes the design graphs as picture files and one combined chart. Each graph from DesignGraphs
 * is rendered to a PNG and written as an SVG under its identifier. All the rendered pictures are
 * then tiled into design-chart.png, and the graphs become the pages of design-chart.pdf. The first
 * file that fails stops the rest, with the reason on err.
 */
#include "tools/design_pictures.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include "frontend/design/DesignChart.h"
#include "frontend/results/paint/PlotPictures.h"
#include "frontend/results/paint/PlotRanges.h"

namespace torven::cli {

namespace {

namespace fs = std::filesystem;

// 1200 x 800 pixels at 150 pixels per inch: 8 by 5.3 inches.
const QSize kPixels(1200, 800);
constexpr int kPixelsPerInch = 150;
// The legend's top-left corner, in the room kept free above the values.
const QPointF kLegendAt(0.55, 0.06);

// concat appends the extension to the whole name instead of replacing one, so an identifier
// containing dots keeps them.
QString Name(const fs::path& base, const char* extension) {
    return QString::fromStdString(fs::path(base).concat(extension).string());
}

// Every quantity's picture on one, two a row, each at two thirds of its size.
QImage ChartPicture(const std::vector<QImage>& pictures) {
    // Each panel is 800 x 533 pixels; with 3 pictures, rows is 2 and the chart is 1600 x 1090 (two
    // panels of 533 plus two 12-pixel gaps).
    const QSize panel = kPixels * 2 / 3;
    constexpr int kColumns = 2;
    constexpr int kGap = 12;   // above each panel's title
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    QImage chart(panel.width() * kColumns, (panel.height() + kGap) * rows, QImage::Format_RGB32);
    // A chart that cannot be allocated comes back null, and WriteDesignChart reports it as a
    // failed write.
    if (chart.isNull()) return chart;
    chart.fill(Qt::white);
    QPainter painter(&chart);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        const int column = static_cast<int>(p) % kColumns, row = static_cast<int>(p) / kColumns;
        painter.drawImage(QRect(QPoint(column * panel.width(), row * (panel.height() + kGap) + kGap), panel),
                          pictures[p]);
    }
    return chart;
}

}  // namespace

bool WriteDesignChart(const design::DesignResult& result, const fs::path& folder, std::ostream& err) {
    const std::vector<design::DesignGraph> graphs = design::DesignGraphs(result);
    std::vector<const results::TGraphPlot*> pages;
    std::vector<QImage> pictures;
    for (const design::DesignGraph& drawn : graphs) {
        // The same ranges are given for all three panel slots.
        const results::PanelRanges ranges = {drawn.ranges, drawn.ranges, drawn.ranges};
        const fs::path base = folder / drawn.graph->Identifier();
        QString error;
        const QImage picture = results::RenderPicture(*drawn.graph, ranges, kPixels, kPixelsPerInch, kLegendAt);
        if (picture.isNull() || !results::SavePicture(picture, Name(base, ".png"), "png", &error) ||
            !results::SaveSvg(*drawn.graph, ranges, kPixels, kPixelsPerInch, Name(base, ".svg"), &error)) {
            err << "torven-study: cannot write " << base.string() << ".png/.svg: " << error.toStdString() << "\n";
            return false;
        }
        // Only graphs whose PNG and SVG were both written reach the combined chart and the PDF.
        pages.push_back(drawn.graph.get());
        pictures.push_back(picture);
    }
    QString error;
    // With no graphs, no combined picture or PDF is written, and true is still returned.
    const QImage chart = pictures.empty() ? QImage() : ChartPicture(pictures);
    if (!pictures.empty() && (chart.isNull() || !results::SavePicture(chart, Name(folder / "design-chart", ".png"), "png", &error))) {
        err << "torven-study: cannot write " << (folder / "design-chart.png").string() << ": " << error.toStdString() << "\n";
        return false;
    }
    if (!pages.empty() && !results::SavePdf(pages, kPixels, kPixelsPerInch, Name(folder / "design-chart", ".pdf"), &error)) {
        err << "torven-study: cannot write " << (folder / "design-chart.pdf").string() << ": " << error.toStdString() << "\n";
        return false;
    }
    return true;
}

}  // namespace torven::cli
