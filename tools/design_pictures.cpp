#include "tools/design_pictures.h"

#include <QImage>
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
    if (!pages.empty() && !results::SavePdf(pages, kPixels, kPixelsPerInch, Name(folder / "design-chart", ".pdf"), &error)) {
        err << "torven-study: cannot write " << (folder / "design-chart.pdf").string() << ": " << error.toStdString() << "\n";
        return false;
    }
    return true;
}

}  // namespace torven::cli
