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

QString Name(const fs::path& base, const char* extension) {
    return QString::fromStdString(fs::path(base).concat(extension).string());
}

// Every quantity on one picture, two panels a row, each drawn smaller.
QImage ChartPicture(const std::vector<design::DesignGraph>& graphs) {
    const QSize panel(800, 530);
    constexpr int kPanelPixelsPerInch = 100;
    constexpr int kColumns = 2;
    const int rows = (static_cast<int>(graphs.size()) + kColumns - 1) / kColumns;
    constexpr int kGap = 12;   // above each panel's title
    QImage chart(panel.width() * kColumns, (panel.height() + kGap) * rows, QImage::Format_RGB32);
    if (chart.isNull()) return chart;
    chart.fill(Qt::white);
    QPainter painter(&chart);
    for (std::size_t g = 0; g < graphs.size(); ++g) {
        const results::PanelRanges ranges = {graphs[g].ranges, graphs[g].ranges, graphs[g].ranges};
        const QImage one = results::RenderPicture(*graphs[g].graph, ranges, panel, kPanelPixelsPerInch, kLegendAt);
        if (one.isNull()) return {};
        const int column = static_cast<int>(g) % kColumns, row = static_cast<int>(g) / kColumns;
        painter.drawImage(column * panel.width(), row * (panel.height() + kGap) + kGap, one);
    }
    return chart;
}

}  // namespace

bool WriteDesignChart(const design::DesignResult& result, const fs::path& folder, std::ostream& err) {
    const std::vector<design::DesignGraph> graphs = design::DesignGraphs(result);
    std::vector<const results::TGraphPlot*> pages;
    for (const design::DesignGraph& drawn : graphs) {
        const results::PanelRanges ranges = {drawn.ranges, drawn.ranges, drawn.ranges};
        const fs::path base = folder / drawn.graph->Identifier();
        QString error;
        const QImage picture = results::RenderPicture(*drawn.graph, ranges, kPixels, kPixelsPerInch, kLegendAt);
        if (picture.isNull() || !results::SavePicture(picture, Name(base, ".png"), "png", &error) ||
            !results::SaveSvg(*drawn.graph, ranges, kPixels, kPixelsPerInch, Name(base, ".svg"), &error)) {
            err << "torven-study: cannot write " << base.string() << ".png/.svg: " << error.toStdString() << "\n";
            return false;
        }
        pages.push_back(drawn.graph.get());
    }
    QString error;
    const QImage chart = graphs.empty() ? QImage() : ChartPicture(graphs);
    if (!graphs.empty() && (chart.isNull() || !results::SavePicture(chart, Name(folder / "design-chart", ".png"), "png", &error))) {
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
