/*
 * Turns a study file's JSON into a StudyDefinition, checking every key and value and throwing
 * StudyError with the file and the spot, such as "parameters[2] (E).mean". ParseStudy reads in a
 * fixed order: project, method, runs and seed for sampled methods, then the out-of-range rule,
 * which depends on the method. Parameters come next, with the method choosing their keys, then
 * case rows checked against the parameter count, outputs, limits and workbook. A JSON syntax error
 * is reported instead by a line and column worked out from the text. The small readers share one
 * Context, whose Fail never returns, so each check is a single if.
 */
#include "frontend/study/StudyFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/data/InputFile.h"
#include "frontend/study/ClosestNames.h"
#include "frontend/study/StudyError.h"

namespace torven::study {

namespace {

using nlohmann::json;

// This is the upper bound that WholeNumber gets for "runs".
constexpr std::uint64_t kMostRuns = 100'000'000;

struct MethodEntry {
    std::string_view name;
    Method method;
};
// One table serves ReadMethod, which looks a name up, and MethodName, which turns a Method back
// into the name the file uses.
constexpr std::array kMethods = {
    MethodEntry{"grid", Method::Grid},
    MethodEntry{"one-at-a-time", Method::OneAtATime},
    MethodEntry{"monte-carlo", Method::MonteCarlo},
    MethodEntry{"latin-hypercube", Method::LatinHypercube},
    MethodEntry{"cases", Method::Cases},
};

// Reports problems as "FILE: WHERE: what".
class Context {
public:
    explicit Context(const std::filesystem::path& file) : file_(file.string()) {}
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        // The where part is left out when it is empty, as it is for top-level keys.
        throw StudyError(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

private:
    std::string file_;
};

// Builds the owned list of names that CheckKeys and UnknownNameMessage take.
std::vector<std::string> Strings(std::initializer_list<std::string_view> names) {
    return {names.begin(), names.end()};
}

void CheckKeys(const Context& context, const json& object, const std::string& where,
               const std::vector<std::string>& allowed) {
    // Any key outside allowed fails with a message built from the allowed names, so a misspelt key
    // is never silently ignored.
    if (!object.is_object()) context.Fail(where, "an object { ... } is needed here");
    for (const auto& item : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            context.Fail(where, UnknownNameMessage("key", item.key(), allowed));
        }
    }
}

double Number(const Context& context, const json& value, const std::string& where) {
    if (!value.is_number()) context.Fail(where, "a number is needed here");
    const double number = value.get<double>();
    // A number that does not become a finite double is refused.
    if (!std::isfinite(number)) context.Fail(where, "a finite number is needed here");
    return number;
}

double NumberAt(const Context& context, const json& object, const std::string& key, const std::string& where) {
    if (!object.contains(key)) context.Fail(where, "\"" + key + "\" is missing");
    // The key is added to where, so a bad value is reported as, for example, "parameters[1]
    // (E).mean".
    return Number(context, object.at(key), where + "." + key);
}

ValueSpec Value(const Context& context, const json& value, const std::string& where) {
    // A bare number is absolute. Otherwise the object must hold exactly one of scale or shift:
    // {"scale": 1.1} gives a Scale of 1.1, which Resolve turns from 200 into 220.
    if (value.is_number()) return {ValueSpec::Kind::Absolute, Number(context, value, where)};
    CheckKeys(context, value, where, Strings({"scale", "shift"}));
    if (value.size() != 1) context.Fail(where, "give a number, {\"scale\": x} or {\"shift\": x}");
    if (value.contains("scale")) return {ValueSpec::Kind::Scale, NumberAt(context, value, "scale", where)};
    return {ValueSpec::Kind::Shift, NumberAt(context, value, "shift", where)};
}

std::vector<ValueSpec> Values(const Context& context, const json& list, const std::string& where) {
    if (!list.is_array() || list.empty()) context.Fail(where, "a list [ ... ] of at least one value is needed here");
    std::vector<ValueSpec> values;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Positions in messages count from 1.
        values.push_back(Value(context, list[i], where + "[" + std::to_string(i + 1) + "]"));
    }
    return values;
}

// "from", "to" and "steps": steps values from one end to the other.
std::vector<ValueSpec> Range(const Context& context, const json& object, const std::string& where) {
    const double from = NumberAt(context, object, "from", where);
    const double to = NumberAt(context, object, "to", where);
    const double steps = NumberAt(context, object, "steps", where);
    // steps arrives as a JSON number, so 2.5 or 1 fail here; the cap keeps a grid axis to at most
    // 10000 values.
    if (steps < 2 || steps > 10000 || steps != std::floor(steps)) {
        context.Fail(where + ".steps", "a whole number from 2 to 10000 is needed here");
    }
    std::vector<ValueSpec> values;
    const int count = static_cast<int>(steps);
    for (int i = 0; i < count; ++i) {
        // A range from 0 to 1 in 5 steps gives 0, 0.25, 0.5, 0.75 and 1. The last value is set to
        // `to` exactly, so rounding cannot move the end.
        values.push_back({ValueSpec::Kind::Absolute, i == count - 1 ? to : from + (to - from) * i / (count - 1)});
    }
    return values;
}

Distribution ReadDistribution(const Context& context, const json& object, const std::string& where) {
    // The caller has already checked that "distribution" is present.
    const json& kind = object.at("distribution");
    const std::vector<std::string> kinds = Strings({"normal", "lognormal", "uniform", "triangular"});
    if (!kind.is_string()) context.Fail(where + ".distribution", "a name is needed here");
    const std::string name = kind.get<std::string>();
    Distribution d;
    if (name == "normal" || name == "lognormal") {
        d.kind = name == "normal" ? DistributionKind::Normal : DistributionKind::Lognormal;
        d.mean = NumberAt(context, object, "mean", where);
        // This fails when both sd and cov are given, and when neither is.
        if (object.contains("sd") == object.contains("cov")) context.Fail(where, "give either \"sd\" or \"cov\"");
        d.sd = object.contains("sd") ? NumberAt(context, object, "sd", where)
                                     : NumberAt(context, object, "cov", where) * std::fabs(d.mean);
        // The test is written as !(sd > 0) so that a NaN spread fails as well.
        if (!(d.sd > 0)) context.Fail(where, "the spread (\"sd\" or \"cov\") must be greater than 0");
        if (d.kind == DistributionKind::Lognormal && !(d.mean > 0)) {
            context.Fail(where + ".mean", "a lognormal distribution needs a mean greater than 0");
        }
    } else if (name == "uniform" || name == "triangular") {
        d.kind = name == "uniform" ? DistributionKind::Uniform : DistributionKind::Triangular;
        d.low = NumberAt(context, object, "min", where);
        d.high = NumberAt(context, object, "max", where);
        // Uniform takes min as its mode, so the mode check below passes for it.
        d.mode = d.kind == DistributionKind::Triangular ? NumberAt(context, object, "mode", where) : d.low;
        if (!(d.low < d.high)) context.Fail(where, "\"min\" must be less than \"max\"");
        if (d.mode < d.low || d.mode > d.high) context.Fail(where + ".mode", "the mode must lie from min to max");
    } else {
        context.Fail(where + ".distribution", UnknownNameMessage("distribution", name, kinds));
    }
    return d;
}

ParameterSpec ReadParameter(const Context& context, const json& object, const std::string& where, Method method) {
    // The keys of every method are allowed, but only the ones the method uses are read, so
    // "values" under monte-carlo passes without effect.
    CheckKeys(context, object, where,
              Strings({"name", "values", "from", "to", "steps", "low", "high", "distribution", "mean", "sd", "cov",
                       "min", "max", "mode", "relative"}));
    if (!object.contains("name") || !object.at("name").is_string()) context.Fail(where, "\"name\" is missing");
    ParameterSpec parameter;
    parameter.name = object.at("name").get<std::string>();
    // The parameter's name is added to every later location, so messages say which parameter is
    // wrong.
    const std::string at = where + " (" + parameter.name + ")";
    switch (method) {
    case Method::Grid:
        parameter.values = object.contains("values") ? Values(context, object.at("values"), at + ".values")
                                                     : Range(context, object, at);
        break;
    case Method::OneAtATime:
        if (object.contains("values")) {
            parameter.values = Values(context, object.at("values"), at + ".values");
            if (parameter.values.size() != 2) context.Fail(at + ".values", "give the low and the high value");
        } else {
            if (!object.contains("low") || !object.contains("high")) context.Fail(at, "\"low\" and \"high\" are needed");
            parameter.values = {Value(context, object.at("low"), at + ".low"),
                                Value(context, object.at("high"), at + ".high")};
        }
        break;
    case Method::MonteCarlo:
    case Method::LatinHypercube:
        if (!object.contains("distribution")) context.Fail(at, "\"distribution\" is missing");
        parameter.distribution = ReadDistribution(context, object, at);
        break;
    case Method::Cases:
        // Cases take their values from the top-level cases rows, which are read after all
        // parameters.
        break;
    }
    if (object.contains("relative")) {
        const json& relative = object.at("relative");
        // A non-string becomes the empty string and so fails below with the same message.
        const std::string text = relative.is_string() ? relative.get<std::string>() : "";
        if (text == "scale") parameter.sampleIs = ValueSpec::Kind::Scale;
        else if (text == "shift") parameter.sampleIs = ValueSpec::Kind::Shift;
        else context.Fail(at + ".relative", "\"scale\" or \"shift\" is needed here");
    }
    return parameter;
}

std::uint64_t WholeNumber(const Context& context, const json& value, const std::string& where, std::uint64_t most) {
    // Only non-negative integers count as unsigned in the JSON library, so negatives, fractions
    // and strings all fail here, and so does 0.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() < 1 || value.get<std::uint64_t>() > most) {
        context.Fail(where, "a whole number from 1 to " + std::to_string(most) + " is needed here");
    }
    return value.get<std::uint64_t>();
}

