#pragma once
// The deflections the deformed wall is drawn from.
#include <vector>

namespace torven::results {

class TGraphPlot;

// The x values (deflections) of the first line of the deflection graph, node
// by node from the top; empty while the graph has no line of two points.
std::vector<long double> DeflectionLine(const TGraphPlot& pltDef);

}  // namespace torven::results
