#pragma once
// Which result graphs go into the workbook, and what of them it holds.
#include <vector>

#include "frontend/results/workbook/PlotWorkbook.h"

namespace torven::results {

class TGraphPlot;
class TResultGraphs;

// The graphs the export offers, in its order: p-y curves, deflection, shear,
// moment, net reaction, earth pressure, earth pressure combined.
std::vector<const TGraphPlot*> ExportableGraphs(const TResultGraphs& graphs);

// Caption, axis titles with the graph's unit symbols, the direction of the
// y axis, and every main line with its legend name and points.
WorkbookGraph WorkbookGraphOf(const TGraphPlot& graph);

}  // namespace torven::results
