// Reading the plot data file of a 300-increment, five-stage run with 60 p-y
// curves per stage into the result graphs; the target is 5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/results/PlotFileReader.h"

namespace torven::results {
namespace {

// Laid out as the engine writes it: fixed-width scientific values.
std::string FiveStagePlotFile(int increments, int curves, int stages) {
    // Per stage: a row count and 51 pressure rows, then a "1 curves" header with a header line and
    // 33 points per curve, then a header with the stage count and increments + 2, followed by that
    // many result rows. For (300, 60, 5) that is 1 + 51 + 1 + 60 × 34 + 1 + 302 = 2396 lines a
    // stage, 11980 in all.
    std::string text;
    char line[128];
    for (int stage = 0; stage < stages; ++stage) {
        const int pressureRows = 51;
        text += std::to_string(pressureRows) + "\n";
        for (int i = 0; i < pressureRows; ++i) {
            std::snprintf(line, sizeof line, "  %10.3E  %10.3E  %10.3E  %10.3E\n", 36.0 * i, 0.4 * i, 0.3 * i, 0.1 * i);
            text += line;
        }
        text += "1 " + std::to_string(curves) + "\n";
        for (int c = 0; c < curves; ++c) {
            std::snprintf(line, sizeof line, " %10.2f %5d\n", 180.0 + 6 * c, 33);
            text += line;
            for (int k = 0; k < 33; ++k) {
                // k - 16 runs the 33 points from y = -0.16 to 0.16, symmetric about zero, and
                // scales p by the curve's number, c + 1.
                std::snprintf(line, sizeof line, " %.6E %.6E\n", 0.01 * (k - 16), 25.0 * (k - 16) * (c + 1));
                text += line;
            }
        }
        text += std::to_string(stages) + " " + std::to_string(increments + 2) + " 1\n";
        for (int i = 0; i < increments + 2; ++i) {
            std::snprintf(line, sizeof line, " %13.4E %13.4E %13.4E %13.4E %13.4E\n", 6.0 * i, 0.001 * i,
                          -50.0 * i, 3.0 * i, -0.2 * i);
            text += line;
        }
    }
    return text;
}

void BM_ReadFiveStagePlotFile(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("torven-plot-bench-" + std::to_string(::getpid()) + ".tv5p");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the timing loop reads it.
    std::ofstream(file, std::ios::binary) << FiveStagePlotFile(300, 60, 5);
    // Built once outside the loop; every iteration reads into this same object.
    TResultGraphs graphs;
    for (auto _ : state) {
        const PlotReadOutcome outcome = ReadPlotFile(graphs, file);
        if (!outcome.complete) state.SkipWithError(outcome.error.c_str());
        benchmark::DoNotOptimize(graphs.pltDef.PointCount());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_ReadFiveStagePlotFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torven::results
