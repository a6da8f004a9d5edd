#include "frontend/report/paint/ReportPictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "frontend/data/FileUnits.h"
#include "frontend/data/GeneralFormat.h"
#include "frontend/results/ResultGraphs.h"
#include "frontend/results/paint/PlotPainter.h"
#include "frontend/results/paint/PlotRanges.h"
#include "frontend/scene/paint/SideViewPainter.h"

namespace torven::report {

namespace {

// The side view's painter draws in screen pixels (its symbols and ground
// ticks are a few pixels long); on paper it draws at this many per inch,
// scaled up to the device.
constexpr double kSideViewPixelsPerInch = 96;
constexpr double kSideViewFontPixels = 11;
constexpr double kMillimetresPerInch = 25.4;

}  // namespace

std::vector<ReportGraph> ReportGraphs(const results::TResultGraphs& g) {
    const ReportGraph all[] = {
        {&g.pltDMS, "Deflection, bending moment and shear", 560},
        {&g.pltSoil, "Net soil reaction", 300},
        {&g.pltLD, "Earth pressure", 300},
        {&g.PltCombine, "Earth pressure by source", 300},
        {&g.pltPY, "p-y curves", 300},
    };
    std::vector<ReportGraph> shown;
    for (const ReportGraph& graph : all)
        if (graph.graph->HasData()) shown.push_back(graph);
    return shown;
}

bool PaintGraph(QPainter& painter, const QRect& area, const results::TGraphPlot& graph) {
    const auto ranges = results::FullRanges(graph);
    if (!ranges) return false;
    results::PlotPaintOptions options;
    options.output = results::PlotOutput::Print;
    options.legendOnPage = true;
    results::PlotPainter(graph, *ranges).Paint(painter, area, options);
    return true;
}

namespace {

// The scales drawings are made at: these steps times a power of ten.
double StandardScale(double denominator) {
    const double decade = std::pow(10.0, std::floor(std::log10(denominator)));
    for (const double step : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.5, 10.0})
        if (step * decade >= denominator * (1 - 1e-9)) return step * decade;
    return 10 * decade;
}

struct SideViewFrame {
    results::SideViewMapping mapping;
    double scale = 0;   // paper length : true length, 1 : scale; 0 when nothing is drawn
};

// The side view in `width` x `height` screen pixels at the largest standard
// scale that fits it.
SideViewFrame FrameOf(const results::SideViewModel& model, int width, int height) {
    const results::WorldRect fitted = results::FitAspect(results::SideViewExtents(model), width, height);
    const results::SideViewMapping mapping(fitted, width, height);
    const double paperInchesPerUnit = mapping.Length(1) / kSideViewPixelsPerInch;
    if (mapping.Empty() || !(paperInchesPerUnit > 0)) return {mapping, 0};
    // The drawing's lengths are the data file's: inches, or metres in SI.
    const double unitInches = model.units == 2 ? data::kMillimetresPerMetre / kMillimetresPerInch : 1;
    const double fittedScale = unitInches / paperInchesPerUnit;
    const double scale = StandardScale(fittedScale);
    const double grow = scale / fittedScale;
    const results::WorldRect frame{fitted.xmin * grow, fitted.xmax * grow, fitted.ymin,
                                   fitted.ymin + (fitted.ymax - fitted.ymin) * grow};
    return {results::SideViewMapping(frame, width, height), scale};
}

}  // namespace

void PaintStageSideView(QPainter& painter, const QRect& area, const results::SideViewModel& model, double dpi) {
    const double scale = dpi / kSideViewPixelsPerInch;
    const int width = int(area.width() / scale), height = int(area.height() / scale);
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, width, height));
    QFont font("DejaVu Sans");
    font.setPixelSize(int(kSideViewFontPixels));
    painter.setFont(font);
    results::ui::PaintSideView(painter, model, FrameOf(model, width, height).mapping,
                               {Qt::white, QColor(90, 90, 90), Qt::black});
    painter.restore();
}

std::string SideViewScale(const results::SideViewModel& model, QSize area, double dpi) {
    const double scale = dpi / kSideViewPixelsPerInch;
    const SideViewFrame frame = FrameOf(model, int(area.width() / scale), int(area.height() / scale));
    if (frame.scale <= 0) return "";
    return "1 : " + data::FormatGeneral(frame.scale, 6);
}

bool PaintSvgFile(QPainter& painter, const QRect& area, const std::filesystem::path& svg) {
    QSvgRenderer renderer(QString::fromStdString(svg.string()));
    if (!renderer.isValid()) return false;
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty()) size = area.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.left() + (area.width() - size.width()) / 2, area.top(), size.width(), size.height());
    renderer.render(&painter, target);
    return true;
}

}  // namespace torven::report
