/*
 * Reads a design-length study from JSON text. Text that is not a JSON object, or whose "method" is
 * not kDesignMethod, gives none, so another study reader can take it. Once the text is known to be
 * a design study, every key must be a known one, "project" must be a string, numbers must be
 * numbers and "range" a pair. Any breach throws DesignError naming the file and the key. Paths in
 * the study are resolved against the study file's folder.
 */
#include "frontend/design/DesignStudyFile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "frontend/data/InputFile.h"
#include "frontend/design/DesignError.h"

namespace torven::design {

namespace {

using nlohmann::json;

// Builds the "FILE: KEY: what" message that the header promises.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& where, const std::string& what) {
    throw DesignError(file.string() + ": " + where + ": " + what);
}

// Called only after contains() has found the key; the type check turns a wrong type into a
// DesignError instead of the JSON library's own type error.
double NumberAt(const std::filesystem::path& file, const json& document, const std::string& key) {
    const json& value = document.at(key);
    if (!value.is_number()) Fail(file, key, "a number is needed here");
    return value.get<double>();
}

// One table serves both the allowed-key check and the parsing loop; the member pointer says which
// optional limit in DesignCriteria a key fills.
struct LimitKey {
    const char* key;
    std::optional<double> DesignCriteria::*limit;
};
constexpr std::array<LimitKey, 4> kLimitKeys = {{
    {"max_deflection", &DesignCriteria::maxDeflection},
    {"moment_capacity", &DesignCriteria::momentCapacity},
    {"shear_capacity", &DesignCriteria::shearCapacity},
    {"tieback_capacity", &DesignCriteria::tiebackCapacity},
}};

}  // namespace

std::optional<DesignStudy> ParseDesignStudy(std::string_view text, const std::filesystem::path& file) {
    // With exceptions off, text that is not JSON parses to a discarded value, which is not an
    // object, so it yields none instead of throwing.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_object() || !document.contains("method") || document.at("method") != kDesignMethod) {
        return std::nullopt;
    }
    // Unknown keys are refused before any value is read, so a misspelled key is reported even when
    // every other key is fine.
    for (const auto& item : document.items()) {
        const std::string& key = item.key();
        bool known = key == "project" || key == "method" || key == "factor" || key == "sections" || key == "range";
        for (const LimitKey& limit : kLimitKeys) known = known || key == limit.key;
        if (!known) {
            Fail(file, key, "a design-length study takes project, method, factor, max_deflection, moment_capacity, "
                            "shear_capacity, tieback_capacity, sections and range");
        }
    }
    DesignStudy study;
    if (!document.contains("project") || !document.at("project").is_string()) {
        Fail(file, "project", "the data file's name is needed here");
    }
    // With a study at runs/s.json and "wall.tv5d", the project is runs/wall.tv5d; an absolute name
    // replaces the folder entirely under the rules of filesystem's operator/.
    study.project = file.parent_path() / document.at("project").get<std::string>();
    // Without "factor", the criteria keep DesignCriteria's own default factor.
    if (document.contains("factor")) study.criteria.factor = NumberAt(file, document, "factor");
    for (const LimitKey& limit : kLimitKeys) {
        // Only the limits present in the file are written through the member pointer; the others
        // are left as DesignCriteria sets them.
        if (document.contains(limit.key)) study.criteria.*limit.limit = NumberAt(file, document, limit.key);
    }
    if (document.contains("sections")) {
        if (!document.at("sections").is_string()) Fail(file, "sections", "the section table's name is needed here");
        study.sections = file.parent_path() / document.at("sections").get<std::string>();
    }
    if (document.contains("range")) {
        const json& range = document.at("range");
        if (!range.is_array() || range.size() != 2 || !range[0].is_number() || !range[1].is_number()) {
            Fail(file, "range", "two lengths [from, to] are needed here");
        }
        // From and to are not compared here; a from beyond to leaves no increments, and
        // RangeOfIncrements then refuses it.
        study.criteria.range = std::pair(range[0].get<double>(), range[1].get<double>());
    }
    return study;
}

std::optional<DesignStudy> ReadDesignStudy(const std::filesystem::path& file) {
    const data::InputText input = data::ReadInputFile(file);
    // An unreadable file gives none rather than an error, so the study reader can report the
    // reason itself.
    if (!input.problem.empty()) return std::nullopt;   // the study reader says why
    return ParseDesignStudy(input.text, file);
}

}  // namespace torven::design
