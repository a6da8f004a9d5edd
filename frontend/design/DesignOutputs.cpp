/*
 * Writes a design result as CSV, as JSON and as one terminal line, with units taken from
 * DesignUnitsOf. DesignCsvText writes one row for each evaluated length of every design, adding a
 * section column only when there are several designs or the only one names a section.
 * DesignJsonText writes the chosen design's answer, or the first design's per-criterion answers
 * with the overall answer set to null when none is chosen. It adds the factor, units, range and
 * notes, and a per-section table when the designs carry sections.
 */
#include "frontend/design/DesignOutputs.h"

#include <nlohmann/json.hpp>

#include "frontend/study/NumberText.h"
#include "frontend/study/OutputUnits.h"

namespace torven::design {

namespace {

using study::NumberText;

// CSV quoting: a field with a comma, quote or line break is wrapped in quotes and each inner quote
// is doubled; for example, a"b,c becomes "a""b,c".
std::string Quoted(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// An absent value becomes an empty CSV field.
std::string Number(const std::optional<double>& value) { return value ? NumberText(*value) : std::string(); }

// Joins the invalid reason, the left-out items and both analyses' messages with " | ", and turns
// line breaks into spaces so that everything stays in one CSV field.
std::string Messages(const LengthOutcome& outcome) {
    std::vector<std::string> all;
    if (!outcome.invalid.empty()) all.push_back(outcome.invalid);
    for (const std::string& what : outcome.leftOut) all.push_back("left out: " + what);
    const auto add = [&](const std::optional<study::AnalysisRow>& row, const char* which) {
        if (!row) return;
        for (const std::string& message : row->messages) all.push_back(std::string(which) + message);
    };
    add(outcome.service, "");
    // Messages of the analysis run with the factor carry a prefix, so they can be told apart from
    // the service messages.
    add(outcome.reduced, "with the factor: ");
    std::string text;
    for (const std::string& one : all) text += (text.empty() ? "" : " | ") + one;
    for (char& c : text) c = (c == '\n' || c == '\r') ? ' ' : c;
    return text;
}

std::string StatusOf(const std::optional<study::AnalysisRow>& row) { return row ? row->status : std::string(); }

nlohmann::json OptionalNumber(const std::optional<double>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json AnswerJson(const SectionDesign& design) {
    nlohmann::json json;
    const std::optional<std::size_t> at = design.answer.length;
    // The answer fields of a design with no answer length are written as JSON null rather than
    // left out, so every key is present.
    json["num_increments"] = at ? nlohmann::json(design.lengths[*at].outcome.increments) : nlohmann::json(nullptr);
    json["length"] = at ? nlohmann::json(design.lengths[*at].outcome.length) : nlohmann::json(nullptr);
    json["governing"] = design.answer.governing ? nlohmann::json(CriterionName(*design.answer.governing))
                                                : nlohmann::json(nullptr);
    nlohmann::json criteria = nlohmann::json::object();
    for (const CriterionAnswer& said : design.answer.criteria) {
        // Criteria that are not given are left out of the criteria object.
        if (!said.given) continue;
        nlohmann::json one;
        one["limit"] = OptionalNumber(LimitOf(design.criteria, said.criterion));
        one["num_increments"] = said.holdsFrom ? nlohmann::json(design.lengths[*said.holdsFrom].outcome.increments)
                                               : nlohmann::json(nullptr);
        one["shortest_length"] = said.holdsFrom ? nlohmann::json(design.lengths[*said.holdsFrom].outcome.length)
                                                : nlohmann::json(nullptr);
        one["met_lost_and_met_again"] = said.metBefore;
        criteria[std::string(CriterionName(said.criterion))] = one;
    }
    json["criteria"] = criteria;
    // Without an answer length, left_out is an empty array.
    json["left_out"] = at ? nlohmann::json(design.lengths[*at].outcome.leftOut) : nlohmann::json::array();
    return json;
}

}  // namespace

DesignUnits DesignUnitsOf(int unitSystem) {
    // The fields are listed in the order DesignUnits declares them: length, deflection, moment,
    // shear, force.
    return {study::DepthUnit(unitSystem), study::OutputUnit("max_deflection", unitSystem),
            study::OutputUnit("max_moment", unitSystem), study::OutputUnit("max_shear", unitSystem),
            study::OutputUnit("tieback_force", unitSystem)};
}

std::string DesignCsvText(const DesignResult& result) {
    const DesignUnits units = DesignUnitsOf(result.unitSystem);
    // front() requires at least one design.
    const bool sections = result.designs.size() > 1 || result.designs.front().section;
    std::string text = sections ? "section," : "";
    text += "num_increments,length (" + units.length + "),valid,status,status_with_factor,closes_with_factor,"
            "max_deflection (" + units.deflection + "),max_moment (" + units.moment + "),max_shear (" + units.shear +
            "),max_tieback_force (" + units.force + ")";
    // One meets_ column per criterion, in kCriteria order, so the header lines up with the met
    // cells written below.
    for (const Criterion criterion : kCriteria) text += ",meets_" + std::string(CriterionName(criterion));
    text += ",messages\n";
    for (const SectionDesign& design : result.designs) {
        for (const LengthEvaluation& length : design.lengths) {
            const LengthOutcome& outcome = length.outcome;
            std::vector<std::string> fields;
            if (sections) fields.push_back(Quoted(design.section ? design.section->name : std::string()));
            fields.push_back(std::to_string(outcome.increments));
            fields.push_back(NumberText(outcome.length));
            fields.push_back(outcome.invalid.empty() ? "yes" : "no");
            fields.push_back(StatusOf(outcome.service));
            // Without an analysis run with the factor, the factored status repeats the service
            // status.
            fields.push_back(StatusOf(outcome.reduced ? outcome.reduced : outcome.service));
            // Left blank for an invalid length.
            fields.push_back(outcome.invalid.empty() ? (length.closesWithFactor ? "yes" : "no") : "");
            for (const auto& value : {length.deflection, length.moment, length.shear, length.tiebackForce}) {
                fields.push_back(Number(value));
            }
            // met is indexed in kCriteria order; a criterion that is not given leaves its cell
            // blank instead of yes or no.
            for (std::size_t c = 0; c < kCriterionCount; ++c) {
                fields.push_back(IsGiven(design.criteria, kCriteria[c]) ? (length.met[c] ? "yes" : "no") : "");
            }
            // Section names and messages are the only fields quoted, because they are the only
            // free text.
            fields.push_back(Quoted(Messages(outcome)));
            std::string line;
            for (const std::string& field : fields) line += (line.empty() ? "" : ",") + field;
            text += line + "\n";
        }
    }
    return text;
}

std::string DesignJsonText(const DesignResult& result) {
    const DesignUnits units = DesignUnitsOf(result.unitSystem);
    const SectionDesign* chosen = result.Chosen();
    // When no design is chosen, the first design's per-criterion answers are still written, but
    // the overall answer fields below are set to null.
    nlohmann::json json = chosen ? AnswerJson(*chosen) : AnswerJson(result.designs.front());
    if (!chosen) {
        json["num_increments"] = nullptr;
        json["length"] = nullptr;
        json["governing"] = nullptr;
    }
    json["factor"] = result.criteria.factor;
    json["units"] = {{"length", units.length}, {"deflection", units.deflection}, {"moment", units.moment},
                     {"shear", units.shear}, {"tieback_force", units.force}};
    // The range gives both increment counts, plus the first design's first and last lengths.
    json["range"] = {{"first_increments", result.range.first}, {"last_increments", result.range.last},
                     {"from", result.designs.front().lengths.front().outcome.length},
                     {"to", result.designs.front().lengths.back().outcome.length}};
    json["notes"] = result.notes;
    if (chosen && chosen->section) json["section"] = chosen->section->name;
    // The sections table appears when the first design names a section; each row drops left_out,
    // which is kept only at the top level.
    if (result.designs.front().section) {
        nlohmann::json table = nlohmann::json::array();
        for (const SectionDesign& design : result.designs) {
            nlohmann::json row = AnswerJson(design);
            row["name"] = design.section->name;
            row["wall_weight"] = OptionalNumber(design.WallWeight());
            row.erase("left_out");
            table.push_back(row);
        }
        json["sections"] = table;
        // The unit of wall weight is the result's weight unit times the length unit, joined by " x
        // ".
        json["units"]["wall_weight"] = result.weightUnit + " x " + units.length;
    }
    // The JSON is indented by two spaces and ends with a newline.
    return json.dump(2) + "\n";
}

std::string AnswerLine(const DesignResult& result) {
    const DesignUnits units = DesignUnitsOf(result.unitSystem);
    const SectionDesign* chosen = result.Chosen();
    // Without a chosen design, the line names the range searched, taken from the first design's
    // lengths.
    if (!chosen) {
        return "no length from " + NumberText(result.designs.front().lengths.front().outcome.length) + " to " +
               NumberText(result.designs.front().lengths.back().outcome.length) + " " + units.length +
               " meets every criterion for good";
    }
    // A chosen design has both an answer length and a governing criterion, and both are
    // dereferenced here.
    const LengthOutcome& at = chosen->lengths[*chosen->answer.length].outcome;
    std::string line = "shortest wall " + NumberText(at.length) + " " + units.length + " (" +
                       std::to_string(at.increments) + " increments), governed by " +
                       std::string(CriterionName(*chosen->answer.governing));
    if (chosen->section) line += ", section " + chosen->section->name;
    return line;
}

}  // namespace torven::design
