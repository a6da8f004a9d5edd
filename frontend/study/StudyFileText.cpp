/*
 * Builds a study file's text from a StudyDefinition, writing only the keys that ParseStudy reads
 * for the study's method and leaving out ones at their defaults. ValueJson mirrors the value forms
 * the parser accepts, and ParameterJson picks each parameter's keys by method. ProjectName chooses
 * how to name the data file. WriteStudyFile saves the text and turns any failure into a
 * StudyError.
 */
#include "frontend/study/StudyFileText.h"

#include <nlohmann/json.hpp>

#include "frontend/project/TextFile.h"
#include "frontend/study/StudyError.h"

namespace torven::study {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ValueJson(const ValueSpec& value) {
    switch (value.kind) {
    case ValueSpec::Kind::Scale: return json{{"scale", value.number}};
    case ValueSpec::Kind::Shift: return json{{"shift", value.number}};
    case ValueSpec::Kind::Absolute: break;
    }
    // An absolute value is written as a bare number, the form Value reads as absolute.
    return value.number;
}

json ValuesJson(const std::vector<ValueSpec>& values) {
    json list = json::array();
    for (const ValueSpec& value : values) list.push_back(ValueJson(value));
    return list;
}

void AddDistribution(json& parameter, const Distribution& d) {
    switch (d.kind) {
    case DistributionKind::Normal:
    case DistributionKind::Lognormal:
        parameter["distribution"] = d.kind == DistributionKind::Normal ? "normal" : "lognormal";
        parameter["mean"] = d.mean;
        parameter["sd"] = d.sd;
        break;
    case DistributionKind::Uniform:
        parameter["distribution"] = "uniform";
        parameter["min"] = d.low;
        // Uniform writes no mode, and reading sets it back to min.
        parameter["max"] = d.high;
        break;
    case DistributionKind::Triangular:
        parameter["distribution"] = "triangular";
        parameter["min"] = d.low;
        parameter["mode"] = d.mode;
        parameter["max"] = d.high;
        break;
    }
}

json ParameterJson(const ParameterSpec& given, Method method) {
    json parameter{{"name", given.name}};
    // A grid is always written as a values list, since a from, to and steps range was already
    // expanded when the file was read.
    if (method == Method::Grid) parameter["values"] = ValuesJson(given.values);
    // One-at-a-time is written as low and high only when there are exactly two values.
    if (method == Method::OneAtATime && given.values.size() == 2) {
        parameter["low"] = ValueJson(given.values[0]);
        parameter["high"] = ValueJson(given.values[1]);
    }
    if (given.distribution) AddDistribution(parameter, *given.distribution);
    if (given.sampleIs != ValueSpec::Kind::Absolute) {
        parameter["relative"] = given.sampleIs == ValueSpec::Kind::Scale ? "scale" : "shift";
    }
    return parameter;
}

std::string ProjectName(const fs::path& project, const fs::path& file) {
    const fs::path absoluteProject = fs::absolute(project).lexically_normal();
    const fs::path relative = absoluteProject.lexically_relative(fs::absolute(file).parent_path().lexically_normal());
    // For a study at /w/s/study.json, /w/s/data/p.json gives "data/p.json". /w/other/p.json gives
    // "../other/p.json", which starts with "..", so the absolute path is used. An empty result, as
    // for paths on different roots, also uses the absolute path.
    const bool below = !relative.empty() && *relative.begin() != "..";
    // Forward slashes are used in either case.
    return (below ? relative : absoluteProject).generic_string();
}

}  // namespace

std::string StudyFileText(const StudyDefinition& study, const fs::path& file) {
    json document{{"project", ProjectName(study.project, file)}, {"method", std::string(MethodName(study.method))}};
    if (study.method == Method::MonteCarlo || study.method == Method::LatinHypercube) {
        // runs and seed are written only for sampled methods, the only ones that read them.
        document["runs"] = study.runs;
        document["seed"] = study.seed;
    }
    // Refuse is left out because it is the default when the key is absent.
    if (study.outOfRange == OutOfRange::Truncate) document["out_of_range"] = "truncate";
    if (study.outOfRange == OutOfRange::Resample) document["out_of_range"] = "resample";
    json parameters = json::array();
    for (const ParameterSpec& given : study.parameters) parameters.push_back(ParameterJson(given, study.method));
    document["parameters"] = parameters;
    if (study.method == Method::Cases) {
        json rows = json::array();
        for (const std::vector<ValueSpec>& row : study.cases) rows.push_back(ValuesJson(row));
        document["cases"] = rows;
    }
    if (!study.outputs.empty()) document["outputs"] = study.outputs;
    if (!study.limits.empty()) {
        json limits = json::object();
        for (const auto& [output, limit] : study.limits) limits[output] = limit;
        document["limits"] = limits;
    }
    if (study.workbook) document["workbook"] = true;
    // The text uses two-space indentation and ends with a newline.
    return document.dump(2) + "\n";
}

void WriteStudyFile(const StudyDefinition& study, const fs::path& file) {
    const std::string text = StudyFileText(study, file);
    try {
        data::SaveTextFile(file, text);
    } catch (const std::exception& error) {
        // Any exception from saving becomes a StudyError with the same message.
        throw StudyError(error.what());
    }
}

}  // namespace torven::study
