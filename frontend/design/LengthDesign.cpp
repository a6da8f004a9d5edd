/*
 * Runs a whole length design. Bad input is refused first, and RangeOfIncrements fixes the
 * increment counts to try. For each wall (every section of the table, or the project's own wall)
 * and each count, DesignProject supplies a service variant and, when the factor is not 1, a
 * reduced-strength variant. All texts go to the runner in one call; PlannedLength records each
 * length's places so its rows can be matched back. Each length is then evaluated, each wall
 * answered, and the lightest passing wall chosen. DesignedProjectText rebuilds the chosen wall's
 * service text.
 */
#include "frontend/design/LengthDesign.h"

#include "frontend/design/DesignError.h"
#include "frontend/study/OutputUnits.h"

namespace torven::design {

namespace {

// The places index both the texts and the runner's rows; none means that analysis was not run (an
// invalid length, or a factor of 1 for reduced).
struct PlannedLength {
    LengthOutcome outcome;
    std::optional<std::size_t> service, reduced;   // places among the texts run
};

// A section's capacities replace the given moment and shear capacities; the deflection and tieback
// limits and the factor stay as given.
DesignCriteria CriteriaOf(const DesignCriteria& given, const std::optional<Section>& section) {
    DesignCriteria criteria = given;
    if (section) {
        criteria.momentCapacity = section->momentCapacity;
        criteria.shearCapacity = section->shearCapacity;
    }
    return criteria;
}

// None leaves the project's own EI in place.
std::optional<double> StiffnessOf(const std::optional<Section>& section) {
    return section ? std::optional<double>(section->stiffness) : std::nullopt;
}

std::vector<std::string> NotesOf(const DesignProject& project, const DesignCriteria& criteria, const IncrementRange& range) {
    std::vector<std::string> notes;
    if (!range.note.empty()) notes.push_back(range.note);
    // The note appears only when the factor differs from 1 and the project uses curves that the
    // factor does not touch.
    if (criteria.factor != 1 && (project.UsesUserCurves() || project.UsesMEICurves())) {
        notes.push_back("user p-y curves and M-EI curves are used as given: the factor divides only the strength of "
                        "the soil layers");
    }
    return notes;
}

}  // namespace

// Weight times length at the answer, e.g. 50 per unit length at 30 ft gives 1500; none for the
// project's own wall or when no length passes.
std::optional<double> SectionDesign::WallWeight() const {
    if (!section || !answer.length) return std::nullopt;
    return section->weight * lengths[*answer.length].outcome.length;
}

DesignResult DesignLength(DesignProject& project, const DesignCriteria& criteria,
                          const std::optional<SectionTable>& sections, const AnalysisRunner& run) {
    CheckCriteria(criteria);
    // A section replaces the EI of the wall stiffness rows, which cannot coexist with M-EI curves,
    // so the design stops before anything runs.
    if (sections && project.UsesMEICurves()) {
        throw DesignError("the project gives M-EI curves, which a section's EI cannot replace; "
                          "leave out the section table or the M-EI curves");
    }
    DesignResult result;
    result.criteria = criteria;
    result.unitSystem = project.UnitSystem();
    result.range = RangeOfIncrements(project.Geometry(), criteria.range);
    result.notes = NotesOf(project, criteria, result.range);
    std::vector<std::optional<Section>> walls;
    if (sections) {
        result.weightUnit = sections->weightUnit;
        walls.assign(sections->sections.begin(), sections->sections.end());
    } else {
        // One empty entry stands for the project's own wall, so the loops below treat both cases
        // alike.
        walls.emplace_back();
    }
    std::vector<std::string> texts;
    std::vector<std::vector<PlannedLength>> planned(walls.size());
    for (std::size_t w = 0; w < walls.size(); ++w) {
        // The range is inclusive: first 12 and last 20 gives 9 lengths per wall.
        for (int n = result.range.first; n <= result.range.last; ++n) {
            PlannedLength length;
            length.outcome.increments = n;
            length.outcome.length = DepthOfStation(project.Geometry(), n);
            // Strength factor 1 means the soil as given; the section's EI, if any, replaces the
            // wall's.
            ProjectVariant service = project.Variant({n, 1, StiffnessOf(walls[w])});
            length.outcome.invalid = service.change.invalid;
            length.outcome.leftOut = service.change.leftOut;
            // An invalid length adds no texts; its outcome keeps the reason, and Evaluate returns
            // it with nothing met.
            if (length.outcome.invalid.empty()) {
                length.service = texts.size();
                texts.push_back(std::move(service.text));
                // The reduced text is placed right after its service text, and its own index is
                // recorded, so the matching below does not depend on that pattern.
                if (criteria.factor != 1) {
                    length.reduced = texts.size();
                    texts.push_back(project.Variant({n, criteria.factor, StiffnessOf(walls[w])}).text);
                }
            }
            planned[w].push_back(std::move(length));
        }
    }
    // A single call for all walls and lengths lets the runner spread every analysis over its
    // workers at once.
    std::vector<study::AnalysisRow> rows = run(texts);
    // Every place stored in planned must be a valid index into rows.
    if (rows.size() != texts.size()) throw DesignError("the runner gave back fewer analyses than it was given");
    for (std::size_t w = 0; w < walls.size(); ++w) {
        SectionDesign design;
        design.section = walls[w];
        design.criteria = CriteriaOf(criteria, walls[w]);
        for (PlannedLength& length : planned[w]) {
            // Each place is used by exactly one length, so moving the row out is harmless.
            if (length.service) length.outcome.service = std::move(rows[*length.service]);
            if (length.reduced) length.outcome.reduced = std::move(rows[*length.reduced]);
            design.lengths.push_back(Evaluate(std::move(length.outcome), design.criteria));
        }
        design.answer = Answer(design.lengths, design.criteria);
        result.designs.push_back(std::move(design));
    }
    // The first passing design is chosen; a later one replaces it only when it has a weight and is
    // strictly lighter, so on a tie the earlier section stays.
    for (std::size_t d = 0; d < result.designs.size(); ++d) {
        const SectionDesign& design = result.designs[d];
        if (!design.answer.length) continue;
        if (!result.chosen || (design.WallWeight() && *design.WallWeight() < *result.designs[*result.chosen].WallWeight())) {
            result.chosen = d;
        }
    }
    if (const SectionDesign* chosen = result.Chosen()) {
        // Met-again notes are given only for the chosen design.
        for (std::string& note : MetAgainNotes(chosen->lengths, chosen->answer, project.Geometry().depthUnit)) {
            result.notes.push_back(std::move(note));
        }
    }
    return result;
}

// The stiffness unit comes from the project's table; the moment and shear units follow its unit
// system.
SectionUnits SectionUnitsOf(const DesignProject& project) {
    return {project.StiffnessUnit(), study::OutputUnit("max_moment", project.UnitSystem()),
            study::OutputUnit("max_shear", project.UnitSystem())};
}

std::string DesignedProjectText(DesignProject& project, const DesignResult& result) {
    const SectionDesign* chosen = result.Chosen();
    if (chosen == nullptr) return {};
    // The answer's length is an index into lengths, which holds the increment count the variant
    // needs.
    const int increments = chosen->lengths[*chosen->answer.length].outcome.increments;
    // Factor 1 and the chosen section's EI give the design's own data file, with the soil as
    // given.
    return project.Variant({increments, 1, StiffnessOf(chosen->section)}).text;
}

}  // namespace torven::design
