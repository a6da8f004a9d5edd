/*
 * Turns a design's evaluated lengths into graphs, one for each quantity in kQuantities. GraphOf
 * collects the quantity's value at each length, skipping lengths that have none. It builds a
 * TGraphPlot with the values, a horizontal limit line and, when there is an answer, a vertical
 * answer line, then derives rounded axis ranges. DesignGraphs does this for the chosen design, or
 * the first design when none is chosen, and keeps only the graphs that have points.
 */
#include "frontend/design/DesignChart.h"

#include <algorithm>
#include <cmath>

#include "frontend/design/DesignOutputs.h"
#include "frontend/study/NumberText.h"

namespace torven::design {

namespace {

using results::TFloatPoint;
using results::TGraphPlot;
using study::NumberText;

// One charted quantity: the criterion whose values it plots, the graph identifier, its title and
// the DesignUnits member that holds its unit (null for closure, which has no unit).
struct Quantity {
    Criterion criterion;
    const char* identifier;
    const char* title;
    std::string DesignUnits::*unit;
};

// The order of this table is the order of the returned graphs.
const Quantity kQuantities[] = {
    {Criterion::Deflection, "design-deflection", "Maximum deflection", &DesignUnits::deflection},
    {Criterion::Moment, "design-moment", "Maximum bending moment", &DesignUnits::moment},
    {Criterion::Shear, "design-shear", "Maximum shear", &DesignUnits::shear},
    {Criterion::TiebackForce, "design-tieback-force", "Largest tieback force", &DesignUnits::force},
    {Criterion::Closure, "design-closure", "Closure with the soil's strength divided by the factor", nullptr},
};

std::optional<double> ValueAt(const LengthEvaluation& length, Criterion criterion) {
    switch (criterion) {
    case Criterion::Deflection: return length.deflection;
    case Criterion::Moment: return length.moment;
    case Criterion::Shear: return length.shear;
    case Criterion::TiebackForce: return length.tiebackForce;
    case Criterion::Closure:
        // Closure is plotted as 1 or 0, and only at lengths whose outcome is valid; invalid
        // lengths give no point.
        return length.outcome.invalid.empty() ? std::optional<double>(length.closesWithFactor ? 1 : 0) : std::nullopt;
    }
    return std::nullopt;
}

void AddLine(TGraphPlot& graph, const std::string& name, std::vector<TFloatPoint> points) {
    // Grows the line count by one and fills the new last line.
    graph.SetLineCount(graph.LineCount() + 1);
    results::TLine& line = graph.Line(graph.LineCount() - 1);
    line.Points = std::move(points);
    line.Name = name;
}

// Ends rounded outward to half the span's decade (a tenth for values that
// start at zero), so the ticks fall on round lengths.
results::AxisRange Rounded(double low, double high, double fraction) {
    // A zero or reversed span is widened so the logarithm is defined; for example, low 0 and high
    // 0 give high 1.
    if (high <= low) high = low + std::max(1.0, std::fabs(low));
    // For example, low 0 and high 37 with fraction 0.1 give a decade of 10 and a step of 1, so the
    // range is 0 to 37; with fraction 0.5 the step is 5 and the range is 0 to 40.
    const double step = std::pow(10.0, std::floor(std::log10(high - low))) * fraction;
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

std::optional<DesignGraph> GraphOf(const Quantity& quantity, const SectionDesign& design, const DesignResult& result) {
    const DesignUnits units = DesignUnitsOf(result.unitSystem);
    std::vector<TFloatPoint> points;
    for (const LengthEvaluation& length : design.lengths) {
        if (const std::optional<double> value = ValueAt(length, quantity.criterion)) {
            points.push_back({length.outcome.length, *value});
        }
    }
    if (points.empty()) return std::nullopt;
    auto graph = std::make_unique<TGraphPlot>(quantity.identifier);
    graph->SetUnits(result.unitSystem);
    graph->Caption = graph->Title = quantity.title;
    graph->XCaption = "Wall length (" + units.length + ")";
    const bool closure = quantity.criterion == Criterion::Closure;
    graph->YCaption = closure ? "Closes with F = " + NumberText(design.criteria.factor) + " (1 yes, 0 no)"
                              : std::string(quantity.title) + " (" + units.*quantity.unit + ")";
    graph->XOnTop = false;
    graph->Markers = 1;
    AddLine(*graph, closure ? "closes with F = " + NumberText(design.criteria.factor) : quantity.title, points);
    double top = 0;
    // top starts at zero, so the y range starts at zero even when every value is negative.
    for (const TFloatPoint& p : points) top = std::max(top, static_cast<double>(p.Y));
    // The x ends are the first and last evaluated lengths, whether or not those lengths have a
    // value.
    const double left = design.lengths.front().outcome.length, right = design.lengths.back().outcome.length;
    // Lines take their colours by their place in the legend: the limit
    // keeps its place, said to be none, so the answer has one colour on
    // every graph.
    const std::optional<double> limit = LimitOf(design.criteria, quantity.criterion);
    AddLine(*graph, limit ? "limit " + NumberText(*limit) + " " + units.*quantity.unit : std::string("no limit given"),
            {{left, limit.value_or(0)}, {right, limit.value_or(0)}});
    if (limit) {
        top = std::max(top, *limit);
    } else {
        // A limit that is not given is still added as a line at zero, but inactive, so it draws
        // nothing.
        graph->Line(graph->LineCount() - 1).Active = false;
    }
    // Room above the values for the legend.
    top = closure ? 1.5 : std::max(top * 1.5, 1e-12);
    // The answer line runs from zero to the padded top, so it spans every plotted value.
    if (design.answer.length) {
        const double at = design.lengths[*design.answer.length].outcome.length;
        AddLine(*graph, "answer " + NumberText(at) + " " + units.length, {{at, 0}, {at, top}});
    }
    // The margin is 2% of the span on each side, with a tiny floor so a single length still gets a
    // span; for example, lengths 10 to 30 give a margin of 0.4.
    const double margin = std::max(0.02 * (right - left), 1e-9);
    DesignGraph drawn{std::move(graph), {}};
    // For example, x from 9.6 to 30.4 has a span of 20.8 and a decade of 10, so the step is 5 and
    // the range is 5 to 35.
    drawn.ranges.x = Rounded(left - margin, right + margin, 0.5);
    drawn.ranges.y = Rounded(0, top, 0.1);
    return drawn;
}

}  // namespace

std::vector<DesignGraph> DesignGraphs(const DesignResult& result) {
    // front() requires at least one design when none is chosen.
    const SectionDesign& design = result.Chosen() ? *result.Chosen() : result.designs.front();
    std::vector<DesignGraph> graphs;
    for (const Quantity& quantity : kQuantities) {
        if (auto graph = GraphOf(quantity, design, result)) graphs.push_back(std::move(*graph));
    }
    return graphs;
}

}  // namespace torven::design
