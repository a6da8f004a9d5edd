/*
 * Reads the deflections off the deflection graph's first main line, taking each point's x in
 * order; a line of fewer than two points yields none.
 */
#include "frontend/results/SceneDeflections.h"

#include "frontend/results/TGraphPlot.h"

namespace torven::results {

std::vector<long double> DeflectionLine(const TGraphPlot& pltDef) {
    std::vector<long double> deflections;
    if (pltDef.LineCount() < 1 || pltDef.Line(0).Count() < 2) return deflections;
    for (const TFloatPoint& point : pltDef.Line(0).Points) deflections.push_back(point.X);
    return deflections;
}

}  // namespace torven::results