Method ReadMethod(const Context& context, const json& document) {
    if (!document.contains("method") || !document.at("method").is_string()) context.Fail("", "\"method\" is missing");
    const std::string name = document.at("method").get<std::string>();
    std::vector<std::string> names;
    // Names are gathered as the loop runs, so when nothing matches the message lists every method.
    for (const MethodEntry& entry : kMethods) {
        if (entry.name == name) return entry.method;
        names.emplace_back(entry.name);
    }
    context.Fail("method", UnknownNameMessage("method", name, names));
}

OutOfRange ReadRule(const Context& context, const json& document, Method method) {
    // The rule is refuse when the key is absent.
    if (!document.contains("out_of_range")) return OutOfRange::Refuse;
    const json& rule = document.at("out_of_range");
    const std::string name = rule.is_string() ? rule.get<std::string>() : "";
    if (name == "refuse") return OutOfRange::Refuse;
    if (name == "truncate") return OutOfRange::Truncate;
    if (name != "resample") {
        context.Fail("out_of_range", UnknownNameMessage("rule", name, Strings({"refuse", "truncate", "resample"})));
    }
    // resample is accepted only with monte-carlo or latin-hypercube.
    if (method != Method::MonteCarlo && method != Method::LatinHypercube) {
        context.Fail("out_of_range", "\"resample\" needs a sampled method (monte-carlo or latin-hypercube)");
    }
    return OutOfRange::Resample;
}

