/*
 * Turns the analysis rows at one length into criterion verdicts, then picks the answer across
 * lengths. Evaluate takes the largest magnitudes over every case of the service row and marks each
 * criterion, in kCriteria order, met or not. Answer walks each criterion's verdicts down from the
 * longest wall to find where it holds for good, and takes the latest such start among the given
 * criteria. MetAgainNotes words the criteria that were met at a shorter length, lost, then met
 * again. Lengths are taken in increasing order, as DesignLength builds them.
 */
#include "frontend/design/LengthEvaluation.h"

#include <algorithm>
#include <cmath>

#include "frontend/study/NumberText.h"

namespace torven::design {

namespace {

using study::AnalysisRow;
using study::CaseOutputs;

// A status of ok is not enough: a row with no cases has nothing to judge, so it counts as not run
// clean.
bool RanClean(const std::optional<AnalysisRow>& row) {
    return row && row->status == study::kStatusOk && !row->cases.empty();
}

// The largest magnitude over the cases; none when a case lacks the value.
template <class Get>
std::optional<double> Largest(const AnalysisRow& row, Get get) {
    // Starting at 0 is sound because only magnitudes are compared: cases of -3.2 and 2.5 give 3.2.
    double largest = 0;
    for (const CaseOutputs& outputs : row.cases) {
        const std::optional<double> value = get(outputs);
        // One case without the value makes the whole result none, so a criterion is never judged
        // on only some of the cases.
        if (!value) return std::nullopt;
        largest = std::max(largest, std::fabs(*value));
    }
    return largest;
}

// None both when a force is missing and when there are no tiebacks at all; Evaluate tells the
// second case apart through noTiebacks.
std::optional<double> LargestTiebackForce(const AnalysisRow& row) {
    double largest = 0;
    bool any = false;
    for (const CaseOutputs& outputs : row.cases) {
        for (const std::optional<double>& force : outputs.tiebackForces) {
            if (!force) return std::nullopt;
            largest = std::max(largest, std::fabs(*force));
            any = true;
        }
    }
    return any ? std::optional<double>(largest) : std::nullopt;
}

// Closure has no value; it is judged by closesWithFactor instead.
std::optional<double> ValueOf(const LengthEvaluation& evaluation, Criterion criterion) {
    switch (criterion) {
    case Criterion::Deflection: return evaluation.deflection;
    case Criterion::Moment: return evaluation.moment;
    case Criterion::Shear: return evaluation.shear;
    case Criterion::TiebackForce: return evaluation.tiebackForce;
    case Criterion::Closure: break;
    }
    return std::nullopt;
}

// A criterion's place in kCriteria is its index into met and into DesignAnswer::criteria.
std::size_t IndexOf(Criterion criterion) {
    return static_cast<std::size_t>(std::find(kCriteria.begin(), kCriteria.end(), criterion) - kCriteria.begin());
}

}  // namespace

LengthEvaluation Evaluate(LengthOutcome outcome, const DesignCriteria& criteria) {
    LengthEvaluation evaluation;
    evaluation.outcome = std::move(outcome);
    const LengthOutcome& ran = evaluation.outcome;
    // At an invalid length no value is set and every criterion stays unmet.
    if (!ran.invalid.empty()) return evaluation;
    // Closure is judged on the reduced row when there is one (factor not 1), otherwise on the
    // service row.
    evaluation.closesWithFactor = RanClean(ran.reduced ? ran.reduced : ran.service);
    // Values come only from the service row; the reduced row counts only toward closure.
    if (RanClean(ran.service)) {
        const AnalysisRow& row = *ran.service;
        evaluation.deflection = Largest(row, [](const CaseOutputs& c) { return c.deflection ? std::optional(c.deflection->value) : std::nullopt; });
        evaluation.moment = Largest(row, [](const CaseOutputs& c) { return c.moment ? std::optional(c.moment->value) : std::nullopt; });
        evaluation.shear = Largest(row, [](const CaseOutputs& c) { return c.shear ? std::optional(c.shear->value) : std::nullopt; });
        evaluation.tiebackForce = LargestTiebackForce(row);
    }
    for (const Criterion criterion : kCriteria) {
        bool met = false;
        if (criterion == Criterion::Closure) {
            met = evaluation.closesWithFactor;
        } else if (const std::optional<double> limit = LimitOf(criteria, criterion)) {
            const std::optional<double> value = ValueOf(evaluation, criterion);
            // A wall without tiebacks meets any tieback capacity once its analysis ran.
            const bool noTiebacks = criterion == Criterion::TiebackForce && !value && RanClean(ran.service) &&
                                    std::all_of(ran.service->cases.begin(), ran.service->cases.end(),
                                                [](const CaseOutputs& c) { return c.tiebackForces.empty(); });
            // Without a limit the criterion stays unmet.
            met = (value && *value <= *limit) || noTiebacks;
        }
        evaluation.met[IndexOf(criterion)] = met;
    }
    return evaluation;
}

// Every criterion gets holdsFrom and metBefore, given or not; only the given ones decide the
// answer's length and the governing criterion.
DesignAnswer Answer(const std::vector<LengthEvaluation>& lengths, const DesignCriteria& criteria) {
    DesignAnswer answer;
    bool allHold = true;
    // from is the latest start among the given criteria, e.g. deflection from 4 and moment from 6
    // gives length 6 with moment governing.
    std::size_t from = 0;
    for (const Criterion criterion : kCriteria) {
        CriterionAnswer& said = answer.criteria[IndexOf(criterion)];
        said.criterion = criterion;
        said.given = IsGiven(criteria, criterion);
        // Walk down from the longest wall while the criterion holds.
        std::size_t start = lengths.size();
        while (start > 0 && lengths[start - 1].met[IndexOf(criterion)]) --start;
        // For the pattern F T F T T over 5 lengths, start walks from 5 down to 3, so holdsFrom is
        // 3, and metBefore is true because index 1 was met.
        if (start < lengths.size()) said.holdsFrom = start;
        for (std::size_t i = 0; i < start; ++i) said.metBefore = said.metBefore || lengths[i].met[IndexOf(criterion)];
        if (!said.given) continue;
        // One given criterion that fails at the longest wall means there is no answer at all.
        if (!said.holdsFrom) {
            allHold = false;
        } else if (!answer.governing || *said.holdsFrom > from) {
            // On a tie the first criterion in order governs.
            from = *said.holdsFrom;
            answer.governing = criterion;
        }
    }
    // If no criterion is given, allHold stays true and from stays 0, so the answer is the shortest
    // length, with no governing criterion.
    if (allHold && !lengths.empty()) {
        answer.length = from;
    } else {
        // Without an answer, the governing criterion found so far is dropped as well.
        answer.governing.reset();
    }
    return answer;
}

std::vector<std::string> MetAgainNotes(const std::vector<LengthEvaluation>& lengths, const DesignAnswer& answer,
                                       const std::string& depthUnit) {
    std::vector<std::string> notes;
    // Formats the length at index i with the depth unit, e.g. "20 ft".
    const auto at = [&](std::size_t i) { return study::NumberText(lengths[i].outcome.length) + " " + depthUnit; };
    for (const CriterionAnswer& said : answer.criteria) {
        // metBefore guarantees that some length before the holding stretch was met, so the scans
        // below stop inside the vector.
        if (!said.given || !said.metBefore) continue;
        const std::size_t index = IndexOf(said.criterion);
        std::size_t first = 0;
        while (!lengths[first].met[index]) ++first;
        // For F T F T T, first is 1 and lost is 2, giving "met at L1, lost at L2 and holds from
        // L3".
        std::size_t lost = first;
        while (lengths[lost].met[index]) ++lost;
        std::string note = std::string(CriterionName(said.criterion)) + " is met at " + at(first) + ", lost at " + at(lost);
        note += said.holdsFrom ? " and holds from " + at(*said.holdsFrom) : " and does not hold at the longest wall";
        notes.push_back(note);
    }
    return notes;
}

}  // namespace torven::design
