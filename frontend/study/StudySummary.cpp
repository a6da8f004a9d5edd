#include "frontend/study/StudySummary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "frontend/data/DecimalText.h"
#include "frontend/study/ResultRow.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudyPlan.h"

namespace torven::study {

namespace {

using Json = nlohmann::ordered_json;

struct Column {
    std::string name;
    std::string output;
    std::vector<double> values;               // of the analyses that gave one
    std::vector<std::optional<double>> byRun; // one-at-a-time only
};

bool Selected(const StudyDefinition& study, const std::string& output) {
    if (output.empty()) return false;
    return study.outputs.empty() || std::find(study.outputs.begin(), study.outputs.end(), output) != study.outputs.end() ||
           std::any_of(study.limits.begin(), study.limits.end(), [&](const auto& l) { return l.first == output; });
}

Json SpreadJson(const Spread& s) {
    return Json{{"count", s.count}, {"min", s.min}, {"max", s.max}, {"mean", s.mean}, {"sd", s.sd},
                {"p5", s.p5},       {"p50", s.p50}, {"p95", s.p95}};
}

Json Ranking(const StudyDefinition& study, const Column& column) {
    struct Swing {
        std::string parameter;
        std::optional<double> low, high;
        double swing;
    };
    std::vector<Swing> swings;
    for (std::size_t p = 0; p < study.parameters.size(); ++p) {
        auto at = [&](std::size_t run) { return run <= column.byRun.size() ? column.byRun[run - 1] : std::nullopt; };
        const auto low = at(LowRunOf(p)), high = at(HighRunOf(p));
        swings.push_back({study.parameters[p].name, low, high, low && high ? std::fabs(*high - *low) : -1});
    }
    std::stable_sort(swings.begin(), swings.end(), [](const Swing& a, const Swing& b) { return a.swing > b.swing; });
    Json ranking = Json::array();
    for (const Swing& s : swings) {
        Json entry{{"parameter", s.parameter}};
        entry["low"] = s.low ? Json(*s.low) : Json();
        entry["high"] = s.high ? Json(*s.high) : Json();
        entry["swing"] = s.swing >= 0 ? Json(s.swing) : Json();
        ranking.push_back(entry);
    }
    return ranking;
}

}  // namespace

Spread SpreadOf(std::vector<double> values) {
    Spread s;
    s.count = values.size();
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.min = values.front();
    s.max = values.back();
    double sum = 0;
    for (const double v : values) sum += v;
    s.mean = sum / values.size();
    double squares = 0;
    for (const double v : values) squares += (v - s.mean) * (v - s.mean);
    s.sd = values.size() > 1 ? std::sqrt(squares / (values.size() - 1)) : 0;
    auto percentile = [&](double p) {
        const double h = (values.size() - 1) * p;
        const auto below = static_cast<std::size_t>(std::floor(h));
        const std::size_t above = std::min(below + 1, values.size() - 1);
        return values[below] + (h - below) * (values[above] - values[below]);
    };
    s.p5 = percentile(0.05);
    s.p50 = percentile(0.50);
    s.p95 = percentile(0.95);
    return s;
}

Exceedance ExceedanceOf(const std::vector<double>& values, double limit) {
    Exceedance e;
    e.count = values.size();
    for (const double v : values) e.exceeding += std::fabs(v) > limit ? 1 : 0;
    if (e.count == 0) return e;
    const double n = static_cast<double>(e.count);
    const double p = e.exceeding / n;
    const double z = 1.959963984540054;   // two-sided 95 %
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    e.probability = p;
    e.low = std::max(0.0, centre - half);
    e.high = std::min(1.0, centre + half);
    return e;
}

std::string SummaryText(const StudyDefinition& study, std::istream& results) {
    std::string line;
    if (!std::getline(results, line)) throw StudyError("results.csv is empty");
    std::vector<Column> columns;
    std::vector<std::size_t> positions;
    const std::vector<std::string> header = SplitCsvLine(line);
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string output = OutputOfColumn(header[i]);
        if (!Selected(study, output)) continue;
        columns.push_back({header[i], output, {}, {}});
        positions.push_back(i);
    }
    std::size_t analyses = 0;
    std::size_t statusColumn = std::find(header.begin(), header.end(), "status") - header.begin();
    std::size_t ok = 0;
    while (std::getline(results, line)) {
        const std::vector<std::string> fields = SplitCsvLine(line);
        ++analyses;
        if (statusColumn < fields.size() && fields[statusColumn] == kStatusOk) ++ok;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto number = positions[c] < fields.size() ? data::ReadDecimal(fields[positions[c]]) : data::DecimalResult{};
            const bool known = number.status == data::DecimalStatus::Ok;
            if (known) columns[c].values.push_back(static_cast<double>(number.value));
            if (study.method == Method::OneAtATime) {
                columns[c].byRun.push_back(known ? std::optional<double>(static_cast<double>(number.value)) : std::nullopt);
            }
        }
    }
    Json summary{{"method", std::string(MethodName(study.method))}, {"analyses", analyses}, {"ok", ok}};
    Json outputs = Json::object();
    for (const Column& column : columns) outputs[column.name] = SpreadJson(SpreadOf(column.values));
    summary["outputs"] = outputs;
    Json limits = Json::object();
    for (const auto& [output, limit] : study.limits) {
        for (const Column& column : columns) {
            if (column.output != output) continue;
            const Exceedance e = ExceedanceOf(column.values, limit);
            limits[column.name] = Json{{"limit", limit},       {"exceeding", e.exceeding}, {"count", e.count},
                                       {"probability", e.probability}, {"ci95_low", e.low}, {"ci95_high", e.high}};
        }
    }
    summary["limits"] = limits;
    if (study.method == Method::OneAtATime) {
        Json ranking = Json::object();
        for (const Column& column : columns) ranking[column.name] = Ranking(study, column);
        summary["ranking"] = ranking;
    }
    return summary.dump(2) + "\n";
}

}  // namespace torven::study
