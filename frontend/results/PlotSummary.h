#pragma once
// The largest deflection, moment and shear of each analysis case, taken from
// the plot data file: full precision and any number of stations, where the
// report's fixed columns overflow.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/results/ResultGraphs.h"

namespace torven::results {

// In the units the result graphs use: depth in ft, moment in kip-in and shear
// in kips for English files; the file's own units otherwise.
struct StationExtreme {
    long double value = 0;   // signed
    long double depth = 0;
    int station = 0;
};

struct BlockExtremes {
    StationExtreme deflection;
    StationExtreme moment;
    StationExtreme shear;
    std::optional<StationExtreme> reaction;   // net soil reaction, when the file has it
};

struct PlotSummary {
    int unitCode = 0;   // 1 English, 2 SI, else consistent units
    // One entry per block read; empty for a block without stations.
    std::vector<std::optional<BlockExtremes>> blocks;
    bool complete = false;
    std::string error;   // the reader's message when not complete
};

// Stations 0 to N of each block: the fictitious station below the tip, and
// the copies that even out blocks of unequal length, are left out.
PlotSummary SummarisePlot(const TResultGraphs& graphs);
PlotSummary SummarisePlotFile(const std::filesystem::path& plot);

}  // namespace torven::results
