#pragma once
// The report's pictures, painted into a rectangle of any device (a PDF page,
// an SVG drawing): the result graphs by the graph windows' painter, the side
// view by the side view's painter, and pictures other commands left as SVG.
#include <QRect>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/scene/SideViewGeometry.h"

class QPainter;

namespace torven::results {
class TGraphPlot;
class TResultGraphs;
}

namespace torven::report {

struct ReportGraph {
    const results::TGraphPlot* graph;
    std::string caption;
    double heightPoints;   // on a page
};

// The graphs a report shows that have data, in its order: deflection,
// moment and shear side by side, net reaction, earth pressure (and by its
// sources), p-y curves.
std::vector<ReportGraph> ReportGraphs(const results::TResultGraphs& graphs);

// False when the graph's values cannot be scaled (nothing is painted).
bool PaintGraph(QPainter& painter, const QRect& area, const results::TGraphPlot& graph);

// To scale: one length unit is as long across as down. `dpi` is the
// device's, for the text size and the symbols' size.
void PaintStageSideView(QPainter& painter, const QRect& area, const results::SideViewModel& model, double dpi);

// "1 : 120": the drawing's scale on paper of that size and resolution.
std::string SideViewScale(const results::SideViewModel& model, QSize area, double dpi);

// False when the file cannot be read as SVG.
bool PaintSvgFile(QPainter& painter, const QRect& area, const std::filesystem::path& svg);

}  // namespace torven::report