void ReadOutputs(const Context& context, const json& document, StudyDefinition& study) {
    if (document.contains("outputs")) {
        const json& outputs = document.at("outputs");
        if (!outputs.is_array()) context.Fail("outputs", "a list of output names is needed here");
        for (const json& output : outputs) {
            // An output that is not a string is shown in the message as its JSON text.
            const std::string name = output.is_string() ? output.get<std::string>() : output.dump();
            if (std::find(OutputNames().begin(), OutputNames().end(), name) == OutputNames().end()) {
                context.Fail("outputs", UnknownNameMessage("output", name, OutputNames()));
            }
            study.outputs.push_back(name);
        }
    }
    if (!document.contains("limits")) return;
    const json& limits = document.at("limits");
    // Limit keys must be output names.
    CheckKeys(context, limits, "limits", OutputNames());
    for (const auto& item : limits.items()) {
        // Limits are stored in the order in which the JSON object hands out its keys.
        study.limits.emplace_back(item.key(), Number(context, item.value(), "limits." + item.key()));
    }
}

void ReadCases(const Context& context, const json& document, StudyDefinition& study) {
    // A missing cases key, one that is not a list and an empty list all fail with the same
    // message.
    if (!document.contains("cases") || !document.at("cases").is_array() || document.at("cases").empty()) {
        context.Fail("cases", "a list of rows, each a list of one value per parameter, is needed");
    }
    const json& rows = document.at("cases");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string where = "cases[" + std::to_string(i + 1) + "]";
        study.cases.push_back(Values(context, rows[i], where));
        // This needs the parameters already read, which the order in ParseStudy ensures.
        if (study.cases.back().size() != study.parameters.size()) {
            context.Fail(where, "the row needs one value per parameter (" + std::to_string(study.parameters.size()) + ")");
        }
    }
}

// Line and column of the byte at offset (both from 1).
std::string Position(std::string_view text, std::size_t offset) {
    // An offset past the end is clamped to the end of the text.
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    // Columns count bytes: in "{\n  x", offset 4, the x, is 2:3.
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// The library gives the position of the failing byte, counted from 1. A
// string that is not allowed where it stands fails at its closing quote; it
// is pointed at from its opening one.
std::size_t TokenStart(std::string_view text, std::size_t byte) {
    // The library's 1-based byte becomes a 0-based offset, clamped to the text.
    std::size_t at = byte == 0 ? 0 : std::min(byte - 1, text.size());
    if (at >= text.size() || text[at] != '"') return at;
    // Walks back along the same line to the nearest quote that is not escaped.
    for (std::size_t i = at; i-- > 0;) {
        std::size_t backslashes = 0;
        while (backslashes < i && text[i - 1 - backslashes] == '\\') ++backslashes;
        if (text[i] == '"' && backslashes % 2 == 0) return i;
        // The walk stops at a line break and keeps the failing byte when no opening quote is found
        // on that line.
        if (text[i] == '\n') break;
    }
    return at;
}

}  // namespace

