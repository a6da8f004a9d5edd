#pragma once
// The deflections the deformed wall is drawn from: those of the case on
// screen, never another stage's.
#include <vector>

namespace torven::results {

class TGraphPlot;

// The analysis case whose results belong with the data on screen.
struct ShownCase {
    int numStages = 1;
    int currentStage = 1;
    bool longTerm = false;         // the project runs a short-term and a long-term case
    bool longTermChosen = false;   // and the long-term one is asked for
};

// The deflection graph's line of that case: the current stage's in a staged
// project, the long-term line when chosen, else the first.
int DeflectionLineIndex(const ShownCase& shown);

// The x values (deflections) of that line of the deflection graph, node by
// node from the top; empty when the graph has no such line of two points
// (results of another stage count, or no run yet).
std::vector<long double> DeflectionLine(const TGraphPlot& pltDef, int line = 0);

}  // namespace torven::results
