#pragma once
// The pictures of a study as graphs of the program's own kind, so that the
// graph painter draws them: a tornado of one-at-a-time swings, a histogram
// with its cumulative curve and the limit, and an output against the first
// parameter of a grid.
#include <memory>
#include <optional>
#include <vector>

#include "frontend/results/GraphRanges.h"
#include "frontend/results/TGraphPlot.h"
#include "frontend/study/ResultsTable.h"
#include "frontend/study/StudyFile.h"

namespace torven::study {

// A graph and the ranges it is drawn in: around its values rather than from
// zero, with room on the right for the legend that pictures carry at their
// lower right corner.
struct StudyPicture {
    std::unique_ptr<results::TGraphPlot> graph;
    results::DataRanges ranges;
};

// Each parameter a horizontal bar from its low run's output to its high
// run's, the largest swing on top, and a vertical line at the base run's.
std::optional<StudyPicture> TornadoGraph(const StudyDefinition& study, const ResultColumn& output);

// Counts in about sqrt(n) bins (5 to 50), the cumulative share drawn to the
// height of the tallest bar, and the limit as a vertical line.
std::optional<StudyPicture> HistogramGraph(const ResultColumn& output, std::optional<double> limit);

// The output against the grid's first parameter, one line for each set of
// values of the others. Each is none when the output has no values.
std::optional<StudyPicture> SweepGraph(const ResultsTable& table, const ResultColumn& output);

}  // namespace torven::study
