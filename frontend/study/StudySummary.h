#pragma once
// summary.json of a study from its results.csv: per output column the
// spread of its values, per limit the probability of exceeding it, and for
// one-at-a-time studies the parameters ranked by swing.
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "frontend/study/ResultsTable.h"
#include "frontend/study/StudyFile.h"

namespace torven::study {

struct Spread {
    std::size_t count = 0;
    double min = 0, max = 0, mean = 0, sd = 0;
    double p5 = 0, p50 = 0, p95 = 0;
};

// Percentiles interpolate linearly between the sorted values (Hyndman and
// Fan's definition 7, as spreadsheets compute PERCENTILE); sd divides by n - 1.
Spread SpreadOf(std::vector<double> values);

struct Exceedance {
    std::size_t exceeding = 0;
    std::size_t count = 0;
    double probability = 0;
    double low = 0, high = 0;   // 95 % Wilson score interval (Wilson 1927)
};
// Values whose magnitude is greater than the limit.
Exceedance ExceedanceOf(const std::vector<double>& values, double limit);

// For one-at-a-time: each parameter's output at its low and high run and
// the swing between them, largest swing first; a parameter whose low or high
// run gave no value comes last without a swing.
struct Swing {
    std::string parameter;
    std::optional<double> low, high;
    std::optional<double> swing;
};
std::vector<Swing> SwingsOf(const StudyDefinition& study, const ResultColumn& column);

// The JSON text (ends with a newline). Throws StudyError when the results
// cannot be read.
// Outputs carry the units of unitSystem (see ReadResults).
std::string SummaryText(const StudyDefinition& study, std::istream& results, int unitSystem = 0);

}  // namespace torven::study
