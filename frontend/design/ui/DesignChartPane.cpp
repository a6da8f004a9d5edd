/*
 * Keeps the design's graphs and passes each, clipped to its ranges by InRanges, to the
 * RangedGraphPane for drawing; with no graphs the pane shows the no-design message.
 */
#include "frontend/design/ui/DesignChartPane.h"

#include "frontend/results/TGraphPlot.h"

namespace torven::ui {

namespace {

const GraphPaneLook kLook{{320, 240}, {640, 480}, {440, 300}, 2, QPointF(0.55, 0.06)};

QString NoDesign() { return DesignChartPane::tr("The design chart appears here when a design has run."); }

}  // namespace

DesignChartPane::DesignChartPane(QWidget* parent) : RangedGraphPane(kLook, parent) { Draw({}, NoDesign()); }

void DesignChartPane::Show(std::vector<design::DesignGraph> graphs) {
    // Stored before drawing, so GraphCount tells how many graphs were last shown.
    graphs_ = std::move(graphs);
    std::vector<results::RangedGraph> drawn;
    for (const design::DesignGraph& graph : graphs_) drawn.push_back(InRanges(*graph.graph, graph.ranges));
    Draw(std::move(drawn), NoDesign());
}

}  // namespace torven::ui
