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
// zero, with room for the legend in the corner the graph names.
struct StudyPicture {
    std::unique_ptr<results::TGraphPlot> graph;
    results::DataRanges ranges;
};

// Each parameter a row named on the axis with its low and high value: a bar
// from the base run's output to its low run's and one to its high run's, in
// two colours, the largest swing on top, and a line at the base run's output.
std::optional<StudyPicture> TornadoGraph(const StudyDefinition& study, const ResultsTable& table,
                                         const ResultColumn& output);

// Counts in about sqrt(n) bins (5 to 50), the cumulative share of analyses
// on its own axis (0 to 100 %) on the right, and the limit (at its sign of
// the values) labelled with the share of analyses exceeding it.
std::optional<StudyPicture> HistogramGraph(const ResultColumn& output, std::optional<double> limit);

// The output against the grid's first parameter, one line for each set of
// values of the others, and the limit as a level on the side of the values.
// Each is none when the output has no values.
std::optional<StudyPicture> SweepGraph(const ResultsTable& table, const ResultColumn& output,
                                       std::optional<double> limit = std::nullopt);

// The limit the study sets on an output ("max_deflection"), if any.
std::optional<double> LimitOf(const StudyDefinition& study, const std::string& output);

// The study's picture of one output by its method: a tornado for
// one-at-a-time, the output against the first parameter for grids, else a
// histogram; none when there is nothing to draw.
std::optional<StudyPicture> AnswerGraph(const StudyDefinition& study, const ResultsTable& table,
                                        const ResultColumn& output);

// Values of 10 000 and more are shown in thousands, millions, ...: the axis
// title names the factor with the unit ("1000 lbs"), as tick labels would
// otherwise be written with exponents.
struct AxisScale {
    double factor = 1;
    std::string name;   // "1000", "10^6"; empty for 1
};
AxisScale ScaleFor(double largestMagnitude);

}  // namespace torven::study
