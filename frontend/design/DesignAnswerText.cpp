/*
 * Builds the lines of a design's answer for display. AnswerLines starts with the one-line answer,
 * then adds a line for each given criterion saying from which length it holds, the items the
 * answer's length leaves out, and the result's notes. It describes the chosen design, or the first
 * design when none is chosen. AnswerIncrements gives the increment count of the chosen design's
 * answer.
 */
#include "frontend/design/DesignAnswerText.h"

#include "frontend/design/DesignOutputs.h"
#include "frontend/study/NumberText.h"

namespace torven::design {

namespace {

using study::NumberText;

std::string LengthText(const LengthOutcome& at, const std::string& unit) {
    return NumberText(at.length) + " " + unit + " (" + std::to_string(at.increments) + " increments)";
}

std::string LimitUnit(const DesignUnits& units, Criterion criterion) {
    switch (criterion) {
        case Criterion::Deflection: return units.deflection;
        case Criterion::Moment: return units.moment;
        case Criterion::Shear: return units.shear;
        case Criterion::TiebackForce: return units.force;
        // Closure has no limit, so it has no unit either.
        case Criterion::Closure: break;
    }
    return {};
}

std::string CriterionLine(const SectionDesign& design, const CriterionAnswer& said, const DesignUnits& units) {
    const std::string& unit = units.length;
    std::string line = std::string(CriterionName(said.criterion));
    // A closure line names the factor instead of a limit, because LimitOf gives no limit for
    // closure and skips the limit part.
    if (said.criterion == Criterion::Closure) line += " with factor " + NumberText(design.criteria.factor);
    if (const auto limit = LimitOf(design.criteria, said.criterion)) {
        line += " (limit " + NumberText(*limit) + " " + LimitUnit(units, said.criterion) + ")";
    }
    // holdsFrom indexes design.lengths; without it, no length in the range is one from which the
    // criterion holds.
    line += said.holdsFrom ? ": holds from " + LengthText(design.lengths[*said.holdsFrom].outcome, unit)
                           : ": not met for good within the range";
    return line;
}

}  // namespace

std::vector<std::string> AnswerLines(const DesignResult& result) {
    std::vector<std::string> lines{AnswerLine(result)};
    const DesignUnits units = DesignUnitsOf(result.unitSystem);
    // front() requires at least one design when none is chosen.
    const SectionDesign& design = result.Chosen() ? *result.Chosen() : result.designs.front();
    for (const CriterionAnswer& said : design.answer.criteria) {
        if (said.given) lines.push_back(CriterionLine(design, said, units));
    }
    if (design.answer.length) {
        for (const std::string& what : design.lengths[*design.answer.length].outcome.leftOut) {
            lines.push_back("left out: " + what);
        }
    }
    for (const std::string& note : result.notes) lines.push_back("note: " + note);
    return lines;
}

std::optional<int> AnswerIncrements(const DesignResult& result) {
    const SectionDesign* chosen = result.Chosen();
    if (chosen == nullptr) return std::nullopt;
    // The answer length of a chosen design indexes its lengths directly.
    return chosen->lengths[*chosen->answer.length].outcome.increments;
}

}  // namespace torven::design
