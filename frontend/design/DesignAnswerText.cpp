#include "frontend/design/DesignAnswerText.h"

#include "frontend/design/DesignOutputs.h"
#include "frontend/study/NumberText.h"

namespace torven::design {

namespace {

using study::NumberText;

std::string LengthText(const LengthOutcome& at, const std::string& unit) {
    return NumberText(at.length) + " " + unit + " (" + std::to_string(at.increments) + " increments)";
}

std::string CriterionLine(const SectionDesign& design, const CriterionAnswer& said, const std::string& unit) {
    std::string line = std::string(CriterionName(said.criterion));
    if (said.criterion == Criterion::Closure) line += " with factor " + NumberText(design.criteria.factor);
    if (const auto limit = LimitOf(design.criteria, said.criterion)) line += " (limit " + NumberText(*limit) + ")";
    line += said.holdsFrom ? ": holds from " + LengthText(design.lengths[*said.holdsFrom].outcome, unit)
                           : ": not met for good within the range";
    return line;
}

}  // namespace

std::vector<std::string> AnswerLines(const DesignResult& result) {
    std::vector<std::string> lines{AnswerLine(result)};
    const std::string unit = DesignUnitsOf(result.unitSystem).length;
    const SectionDesign& design = result.Chosen() ? *result.Chosen() : result.designs.front();
    for (const CriterionAnswer& said : design.answer.criteria) {
        if (said.given) lines.push_back(CriterionLine(design, said, unit));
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
    return chosen->lengths[*chosen->answer.length].outcome.increments;
}

}  // namespace torven::design
