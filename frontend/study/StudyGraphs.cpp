/*
 * Builds each study picture as a TGraphPlot with the ranges it is drawn in. AnswerGraph picks the
 * tornado, sweep or histogram builder by the study's method. Each builder scales its axes through
 * ScaleFor, so large values read in thousands or powers of ten, adds its lines through AddLine,
 * and ends with Rounded ranges that leave room for the legend. A limit the study sets on the
 * output is drawn at its magnitude on the side of the values.
 */
#include "frontend/study/StudyGraphs.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "frontend/data/GeneralFormat.h"
#include "frontend/study/NumberText.h"
#include "frontend/study/StudyPlan.h"
#include "frontend/study/StudySummary.h"

namespace torven::study {

namespace {

using results::TFloatPoint;
using results::TGraphPlot;

// Caption and title get the same text; markers start off and SweepGraph turns them on afterwards.
std::unique_ptr<TGraphPlot> NewGraph(const std::string& identifier, const std::string& title,
                                     const std::string& xCaption, const std::string& yCaption) {
    auto graph = std::make_unique<TGraphPlot>(identifier);
    graph->Caption = title;
    graph->Title = title;
    graph->XCaption = xCaption;
    graph->YCaption = yCaption;
    graph->XOnTop = false;
    graph->Markers = 0;
    graph->RoundSteps = true;
    return graph;
}

// Appends by growing the line count by one and filling the new last line; callers set the style
// through the returned reference.
results::TLine& AddLine(TGraphPlot& graph, const std::string& name, std::vector<TFloatPoint> points) {
    graph.SetLineCount(graph.LineCount() + 1);
    results::TLine& line = graph.Line(graph.LineCount() - 1);
    line.Points = std::move(points);
    line.Name = name;
    return line;
}

// Ends rounded outward to a tenth of the span's decade.
results::AxisRange Rounded(double low, double high) {
    // A zero or reversed span is widened so the logarithm below stays finite: low = high = 0
    // becomes -0.5 to 0.5.
    if (high <= low) {
        low -= 0.5 * std::max(1.0, std::fabs(low));
        high = low + std::max(1.0, std::fabs(low));
    }
    // The step is a tenth of the span's decade: 12.3 to 87.6 spans 75.3, giving a step of 1 and
    // ends 12 to 88.
    const double step = std::pow(10.0, std::floor(std::log10(high - low))) / 10;
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

// An empty list gives 0, for which ScaleFor returns no scale.
double Largest(const std::vector<double>& values) {
    double largest = 0;
    for (const double v : values) largest = std::max(largest, std::fabs(v));
    return largest;
}

// "name (1000 lbs)", "name (× 1000)", "name (lbs)" or the name alone.
std::string AxisTitle(const std::string& name, const std::string& unit, const AxisScale& scale) {
    // Unit "lbs" with scale "1000" gives "name (1000 lbs)"; with no unit it gives "name (× 1000)".
    if (scale.name.empty()) return unit.empty() ? name : name + " (" + unit + ")";
    return name + " (" + (unit.empty() ? "\u00d7 " + scale.name : scale.name + " " + unit) + ")";
}

std::string Number(double value) { return data::FormatGeneral(value, 6); }

std::string ValueText(double value, const std::string& unit) { return Number(value) + (unit.empty() ? "" : " " + unit); }

// "15000 to 25000 lbs"; millions and more in powers of ten: "4.272 to 6.408 × 10^9 lbs-in^2".
std::string RangeText(double low, double high, const std::string& unit) {
    // Only magnitudes of a million or more get a factor here, although ScaleFor scales from 10
    // 000; 4.272e9 gives factor 1e9 named "10^9".
    const AxisScale scale = std::max(std::fabs(low), std::fabs(high)) >= 1e6 ? ScaleFor(std::max(std::fabs(low), std::fabs(high))) : AxisScale{};
    const std::string units = (scale.name.empty() ? "" : "\u00d7 " + scale.name) + (scale.name.empty() || unit.empty() ? "" : " ") + unit;
    return Number(low / scale.factor) + " to " + Number(high / scale.factor) + (units.empty() ? "" : " " + units);
}

std::string PercentText(double share) { return data::FormatFixed(100 * share, 1) + " %"; }

}  // namespace

// NaN fails the comparison and infinity the finiteness test; both get no scale. 25000 gives
// floor(4.40 / 3) = 1, so factor 1000 named "1000"; 3.5e6 gives 2, so 1e6 named "10^6".
AxisScale ScaleFor(double largestMagnitude) {
    if (!(largestMagnitude >= 1e4) || !std::isfinite(largestMagnitude)) return {};
    const int thousands = static_cast<int>(std::floor(std::log10(largestMagnitude) / 3));
    return {std::pow(1000.0, thousands), thousands == 1 ? "1000" : "10^" + std::to_string(3 * thousands)};
}

std::optional<StudyPicture> TornadoGraph(const StudyDefinition& study, const ResultsTable& table,
                                         const ResultColumn& output) {
    // The base run's output is the first value; without it no bar has a start, so there is no
    // graph.
    if (output.values.empty() || !output.values.front()) return std::nullopt;
    const double base = *output.values.front();
    const AxisScale scale = ScaleFor(Largest(output.Known()));
    auto graph = NewGraph("tornado-" + output.name, "Tornado of " + output.name,
                          AxisTitle(output.name, output.unit, scale), "");
    const std::vector<Swing> swings = SwingsOf(study, output);
    const double rows = static_cast<double>(swings.size());
    const double x0 = base / scale.factor;
    // The base line runs from below the first row to above the last, crossing every bar's start.
    AddLine(*graph, "base run: " + ValueText(base, output.unit), {{x0, 0.5}, {x0, rows + 0.5}}).Style =
        results::LineStyle::Unmarked;
    std::vector<TFloatPoint> low, high;
    double xLow = x0, xHigh = x0;
    for (std::size_t rank = 0; rank < swings.size(); ++rank) {
        const Swing& swing = swings[rank];
        const double y = rows - static_cast<double>(rank);   // the largest swing on top
        const auto p = std::find_if(table.parameters.begin(), table.parameters.end(),
                                    [&](const ResultColumn& c) { return c.name == swing.parameter; });
        std::string label = swing.parameter;
        if (p != table.parameters.end()) {
            const std::size_t index = static_cast<std::size_t>(p - table.parameters.begin());
            // Run numbers count from 1 and column positions from 0: parameter 0 has runs 2 and 3,
            // read as values[1] and values[2]. The size check keeps the read inside the column.
            const auto lowValue = p->values.size() >= LowRunOf(index) ? p->values[LowRunOf(index) - 1] : std::nullopt;
            const auto highValue = p->values.size() >= HighRunOf(index) ? p->values[HighRunOf(index) - 1] : std::nullopt;
            if (lowValue && highValue) label += "\n" + RangeText(*lowValue, *highValue, p->unit);
        }
        graph->YLabels.push_back({y, label});
        // A parameter without a swing keeps its labelled row but gets no bars.
        if (!swing.swing) continue;
        // Each bar is a pair of points from the base value to the run's value at the row's height;
        // the x extent widens to take it in.
        for (auto [bars, value] : {std::pair{&low, *swing.low}, std::pair{&high, *swing.high}}) {
            bars->push_back({x0, y});
            bars->push_back({value / scale.factor, y});
            xLow = std::min(xLow, value / scale.factor);
            xHigh = std::max(xHigh, value / scale.factor);
        }
    }
    for (auto [name, bars] : {std::pair{"parameter at its low value", &low}, std::pair{"parameter at its high value", &high}}) {
        results::TLine& line = AddLine(*graph, name, std::move(*bars));
        line.Style = results::LineStyle::Bars;
        line.BarWidth = 0.6;
    }
    // The margin is at least a thousandth of the base value's magnitude, so a tornado whose bars
    // are all empty still gets some room.
    const double margin = 0.08 * std::max(xHigh - xLow, std::fabs(x0) * 1e-3);
    // The legend sits below the rows.
    const double legendRoom = std::max(0.7, 0.22 * rows);
    return StudyPicture{std::move(graph), {Rounded(xLow - margin, xHigh + margin), {0.5 - legendRoom, rows + 0.5}}};
}

std::optional<StudyPicture> HistogramGraph(const ResultColumn& output, std::optional<double> limit) {
    std::vector<double> values = output.Known();
    if (values.empty()) return std::nullopt;
    // The limit shares the values' scale so its line lands among them; the exceedance below is
    // computed on the unscaled values.
    const AxisScale scale = ScaleFor(std::max(Largest(values), limit ? std::fabs(*limit) : 0.0));
    const Exceedance exceeding = limit ? ExceedanceOf(values, *limit) : Exceedance{};
    for (double& v : values) v /= scale.factor;
    std::sort(values.begin(), values.end());
    // About sqrt(n) bins: 200 values give ceil(14.14) = 15, while 10 values give 4, which is
    // clamped up to 5.
    const int bins = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(values.size())))), 5, 50);
    double low = values.front(), high = values.back();
    // Equal values would give a zero bin width and a division by zero below.
    if (high == low) {
        low -= 0.5;
        high += 0.5;
    }
    const double width = (high - low) / bins;
    std::vector<int> counts(bins, 0);
    // The largest value computes to index bins and is clamped into the last bin.
    for (const double v : values) counts[std::min(bins - 1, static_cast<int>((v - low) / width))]++;
    const int tallest = *std::max_element(counts.begin(), counts.end());

    auto graph = NewGraph("histogram-" + output.name, "Histogram of " + output.name,
                          AxisTitle(output.name, output.unit, scale), "Analyses per bin");
    graph->YCaptionRight = "Cumulative share of analyses (%)";
    graph->PageLegendCorner = results::LegendCorner::TopLeft;
    // The outline starts and ends at zero height with two points per bin at its edges, so one
    // unmarked line draws a step shape.
    std::vector<TFloatPoint> bars = {{low, 0}};
    for (int b = 0; b < bins; ++b) {
        bars.push_back({low + b * width, static_cast<double>(counts[b])});
        bars.push_back({low + (b + 1) * width, static_cast<double>(counts[b])});
    }
    bars.push_back({high, 0});
    AddLine(*graph, "analyses (" + std::to_string(values.size()) + ")", bars).Style = results::LineStyle::Unmarked;
    std::vector<TFloatPoint> cumulative;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // One point per distinct value, at the share of values up to and including it: 1, 2, 2, 3
        // gives (1, 25), (2, 75), (3, 100).
        if (i + 1 < values.size() && values[i + 1] == values[i]) continue;
        cumulative.push_back({values[i], 100.0 * static_cast<double>(i + 1) / values.size()});
    }
    auto& share = AddLine(*graph, "cumulative share (right axis)", cumulative);
    share.OnRightAxis = true;
    share.Style = results::LineStyle::Unmarked;
    // Room above the tallest bar for the legend.
    const results::AxisRange counted = Rounded(0, tallest * 1.45);
    double xLow = low, xHigh = high;
    if (limit) {
        // A limit bounds the magnitude: drawn on the side of the values.
        const double at = std::fabs(*limit) / scale.factor;
        const std::string name = "limit " + ValueText(std::fabs(*limit), output.unit) + ": exceeded by " +
                                 PercentText(exceeding.probability) + " (95 %: " + PercentText(exceeding.low) +
                                 " to " + PercentText(exceeding.high) + ")";
        for (const double x : {at, -at}) {
            // Each sign's line is drawn only when some value lies on that side: the positive line
            // needs the largest value above zero.
            if ((x > 0 && high <= 0) || (x < 0 && low >= 0)) continue;
            auto& line = AddLine(*graph, name, {{x, 0}, {x, static_cast<double>(counted.max)}});
            line.Label = "exceeded by " + PercentText(exceeding.probability);
            line.Style = results::LineStyle::Unmarked;
            // One legend row for both signs.
            line.Listed = graph->LineCount() == 3;
            xLow = std::min(xLow, x);
            xHigh = std::max(xHigh, x);
        }
    }
    const double margin = 0.05 * (xHigh - xLow);
    return StudyPicture{std::move(graph), {Rounded(xLow - margin, xHigh + margin), counted}};
}

