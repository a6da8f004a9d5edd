#pragma once
// A length design from start to end: the lengths to try, every analysis
// they need handed to the runner in one call (so the runner can spread them
// over its workers), and per section (or for the project's own wall) the
// criteria at each length and the answer.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/design/DesignCriteria.h"
#include "frontend/design/DesignProject.h"
#include "frontend/design/LengthEvaluation.h"
#include "frontend/design/LengthRange.h"
#include "frontend/design/SectionTable.h"
#include "frontend/study/ResultRow.h"

namespace torven::design {

// Runs each data file text and gives back one row per text, in order; an
// analysis that crashes is a row that says so.
using AnalysisRunner = std::function<std::vector<study::AnalysisRow>(const std::vector<std::string>& texts)>;

struct SectionDesign {
    std::optional<Section> section;       // none: the project's own wall
    DesignCriteria criteria;              // with the section's capacities
    std::vector<LengthEvaluation> lengths;
    DesignAnswer answer;
    // The wall's weight per unit width at the answer: weight x length.
    std::optional<double> WallWeight() const;
};

struct DesignResult {
    DesignCriteria criteria;
    IncrementRange range;
    int unitSystem = 1;
    std::vector<SectionDesign> designs;
    std::optional<std::size_t> chosen;    // the lightest passing section, or the one design when it passes
    std::string weightUnit;
    std::vector<std::string> notes;       // the range, the curves used as given, criteria met again
    const SectionDesign* Chosen() const { return chosen ? &designs[*chosen] : nullptr; }
};

// The design's bad input is refused before anything runs: see
// CheckCriteria, RangeOfIncrements and ReadSectionTable.
DesignResult DesignLength(DesignProject& project, const DesignCriteria& criteria, const std::optional<SectionTable>& sections,
                          const AnalysisRunner& run);

// The units a section table must state for this project.
SectionUnits SectionUnitsOf(const DesignProject& project);

// The data file of the chosen design, the soil as given; empty without one.
std::string DesignedProjectText(DesignProject& project, const DesignResult& result);

}  // namespace torven::design
