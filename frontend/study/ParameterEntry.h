#pragma once
// One row of the desktop window's study table: every method's numbers for a
// parameter kept side by side, so that switching the method keeps what was
// typed, and the row as the study file's parameter and back.
#include <string>

#include "frontend/study/ParameterCatalog.h"
#include "frontend/study/StudyFile.h"

namespace torven::study {

struct ParameterEntry {
    std::string name;
    // The numbers are values, factors on the project's value or offsets from it.
    ValueSpec::Kind as = ValueSpec::Kind::Absolute;
    double from = 0, to = 0;   // grid: steps values from one end to the other
    int steps = 3;
    double low = 0, high = 0;   // one-at-a-time
    DistributionKind distribution = DistributionKind::Normal;
    double mean = 0, cov = 0.1;             // normal, lognormal
    double min = 0, mode = 0, max = 0;      // uniform, triangular
};

// The entry a ticked parameter starts with: its current value, 10 % either
// side of it, a coefficient of variation of 0.1.
ParameterEntry DefaultEntry(const ProjectParameter& parameter);

// The study file's parameter for method.
ParameterSpec SpecOf(const ParameterEntry& entry, Method method);

// The entry of a study file's parameter; StudyError for one the table cannot
// show: grid values not evenly spaced, values and factors mixed in one
// parameter, a normal spread about a mean of 0 (no coefficient of variation).
ParameterEntry EntryOf(const ParameterSpec& given, Method method);

}  // namespace torven::study
