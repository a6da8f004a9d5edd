/*
 * Picks the deflection graph line that matches the case on screen and copies out that line's x
 * values.
 */
#include "frontend/scene/SceneDeflections.h"

#include "frontend/results/TGraphPlot.h"

namespace torven::results {

int DeflectionLineIndex(const ShownCase& shown) {
    if (shown.numStages > 1) return shown.currentStage - 1;
    return shown.longTerm && shown.longTermChosen ? 1 : 0;
}

std::vector<long double> DeflectionLine(const TGraphPlot& pltDef, int line) {
    std::vector<long double> deflections;
    if (line < 0 || line >= pltDef.LineCount() || pltDef.Line(line).Count() < 2) return deflections;
    for (const TFloatPoint& point : pltDef.Line(line).Points) deflections.push_back(point.X);
    return deflections;
}

}  // namespace torven::results