double ValueSpec::Resolve(double base) const {
    switch (kind) {
    // Scale multiplies the base and Shift adds to it; Absolute ignores the base.
    case Kind::Scale: return base * number;
    case Kind::Shift: return base + number;
    case Kind::Absolute: break;
    }
    return number;
}

const std::vector<std::string>& OutputNames() {
    // The list is built once, on the first call, and returned by reference after that.
    static const std::vector<std::string> names = {"max_deflection", "max_moment", "max_shear",
                                                   "max_reaction",   "tieback_force", "iterations"};
    return names;
}

std::string_view MethodName(Method method) {
    for (const MethodEntry& entry : kMethods) {
        if (entry.method == method) return entry.name;
    }
    // The result is empty for a value that is not in kMethods.
    return {};
}

StudyDefinition ParseStudy(std::string_view text, const std::filesystem::path& file) {
    const Context context(file);
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        const std::string what = error.what();
        const std::size_t cut = what.find("; last read");
        // Only the library's text after the ": " that follows "parse error" is kept, because the
        // position is replaced by a line and column taken from the text.
        const std::size_t reason = what.find(": ", what.find("parse error"));
        std::string detail = what;
        if (reason != std::string::npos) detail = what.substr(reason + 2);
        if (cut != std::string::npos && reason != std::string::npos && cut > reason) {
            detail = what.substr(reason + 2, cut - reason - 2) + what.substr(cut);
        }
        throw StudyError(file.string() + ":" + Position(text, TokenStart(text, error.byte)) + ": not valid JSON: " +
                         detail);
    }
    CheckKeys(context, document, "",
              Strings({"project", "method", "runs", "seed", "parameters", "cases", "outputs", "limits",
                       "out_of_range", "workbook", "comment"}));
    StudyDefinition study;
    study.file = file;
    if (!document.contains("project") || !document.at("project").is_string()) {
        context.Fail("", "\"project\", the data file, is missing");
    }
    // A relative project path is resolved against the study file's folder.
    study.project = file.parent_path() / document.at("project").get<std::string>();
    study.method = ReadMethod(context, document);
    // runs and seed are read only for sampled methods; for the others they are allowed but
    // ignored, and seed stays 1 when it is absent.
    const bool sampled = study.method == Method::MonteCarlo || study.method == Method::LatinHypercube;
    if (sampled) {
        if (!document.contains("runs")) context.Fail("", "\"runs\" is missing");
        study.runs = WholeNumber(context, document.at("runs"), "runs", kMostRuns);
        if (document.contains("seed")) {
            const json& seed = document.at("seed");
            if (!seed.is_number_unsigned()) context.Fail("seed", "a whole number of at least 0 is needed here");
            study.seed = seed.get<std::uint64_t>();
        }
    }
    // The rule is read after the method because resample depends on it.
    study.outOfRange = ReadRule(context, document, study.method);
    if (!document.contains("parameters") || !document.at("parameters").is_array() ||
        document.at("parameters").empty()) {
        context.Fail("parameters", "a list of at least one parameter is needed");
    }
    const json& parameters = document.at("parameters");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        study.parameters.push_back(
            ReadParameter(context, parameters[i], "parameters[" + std::to_string(i + 1) + "]", study.method));
    }
    // Cases are read after the parameters so each row's length can be checked.
    if (study.method == Method::Cases) ReadCases(context, document, study);
    ReadOutputs(context, document, study);
    if (document.contains("workbook")) {
        if (!document.at("workbook").is_boolean()) context.Fail("workbook", "true or false is needed here");
        study.workbook = document.at("workbook").get<bool>();
    }
    // The parsed document is written back without whitespace, so the same content with different
    // spacing gives the same text.
    study.canonicalText = document.dump();
    return study;
}

StudyDefinition ReadStudyFile(const std::filesystem::path& file) {
    // A read problem is reported with the action that failed, before any parsing is tried.
    const data::InputText input = data::ReadInputFile(file);
    if (!input.problem.empty()) {
        throw StudyError(file.string() + ": cannot " + input.action + " the study file: " + input.problem);
    }
    return ParseStudy(input.text, file);
}

}  // namespace torven::study
