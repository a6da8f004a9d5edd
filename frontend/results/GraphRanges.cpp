/*
 * Derives a graph's axis ranges, tick steps, tick positions and label text. RangesOf scans every
 * point into ranges that always hold zero and rounds them outward with RoundedAxis. StepsFor and
 * RoundStepsFor pick steps for an axis length in pixels. TicksOf lists the multiples of the tick
 * step. SnapWhole protects each floor, ceil and trunc from a quotient that rounding error leaves
 * just off a whole number.
 */
#include "frontend/results/GraphRanges.h"

#include <algorithm>
#include <cmath>

#include "frontend/data/GeneralFormat.h"

namespace torven::results {

namespace {

// Quotients this close to a whole number count as whole, so that an end
// already on a multiple of the step is not pushed a step further out.
constexpr long double kWholeTolerance = 1e-9L;

// Caps how many ticks one call may produce.
constexpr long double kMaxTicks = 100000;

long double SnapWhole(long double quotient) {
    const long double whole = std::nearbyint(quotient);
    // The tolerance grows with the quotient's size, so large quotients snap as readily as small
    // ones.
    return std::fabs(quotient - whole) <= kWholeTolerance * std::max(1.0L, std::fabs(whole)) ? whole : quotient;
}

long double PowerOfTen(long double value) { return std::pow(10.0L, std::floor(std::log10(value))); }

}  // namespace

std::optional<AxisRange> RoundedAxis(long double from, long double to) {
    // E.g. 3.2..47 becomes 0..47, span 47, step 10 (4.7 is not below 3), rounded to 0..50. By
    // contrast 0..2.5 gives step 1, then 0.1 because 2.5 < 3, and stays 0..2.5.
    AxisRange range{std::min({from, to, 0.0L}), std::max({from, to, 0.0L})};
    if (range.min == range.max) {
        range.min -= 0.01L;
        range.max += 0.01L;
    }
    const long double span = range.Span();
    // An infinite point value gives an infinite span and therefore no range.
    if (!std::isfinite(span)) return std::nullopt;
    long double step = PowerOfTen(span);
    if (span / step < 3) step /= 10;
    if (!(step > 0) || !std::isfinite(step)) return std::nullopt;
    return AxisRange{std::floor(SnapWhole(range.min / step)) * step, std::ceil(SnapWhole(range.max / step)) * step};
}

std::optional<DataRanges> RangesOf(const TGraphPlot& graph, LineList list) {
    // Starting at zero is what keeps 0 in both ranges. A list with no points gives 0..0, which
    // widens to -0.01..0.01.
    long double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (const TLine& line : graph.Lines(list)) {
        for (const TFloatPoint& p : line.Points) {
            xmin = std::min(xmin, p.X);
            xmax = std::max(xmax, p.X);
            ymin = std::min(ymin, p.Y);
            ymax = std::max(ymax, p.Y);
        }
    }
    const auto x = RoundedAxis(xmin, xmax);
    const auto y = RoundedAxis(ymin, ymax);
    if (!x || !y) return std::nullopt;
    return DataRanges{*x, *y};
}

std::optional<TickSteps> StepsFor(AxisRange range, int pixels, int textHeight) {
    if (textHeight <= 0) return std::nullopt;
    // E.g. 600 pixels at text height 16: 600 / 96 = 6 divisions. A range of 0..50 then gives raw
    // 8.33, leading digit 8, major 8 and tick 1.6.
    const int divisions = std::abs(pixels) / (6 * textHeight);
    if (divisions == 0 || !(range.Span() > 0)) return std::nullopt;
    const long double raw = range.Span() / divisions;
    const long double power = PowerOfTen(raw);
    const long double leading = std::trunc(SnapWhole(raw / power));
    const long double major = leading < 2 ? power : leading * power;
    if (!(major > 0) || !std::isfinite(major)) return std::nullopt;
    return TickSteps{major, major / 5};
}

std::optional<TickSteps> RoundStepsFor(AxisRange range, int pixels, int textHeight) {
    const auto steps = StepsFor(range, pixels, textHeight);
    if (!steps) return steps;
    const long double power = PowerOfTen(steps->major);
    const long double leading = SnapWhole(steps->major / power);
    // The leading digit rounds up to 1, 2, 5 or 10, so a major step of 8 becomes 10 with ticks of
    // 2; it never narrows.
    const long double major = (leading <= 1 ? 1 : leading <= 2 ? 2 : leading <= 5 ? 5 : 10) * power;
    return TickSteps{major, major / 5};
}

std::vector<Tick> TicksOf(AxisRange range, const TickSteps& steps) {
    std::vector<Tick> ticks;
    if (!(steps.tick > 0)) return ticks;
    const long double first = std::ceil(SnapWhole(range.min / steps.tick));
    const long double last = std::floor(SnapWhole(range.max / steps.tick));
    // Steps of another range could ask for more ticks than any screen shows.
    if (!(last - first < kMaxTicks)) return ticks;
    for (long double i = first; i <= last; ++i) {
        // Indices are multiples of the tick step counted from zero, so every fifth one lands on a
        // multiple of the major step.
        ticks.push_back({i * steps.tick, std::fmod(i, 5.0L) == 0});
    }
    return ticks;
}

std::string TickLabel(long double value) { return data::FormatGeneral(value, 4); }

std::string ReadoutCaption(const std::string& caption, long double x, long double y) {
    return caption + " X: " + data::FormatGeneral(x, 5) + " Y: " + data::FormatGeneral(y, 5);
}

}  // namespace torven::results
