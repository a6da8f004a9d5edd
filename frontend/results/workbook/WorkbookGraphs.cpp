/*
 * Turns the result window's graphs into plain data that a workbook sheet is written from, copying
 * each graph's texts and points so the sheet does not need the graph again.
 */
#include "frontend/results/workbook/WorkbookGraphs.h"

#include "frontend/results/ResultGraphs.h"
#include "frontend/results/UnitSymbols.h"

namespace torven::results {

std::vector<const TGraphPlot*> ExportableGraphs(const TResultGraphs& graphs) {
    // The pointers point into graphs, so they are valid only while graphs lives.
    return {&graphs.pltPY, &graphs.pltDef, &graphs.pltShear, &graphs.pltMom,
            &graphs.pltSoil, &graphs.pltLD, &graphs.PltCombine};
}

WorkbookGraph WorkbookGraphOf(const TGraphPlot& graph) {
    WorkbookGraph sheet;
    sheet.caption = graph.Caption;
    sheet.xTitle = AxisTitle(graph.XCaption, graph.XUnits, graph.Units());
    sheet.yTitle = AxisTitle(graph.YCaption, graph.YUnits, graph.Units());
    sheet.depthDown = graph.XOnTop;
    for (int i = 0; i < graph.LineCount(); ++i) {
        WorkbookLine line{graph.LegendName(i), {}};
        for (const TFloatPoint& point : graph.Line(i).Points)
            line.points.emplace_back(static_cast<double>(point.X), static_cast<double>(point.Y));
        sheet.lines.push_back(std::move(line));
    }
    return sheet;
}

}  // namespace torven::results
