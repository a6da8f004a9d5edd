#pragma once
// The criteria at each wall length from its analyses, and the answer: per
// criterion the shortest length from which it holds for good (a criterion
// met, lost and met again as the wall grows is said to be so), and the
// shortest length from which all given criteria hold.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frontend/design/DesignCriteria.h"
#include "frontend/study/ResultRow.h"

namespace torven::design {

// What was run at one length.
struct LengthOutcome {
    int increments = 0;
    double length = 0;                       // in the unit of depths
    std::string invalid;                     // the project cannot have this length; nothing was run
    std::vector<std::string> leftOut;
    std::optional<study::AnalysisRow> service;   // the soil as given
    std::optional<study::AnalysisRow> reduced;   // strength divided by the factor; none when it is 1
};

inline constexpr std::size_t kCriterionCount = kCriteria.size();

struct LengthEvaluation {
    LengthOutcome outcome;
    // Largest magnitudes over every case or stage of the service analysis,
    // when it ran and closed.
    std::optional<double> deflection, moment, shear, tiebackForce;
    bool closesWithFactor = false;
    std::array<bool, kCriterionCount> met{};    // by criterion, in kCriteria order
};

LengthEvaluation Evaluate(LengthOutcome outcome, const DesignCriteria& criteria);

struct CriterionAnswer {
    Criterion criterion = Criterion::Closure;
    bool given = false;
    std::optional<std::size_t> holdsFrom;   // index of the length from which it holds for good
    bool metBefore = false;                 // met at a shorter length and lost again
};

struct DesignAnswer {
    std::optional<std::size_t> length;      // index into the lengths
    std::optional<Criterion> governing;
    std::array<CriterionAnswer, kCriterionCount> criteria;
};

DesignAnswer Answer(const std::vector<LengthEvaluation>& lengths, const DesignCriteria& criteria);

// "deflection is met at 20 ft, lost at 21 ft and holds from 24 ft", for the
// criteria that are met, lost and met again.
std::vector<std::string> MetAgainNotes(const std::vector<LengthEvaluation>& lengths, const DesignAnswer& answer,
                                       const std::string& depthUnit);

}  // namespace torven::design
