/*
 * Converts between a row of the study window's table (ParameterEntry) and the study file's
 * parameter (ParameterSpec) for each method. DefaultEntry seeds a row from the parameter's current
 * value. SpecOf writes only the fields the chosen method uses. EntryOf reads a spec back and
 * throws StudyError for one the row cannot hold. Both directions build grid values with
 * GridValues, so a row written and read again compares equal.
 */
#include "frontend/study/ParameterEntry.h"

#include <cmath>

#include "frontend/study/StudyError.h"

namespace torven::study {

namespace {

// Fraction taken either side of the current value by DefaultEntry; it is also the starting
// coefficient of variation.
constexpr double kSpread = 0.1;
// Significant digits that Rounded keeps.
constexpr int kDefaultDigits = 4;

// 10 % off 594 is 534.6, not 534.6000000000001: a whole number divided by
// an exact power of ten is the double nearest the decimal.
double Rounded(double value) {
    // Zero and non-finite values are returned as they are, since log10 of 0 is minus infinity.
    if (value == 0 || !std::isfinite(value)) return value;
    // Decimals that keep four significant digits: 534.6 has floor(log10) 2, so 4 - 1 - 2 = 1
    // decimal, and round(5346) / 10 gives 534.6.
    const int decimals = kDefaultDigits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // From 1000 upward decimals is 0 or less, so the value is rounded to a whole step instead:
    // 12345 gives step 10 and round(1234.5) * 10 = 12350.
    if (decimals <= 0) {
        const double step = std::pow(10.0, -decimals);
        return std::round(value / step) * step;
    }
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The grid's values as Range in the study file reader makes them.
std::vector<ValueSpec> GridValues(const ParameterEntry& entry) {
    std::vector<ValueSpec> values;
    // The last value is `to` itself, so the far end never drifts. With one step that branch is
    // taken at once and nothing divides by zero. Example: 0 to 10 in 3 steps gives 0, 5, 10.
    for (int i = 0; i < entry.steps; ++i) {
        const double value =
            i == entry.steps - 1 ? entry.to : entry.from + (entry.to - entry.from) * i / (entry.steps - 1);
        values.push_back({entry.as, value});
    }
    return values;
}

// Relative tolerance scaled by the larger magnitude, but never below 1, so values near zero are
// compared absolutely.
bool Close(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// The row keeps only the two ends and the count. The given values must therefore match the evenly
// spaced ones GridValues rebuilds from them: 0, 4, 10 is rebuilt as 0, 5, 10 and throws.
void FillGrid(const ParameterSpec& given, ParameterEntry& entry) {
    const std::vector<ValueSpec>& values = given.values;
    entry.from = values.front().number;
    entry.to = values.back().number;
    entry.steps = static_cast<int>(values.size());
    if (values.size() < 2) {
        throw StudyError(given.name + ": the window varies a grid parameter over at least two values");
    }
    const std::vector<ValueSpec> even = GridValues(entry);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!Close(values[i].number, even[i].number)) {
            throw StudyError(given.name + ": the window takes grid values evenly spaced from one end to the other");
        }
    }
}

}  // namespace

// A parameter without a getter starts at 0, so all its ends are 0. The spread uses the magnitude,
// so below stays under above for negative values: -50 gives -55 and -45. The grid, one-at-a-time
// and uniform ends all start equal.
ParameterEntry DefaultEntry(const ProjectParameter& parameter) {
    ParameterEntry entry;
    entry.name = parameter.name;
    const double value = parameter.get ? parameter.get() : 0;
    const double below = Rounded(value - std::fabs(value) * kSpread);
    const double above = Rounded(value + std::fabs(value) * kSpread);
    entry.from = entry.low = entry.min = below;
    entry.to = entry.high = entry.max = above;
    entry.mean = entry.mode = value;
    entry.cov = kSpread;
    return entry;
}

// Only the chosen method's numbers reach the spec. The rest of the row is left out, and a cases
// study gets only the name.
ParameterSpec SpecOf(const ParameterEntry& entry, Method method) {
    ParameterSpec given;
    given.name = entry.name;
    switch (method) {
    case Method::Grid: given.values = GridValues(entry); break;
    case Method::OneAtATime: given.values = {{entry.as, entry.low}, {entry.as, entry.high}}; break;
    case Method::MonteCarlo:
    case Method::LatinHypercube: {
        Distribution d;
        d.kind = entry.distribution;
        if (d.kind == DistributionKind::Normal || d.kind == DistributionKind::Lognormal) {
            d.mean = entry.mean;
            // The standard deviation comes from the coefficient of variation: mean 30, cov 0.1
            // gives sd 3.
            d.sd = entry.cov * std::fabs(entry.mean);
        } else {
            d.low = entry.min;
            d.high = entry.max;
            // Kinds other than triangular carry the minimum as mode.
            d.mode = d.kind == DistributionKind::Triangular ? entry.mode : entry.min;
        }
        given.distribution = d;
        given.sampleIs = entry.as;
        break;
    }
    case Method::Cases: break;
    }
    return given;
}

ParameterEntry EntryOf(const ParameterSpec& given, Method method) {
    ParameterEntry entry;
    entry.name = given.name;
    // The row holds one `as` for all its numbers, so every value must share the first value's
    // kind.
    if (!given.values.empty()) {
        entry.as = given.values.front().kind;
        for (const ValueSpec& value : given.values) {
            if (value.kind != entry.as) {
                throw StudyError(given.name + ": the window takes either values, factors or offsets in one parameter");
            }
        }
    }
    switch (method) {
    case Method::Grid: FillGrid(given, entry); break;
    case Method::OneAtATime:
        // at() throws std::out_of_range when fewer than two values are given.
        entry.low = given.values.at(0).number;
        entry.high = given.values.at(1).number;
        break;
    case Method::MonteCarlo:
    case Method::LatinHypercube: {
        const Distribution& d = given.distribution.value();
        entry.as = given.sampleIs;
        entry.distribution = d.kind;
        if (d.kind == DistributionKind::Normal || d.kind == DistributionKind::Lognormal) {
            // The coefficient of variation is sd divided by the mean, which a mean of 0 cannot
            // give.
            if (d.mean == 0) {
                throw StudyError(given.name +
                                 ": the window gives a spread as a coefficient of variation, which a mean of 0 has not");
            }
            entry.mean = d.mean;
            entry.cov = d.sd / std::fabs(d.mean);
        } else {
            entry.min = d.low;
            entry.mode = d.mode;
            entry.max = d.high;
        }
        break;
    }
    case Method::Cases: throw StudyError("a cases study is edited in its file, not in the window");
    }
    return entry;
}

}  // namespace torven::study