std::optional<StudyPicture> SweepGraph(const ResultsTable& table, const ResultColumn& output,
                                       std::optional<double> limit) {
    if (table.parameters.empty()) return std::nullopt;
    const ResultColumn& x = table.parameters.front();
    const AxisScale xScale = ScaleFor(Largest(x.Known()));
    const AxisScale yScale = ScaleFor(Largest(output.Known()));
    auto graph = NewGraph("sweep-" + output.name, output.name + " against " + x.name,
                          AxisTitle(x.name, x.unit, xScale), AxisTitle(output.name, output.unit, yScale));
    graph->Markers = 1;
    graph->PageLegendCorner = results::LegendCorner::TopRight;
    // Runs with the same values of the other parameters make one line.
    std::map<std::string, std::vector<TFloatPoint>> lines;
    std::vector<std::string> order;
    for (std::size_t run = 0; run < output.values.size(); ++run) {
        // Runs missing the output or the first parameter are left out.
        if (!output.values[run] || !x.values[run]) continue;
        std::string name;
        // With a single parameter the name stays empty and the line is named after the output.
        for (std::size_t p = 1; p < table.parameters.size(); ++p) {
            const auto& v = table.parameters[p].values[run];
            name += (name.empty() ? "" : ", ") + table.parameters[p].name + " = " +
                    (v ? ValueText(*v, table.parameters[p].unit) : "?");
        }
        // order keeps the lines in the order of their first run, since the map itself would sort
        // them by name.
        if (!lines.count(name)) order.push_back(name);
        lines[name].push_back({*x.values[run] / xScale.factor, *output.values[run] / yScale.factor});
    }
    double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    for (const std::string& name : order) {
        auto& points = lines[name];
        // The stable sort keeps run order among points with equal x.
        std::stable_sort(points.begin(), points.end(), [](const TFloatPoint& a, const TFloatPoint& b) { return a.X < b.X; });
        for (const TFloatPoint& point : points) {
            xLow = std::min(xLow, static_cast<double>(point.X));
            xHigh = std::max(xHigh, static_cast<double>(point.X));
            yLow = std::min(yLow, static_cast<double>(point.Y));
            yHigh = std::max(yHigh, static_cast<double>(point.Y));
        }
        AddLine(*graph, name.empty() ? output.name : name, points);
    }
    // The graph is built before this test, but with no points it is dropped.
    if (order.empty()) return std::nullopt;
    if (limit) {
        // A limit bounds the magnitude: drawn on the side of the values.
        const double at = (yLow + yHigh < 0 ? -1 : 1) * std::fabs(*limit) / yScale.factor;
        // Across the whole plot, which clips it.
        const double reach = std::max(xHigh - xLow, 1.0);
        auto& line = AddLine(*graph, "limit " + ValueText(std::fabs(*limit), output.unit),
                             {{xLow - reach, at}, {xHigh + reach, at}});
        line.Style = results::LineStyle::Unmarked;
        yLow = std::min(yLow, at);
        yHigh = std::max(yHigh, at);
    }
    const double xSpan = xHigh - xLow, ySpan = yHigh - yLow;
    // The lines take the lower part; the legend's rows sit above them.
    const double legendRoom = ySpan * (0.25 + 0.08 * static_cast<double>(std::min<std::size_t>(order.size(), 8)));
    return StudyPicture{std::move(graph),
                        {Rounded(xLow - 0.05 * xSpan, xHigh + 0.05 * xSpan),
                         Rounded(yLow - 0.05 * ySpan, yHigh + 0.05 * ySpan + legendRoom)}};
}

std::optional<double> LimitOf(const StudyDefinition& study, const std::string& output) {
    std::optional<double> limit;
    // When the study names an output more than once, the last limit wins.
    for (const auto& [name, value] : study.limits) {
        if (name == output) limit = value;
    }
    return limit;
}

std::optional<StudyPicture> AnswerGraph(const StudyDefinition& study, const ResultsTable& table,
                                        const ResultColumn& output) {
    std::optional<StudyPicture> graph;
    switch (study.method) {
    case Method::OneAtATime:
        graph = TornadoGraph(study, table, output);
        break;
    case Method::Grid:
        // The limit is looked up by output.output rather than the column name.
        graph = SweepGraph(table, output, LimitOf(study, output.output));
        break;
    case Method::MonteCarlo:
    case Method::LatinHypercube:
    case Method::Cases:
        graph = HistogramGraph(output, LimitOf(study, output.output));
        break;
    }
    // A picture whose builder added no lines is dropped as well.
    if (graph && graph->graph->LineCount() == 0) graph.reset();
    return graph;
}

}  // namespace torven::study
