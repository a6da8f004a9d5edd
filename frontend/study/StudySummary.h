#pragma once
// summary.json of a study from its results.csv: per output column the
// spread of its values, per limit the probability of exceeding it, and for
// one-at-a-time studies the parameters ranked by swing.
#include <istream>
#include <string>
#include <vector>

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

// The JSON text (ends with a newline). Throws StudyError when the results
// cannot be read.
std::string SummaryText(const StudyDefinition& study, std::istream& results);

}  // namespace torven::study
