#pragma once
// Axis ranges, tick steps and labels of a graph window. Windows compute the
// ranges once when they are created and keep them as the full ranges.
#include <optional>
#include <string>
#include <vector>

#include "frontend/results/TGraphPlot.h"

namespace torven::results {

struct AxisRange {
    long double min = 0;
    long double max = 0;

    long double Span() const { return max - min; }
    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

struct DataRanges {
    AxisRange x;
    AxisRange y;
};

// An axis through the values from..to that always holds 0: equal ends are
// widened by 0.01 each way, then both ends are rounded outward to multiples
// of the step 10^floor(log10(span)), a tenth of it when the span's leading
// part is below 3. Empty when that step underflows to 0.
std::optional<AxisRange> RoundedAxis(long double from, long double to);

// The ranges of every point of every line of a list (0 always included);
// empty when an axis cannot be scaled, and the window then closes itself.
std::optional<DataRanges> RangesOf(const TGraphPlot& graph, LineList list = LineList::Main);

struct TickSteps {
    long double major = 0;  // grid lines and labels
    long double tick = 0;   // a fifth of it: tick marks
};

// Steps for an axis of `pixels` length at text height `textHeight`: one
// division per six text heights; empty (no grid) when there is not room for
// one division.
std::optional<TickSteps> StepsFor(AxisRange range, int pixels, int textHeight);

// Steps of 1, 2 or 5 times a power of ten, for pictures whose numbers are
// read off: at least as wide as StepsFor's.
std::optional<TickSteps> RoundStepsFor(AxisRange range, int pixels, int textHeight);

struct Tick {
    long double value = 0;
    bool major = false;  // every fifth tick: dotted grid line and label
};

// The multiples of the tick step inside the range, in increasing order.
std::vector<Tick> TicksOf(AxisRange range, const TickSteps& steps);

// Tick labels: general format with 4 significant digits.
std::string TickLabel(long double value);
// The window caption while the mouse is over the plot: Caption, " X: ",
// x, " Y: ", y, both in general format with 5 significant digits.
std::string ReadoutCaption(const std::string& caption, long double x, long double y);

}  // namespace torven::results
