#pragma once
// The design chart as graphs of the program's own kind, so that the graph
// painter draws them: per quantity (deflection, moment, shear, tieback force
// and closure with the factor) its value against the wall length, the limit
// as a horizontal line and the answer as a vertical one.
#include <memory>
#include <vector>

#include "frontend/design/LengthDesign.h"
#include "frontend/results/GraphRanges.h"
#include "frontend/results/TGraphPlot.h"

namespace torven::design {

struct DesignGraph {
    std::unique_ptr<results::TGraphPlot> graph;   // identifier: the file name without extension
    results::DataRanges ranges;
};

// The chosen design's graphs (the first design's when none passes);
// quantities without a value at any length are left out.
std::vector<DesignGraph> DesignGraphs(const DesignResult& result);

}  // namespace torven::design
