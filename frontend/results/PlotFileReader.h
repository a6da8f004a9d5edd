#pragma once
// Reads the engine's plot data file (.tv5p) into the result graphs.
//
// The file is a stream of blank-separated numbers, one block per analysis
// case: earth-pressure rows, the unit code, the p-y curves, and the result
// rows per station. The first block's result header gives the number of
// blocks B; line s of each per-block graph is block s + 1. Depths, moments
// and shears of English files are converted to feet and kips; the lines of a
// list are evened out to a common point count by repeating their last point.
// Storage follows the counts in the file; a count larger than the words left
// fails at once.
//
// Typical use after a run (the main window):
//     const auto outcome = ReadPlotFile(graphs, plotPath, PlotContextOf(project));
//     PlotLoaded = outcome.complete;
//     if (!outcome.complete && report) show kPlotReadFailedMessage;
#include <filesystem>
#include <string>
#include <string_view>

#include "frontend/results/PlotFileContext.h"
#include "frontend/results/ResultGraphs.h"

namespace torven::data {
class TWordReader;
}

namespace torven::results {

// What the user is shown when a read after a run fails.
inline constexpr std::string_view kPlotReadFailedMessage = "An error occured in running the main program.";

struct PlotReadOutcome {
    bool complete = false;  // the whole file was read
    std::string error;      // the reader's message when not complete
};

// Clears the graphs and refills them from the file. A failure (file not
// readable, words run out, a word that is not a finite number or not an
// integer where one is expected, a negative count) ends the read at once;
// the graphs keep what was stored up to then. Never throws for bad content.
PlotReadOutcome ReadPlotFile(TResultGraphs& graphs, const std::filesystem::path& path,
                             const PlotFileContext& context = {});
// The same on a file's text (tests, fuzzing).
PlotReadOutcome ReadPlotText(TResultGraphs& graphs, std::string_view text, const PlotFileContext& context = {});

}  // namespace torven::results
