#include "frontend/study/StudyGraphs.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "frontend/study/NumberText.h"
#include "frontend/study/StudySummary.h"

namespace torven::study {

namespace {

using results::TFloatPoint;
using results::TGraphPlot;

std::unique_ptr<TGraphPlot> NewGraph(const std::string& identifier, const std::string& title,
                                     const std::string& xCaption, const std::string& yCaption) {
    auto graph = std::make_unique<TGraphPlot>(identifier);
    graph->Caption = title;
    graph->Title = title;
    graph->XCaption = xCaption;
    graph->YCaption = yCaption;
    graph->XOnTop = false;
    graph->Markers = 0;
    return graph;
}

results::TLine& AddLine(TGraphPlot& graph, const std::string& name, std::vector<TFloatPoint> points) {
    graph.SetLineCount(graph.LineCount() + 1);
    results::TLine& line = graph.Line(graph.LineCount() - 1);
    line.Points = std::move(points);
    line.Name = name;
    return line;
}

// Ends rounded outward to a tenth of the span's decade.
results::AxisRange Rounded(double low, double high) {
    if (high <= low) {
        low -= 0.5 * std::max(1.0, std::fabs(low));
        high = low + std::max(1.0, std::fabs(low));
    }
    const double step = std::pow(10.0, std::floor(std::log10(high - low))) / 10;
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

// Margins of 5 % of the values' span; the legend takes the right 40 %.
std::optional<StudyPicture> Framed(std::unique_ptr<TGraphPlot> graph, bool yFromZero) {
    double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    for (const results::TLine& line : graph->Lines()) {
        for (const TFloatPoint& p : line.Points) {
            xLow = std::min(xLow, static_cast<double>(p.X));
            xHigh = std::max(xHigh, static_cast<double>(p.X));
            yLow = std::min(yLow, static_cast<double>(p.Y));
            yHigh = std::max(yHigh, static_cast<double>(p.Y));
        }
    }
    if (!std::isfinite(xLow) || !std::isfinite(yLow)) return std::nullopt;
    if (yFromZero) yLow = std::min(0.0, yLow);
    const double xSpan = xHigh - xLow, ySpan = yHigh - yLow;
    results::DataRanges ranges;
    ranges.x = Rounded(xLow - 0.05 * xSpan, xHigh + 0.05 * xSpan + 0.7 * xSpan);
    ranges.y = Rounded(yFromZero ? yLow : yLow - 0.05 * ySpan, yHigh + 0.05 * ySpan);
    return StudyPicture{std::move(graph), ranges};
}

}  // namespace

std::optional<StudyPicture> TornadoGraph(const StudyDefinition& study, const ResultColumn& output) {
    auto graph = NewGraph("tornado-" + output.name, "Tornado of " + output.name, TitleOf(output), "Rank of the swing");
    const std::vector<Swing> swings = SwingsOf(study, output);
    graph->WidthLine = 8;
    int rank = 0;
    for (const Swing& swing : swings) {
        ++rank;
        if (!swing.swing) continue;
        const double y = static_cast<double>(swings.size()) + 1 - rank;
        AddLine(*graph, swing.parameter, {{*swing.low, y}, {*swing.high, y}});
    }
    if (!output.values.empty() && output.values.front()) {
        const double base = *output.values.front();
        AddLine(*graph, "base: " + NumberText(base), {{base, 0.5}, {base, swings.size() + 0.5}});
    }
    auto picture = Framed(std::move(graph), true);
    // Whole ranks on the vertical axis.
    if (picture) picture->ranges.y = {0, static_cast<double>(swings.size() + 1)};
    return picture;
}

std::optional<StudyPicture> HistogramGraph(const ResultColumn& output, std::optional<double> limit) {
    std::vector<double> values = output.Known();
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const int bins = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(values.size())))), 5, 50);
    double low = values.front(), high = values.back();
    if (high == low) {
        low -= 0.5;
        high += 0.5;
    }
    const double width = (high - low) / bins;
    std::vector<int> counts(bins, 0);
    for (const double v : values) counts[std::min(bins - 1, static_cast<int>((v - low) / width))]++;
    const int tallest = *std::max_element(counts.begin(), counts.end());

    auto graph = NewGraph("histogram-" + output.name, "Histogram of " + output.name, TitleOf(output),
                          "Analyses per bin");
    std::vector<TFloatPoint> bars = {{low, 0}};
    for (int b = 0; b < bins; ++b) {
        bars.push_back({low + b * width, static_cast<double>(counts[b])});
        bars.push_back({low + (b + 1) * width, static_cast<double>(counts[b])});
    }
    bars.push_back({high, 0});
    AddLine(*graph, "analyses (" + std::to_string(values.size()) + ")", bars);
    std::vector<TFloatPoint> cumulative;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i + 1 < values.size() && values[i + 1] == values[i]) continue;
        cumulative.push_back({values[i], tallest * static_cast<double>(i + 1) / values.size()});
    }
    AddLine(*graph, "cumulative share (tallest bar = 100 %)", cumulative);
    if (limit) AddLine(*graph, "limit " + NumberText(*limit), {{*limit, 0}, {*limit, static_cast<double>(tallest)}});
    return Framed(std::move(graph), true);
}

std::optional<StudyPicture> SweepGraph(const ResultsTable& table, const ResultColumn& output) {
    if (table.parameters.empty()) return std::nullopt;
    const ResultColumn& x = table.parameters.front();
    auto graph = NewGraph("sweep-" + output.name, output.name + " against " + x.name, x.name, TitleOf(output));
    graph->Markers = 1;
    // Runs with the same values of the other parameters make one line.
    std::map<std::string, std::vector<TFloatPoint>> lines;
    std::vector<std::string> order;
    for (std::size_t run = 0; run < output.values.size(); ++run) {
        if (!output.values[run] || !x.values[run]) continue;
        std::string name;
        for (std::size_t p = 1; p < table.parameters.size(); ++p) {
            const auto& v = table.parameters[p].values[run];
            name += (name.empty() ? "" : ", ") + table.parameters[p].name + " = " + (v ? NumberText(*v) : "?");
        }
        if (!lines.count(name)) order.push_back(name);
        lines[name].push_back({*x.values[run], *output.values[run]});
    }
    for (const std::string& name : order) {
        auto& points = lines[name];
        std::stable_sort(points.begin(), points.end(), [](const TFloatPoint& a, const TFloatPoint& b) { return a.X < b.X; });
        AddLine(*graph, name.empty() ? output.name : name, points);
    }
    return Framed(std::move(graph), false);
}

}  // namespace torven::study
