/*
 * Reads a study's results table and writes summary.json. For each output it gives the spread of
 * the known values. For each limit it gives the share of analyses beyond it, with a 95 % interval.
 * For one-at-a-time studies it ranks the parameters by swing. SpreadOf, ExceedanceOf and SwingsOf
 * work on plain values, and SummaryText gathers them into an ordered JSON object whose keys keep
 * insertion order.
 */
#include "frontend/study/StudySummary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "frontend/study/OutputUnits.h"
#include "frontend/study/ResultsTable.h"
#include "frontend/study/StudyPlan.h"

namespace torven::study {

namespace {

using Json = nlohmann::ordered_json;

Json SpreadJson(const Spread& s) {
    return Json{{"count", s.count}, {"min", s.min}, {"max", s.max}, {"mean", s.mean}, {"sd", s.sd},
                {"p5", s.p5},       {"p50", s.p50}, {"p95", s.p95}};
}

Json Ranking(const StudyDefinition& study, const ResultColumn& column) {
    Json ranking = Json::array();
    // Missing values are written as JSON null.
    auto number = [](const std::optional<double>& v) { return v ? Json(*v) : Json(); };
    for (const Swing& s : SwingsOf(study, column)) {
        ranking.push_back(
            Json{{"parameter", s.parameter}, {"low", number(s.low)}, {"high", number(s.high)}, {"swing", number(s.swing)}});
    }
    return ranking;
}

}  // namespace

std::vector<Swing> SwingsOf(const StudyDefinition& study, const ResultColumn& column) {
    std::vector<Swing> swings;
    // Runs are numbered from 1. A run beyond the column's values counts as missing.
    auto at = [&](std::size_t run) { return run <= column.values.size() ? column.values[run - 1] : std::nullopt; };
    for (std::size_t p = 0; p < study.parameters.size(); ++p) {
        // The swing is the absolute difference of a parameter's low and high runs; low 3.0 and
        // high 5.5 give 2.5. The swing is empty if either run is missing.
        const auto low = at(LowRunOf(p)), high = at(HighRunOf(p));
        swings.push_back({study.parameters[p].name, low, high,
                          low && high ? std::optional<double>(std::fabs(*high - *low)) : std::nullopt});
    }
    // Largest swing first. A missing swing sorts as -1, after every real swing, and stable_sort
    // keeps the parameters' order among equal swings.
    std::stable_sort(swings.begin(), swings.end(),
                     [](const Swing& a, const Swing& b) { return a.swing.value_or(-1) > b.swing.value_or(-1); });
    return swings;
}

Spread SpreadOf(std::vector<double> values) {
    Spread s;
    s.count = values.size();
    if (values.empty()) return s;
    // Sorting serves min, max and the percentiles. values is taken by value, so the caller's
    // vector is left as it was.
    std::sort(values.begin(), values.end());
    s.min = values.front();
    s.max = values.back();
    double sum = 0;
    for (const double v : values) sum += v;
    s.mean = sum / values.size();
    double squares = 0;
    for (const double v : values) squares += (v - s.mean) * (v - s.mean);
    // Sample standard deviation, dividing by n - 1. A single value gives 0.
    s.sd = values.size() > 1 ? std::sqrt(squares / (values.size() - 1)) : 0;
    auto percentile = [&](double p) {
        // Percentiles interpolate linearly between sorted values. With 11 values, p = 0.05 gives h
        // = 0.5, halfway between the first and second value.
        const double h = (values.size() - 1) * p;
        const auto below = static_cast<std::size_t>(std::floor(h));
        // above is clamped so that a single value, or p = 1, never indexes past the end.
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
    // The magnitude is compared, so -12 exceeds a limit of 10.
    for (const double v : values) e.exceeding += std::fabs(v) > limit ? 1 : 0;
    if (e.count == 0) return e;
    const double n = static_cast<double>(e.count);
    const double p = e.exceeding / n;
    const double z = 1.959963984540054;   // two-sided 95 %
    // Wilson score interval. For example, 2 exceeding out of 10 gives p = 0.2 and an interval of
    // about 0.057 to 0.510.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    e.probability = p;
    // At none or all exceeding the interval's end is 0 or 1 exactly; the
    // difference of centre and half would leave round-off there (1E-19).
    e.low = e.exceeding == 0 ? 0.0 : std::max(0.0, centre - half);
    e.high = e.exceeding == e.count ? 1.0 : std::min(1.0, centre + half);
    return e;
}

std::string SummaryText(const StudyDefinition& study, std::istream& results, int unitSystem) {
    const ResultsTable table = ReadResults(study, results, unitSystem);
    Json summary{{"method", std::string(MethodName(study.method))}, {"analyses", table.analyses}, {"ok", table.ok}};
    Json outputs = Json::object();
    for (const ResultColumn& column : table.outputs) {
        outputs[column.name] = SpreadJson(SpreadOf(column.Known()));
        if (!column.unit.empty()) outputs[column.name]["unit"] = column.unit;
    }
    // depth_unit is written only when the unit system names one.
    if (!DepthUnit(unitSystem).empty()) summary["depth_unit"] = DepthUnit(unitSystem);
    summary["outputs"] = outputs;
    Json limits = Json::object();
    for (const auto& [output, limit] : study.limits) {
        for (const ResultColumn& column : table.outputs) {
            // A limit applies to every column of its output, each keyed by that column's name. A
            // limit with no matching column adds nothing.
            if (column.output != output) continue;
            const Exceedance e = ExceedanceOf(column.Known(), limit);
            limits[column.name] = Json{{"limit", limit},       {"exceeding", e.exceeding}, {"count", e.count},
                                       {"probability", e.probability}, {"ci95_low", e.low}, {"ci95_high", e.high}};
        }
    }
    summary["limits"] = limits;
    // A ranking is written only for one-at-a-time studies, whose low and high runs SwingsOf reads.
    if (study.method == Method::OneAtATime) {
        Json ranking = Json::object();
        for (const ResultColumn& column : table.outputs) ranking[column.name] = Ranking(study, column);
        summary["ranking"] = ranking;
    }
    // Two-space indentation with a trailing newline.
    return summary.dump(2) + "\n";
}

}  // namespace torven::study
