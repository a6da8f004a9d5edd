/*
 * Turns a curve table's rows into chart points and two scaled axes. BuildCurveChart reads the x
 * and y columns named by the table's graphic parameters and sorts the points by x. It then passes
 * each axis's data range to ScaleAxis, which takes a round step from RoundStep and widens the
 * range to whole steps. ChartAxis::Ticks and Label read those axis fields to place and write the
 * tick labels, and WidenStep can later coarsen an axis already scaled.
 */
#include "frontend/tables/CurveChart.h"

#include <algorithm>
#include <cmath>

#include "frontend/data/GeneralFormat.h"
#include "frontend/tables/TGridTableChart.h"

namespace torven::tables {

namespace {

constexpr int kTargetTicks = 5;

// 1, 2, 2.5 or 5 times a power of ten, at least raw.
long double RoundStep(long double raw) {
    const long double power = std::pow(10.0L, std::floor(std::log10(raw)));
    for (const long double factor : {1.0L, 2.0L, 2.5L, 5.0L, 10.0L}) {
        // Takes the first factor that reaches raw, e.g. 0.37 gives power 0.1 and then 0.5; the
        // 1e-12 slack lets a raw value that is already round but slightly off in the last bits map
        // to itself. raw must be positive, because log10 of zero or a negative value is not
        // finite.
        if (factor * power >= raw * (1 - 1e-12L)) return factor * power;
    }
    return 10 * power;
}

long double ColumnValue(const TGridTableChart& table, int column, int row) {
    // A column index outside the table reads as 0, and a column whose GetFloat throws is read as
    // an integer instead.
    if (column < 0 || column >= table.ColumnCount()) return 0;
    try {
        return table.Column(column).GetFloat(row);
    } catch (const std::exception&) {
        return table.Column(column).GetInt(row);
    }
}

std::string ColumnTitle(const TGridTableChart& table, int column) {
    return column >= 0 && column < table.ColumnCount() ? table.Column(column).CaptionLine(0) : std::string();
}

}  // namespace

std::vector<long double> ChartAxis::Ticks() const {
    std::vector<long double> ticks;
    if (!(step > 0) || !(max >= min)) return ticks;
    // The first tick is the first step multiple at or above min, e.g. min -0.3 with step 0.2 gives
    // -0.2; the slack lets a min a hair above a multiple count as that multiple.
    const long double first = std::ceil(min / step - 1e-9L) * step;
    for (int i = 0; i <= 1000; ++i) {
        const long double tick = first + i * step;
        if (tick > max + step * 1e-9L) break;
        // At most 1001 ticks; a value within rounding of zero is stored as exactly 0.
        ticks.push_back(std::fabs(tick) < step * 1e-9L ? 0 : tick);
    }
    return ticks;
}

std::string ChartAxis::Label(long double value) const {
    return format == AxisFormat::Scientific ? data::FormatScientific(value, 1, 3) : data::FormatGrouped(value, 3);
}

AxisFormat ChooseAxisFormat(long double min, long double max) {
    if (min == 0 && max == 0) return AxisFormat::Grouped;
    const long double low = std::fabs(min), high = std::fabs(max);
    // E.g. 0 to 200000 or 0.0001 to 0.0005 is scientific, 0.5 to 2000 is grouped.
    if (low > 100000 || high > 100000 || (low < 0.001L && high < 0.001L)) return AxisFormat::Scientific;
    return AxisFormat::Grouped;
}

void ScaleAxis(long double lo, long double hi, ChartAxis& axis) {
    if (lo > hi) std::swap(lo, hi);
    if (hi - lo <= std::max(std::fabs(lo), std::fabs(hi)) * 1e-15L) {
        // A single value: a range around it.
        const long double half = lo != 0 ? std::fabs(lo) * 0.1L : 1;
        lo -= half;
        hi += half;
    }
    // A fifth of the span, rounded up: 3..47 gives raw 8.8, step 10, and an axis from 0 to 50.
    axis.step = RoundStep((hi - lo) / kTargetTicks);
    axis.min = std::floor(lo / axis.step) * axis.step;
    axis.max = std::ceil(hi / axis.step) * axis.step;
    axis.format = ChooseAxisFormat(axis.min, axis.max);
}

void WidenStep(ChartAxis& axis) {
    if (!(axis.step > 0)) return;
    // The extra 1% forces the next factor: a step of 0.5 becomes 1.
    axis.step = RoundStep(axis.step * 1.01L);
    axis.min = std::floor(axis.min / axis.step + 1e-9L) * axis.step;
    axis.max = std::ceil(axis.max / axis.step - 1e-9L) * axis.step;
    axis.format = ChooseAxisFormat(axis.min, axis.max);
}

CurveChartData BuildCurveChart(const TGridTableChart& table) {
    CurveChartData chart;
    const GraphicParameters& graphic = table.Graphic();
    const int rows = table.RowCount();
    bool constantY = rows > 1;
    const long double firstY = rows > 0 ? ColumnValue(table, graphic.yColumn, 0) : 0;
    for (int row = 1; row < rows && constantY; ++row) constantY = ColumnValue(table, graphic.yColumn, row) == firstY;
    for (int row = 0; row < rows; ++row) {
        long double y = ColumnValue(table, graphic.yColumn, row);
        // A flat line needs a rise to be drawn at all.
        if (constantY && row == 1) y *= 1.001L;
        chart.points.emplace_back(ColumnValue(table, graphic.xColumn, row), y);
    }
    // A stable sort keeps rows with equal x in table order.
    std::stable_sort(chart.points.begin(), chart.points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    chart.x.title = ColumnTitle(table, graphic.xColumn);
    chart.y.title = ColumnTitle(table, graphic.yColumn);
    chart.x.inverted = table.InvertedXAxis();
    chart.y.inverted = table.InvertedYAxis();

    auto range = [&](bool xAxis) {
        long double lo = 0, hi = 0;
        for (std::size_t i = 0; i < chart.points.size(); ++i) {
            const long double v = xAxis ? chart.points[i].first : chart.points[i].second;
            lo = i == 0 ? v : std::min(lo, v);
            hi = i == 0 ? v : std::max(hi, v);
        }
        return std::make_pair(lo, hi);
    };
    const auto [xLo, xHi] = range(true);
    ScaleAxis(xLo, xHi, chart.x);
    if (constantY && firstY != 0) {
        // Fixed from 0.9 to 1.1 times the constant.
        const long double a = 0.9L * firstY, b = 1.1L * firstY;
        chart.y.min = std::min(a, b);
        chart.y.max = std::max(a, b);
        chart.y.step = RoundStep((chart.y.max - chart.y.min) / kTargetTicks);
        chart.y.format = ChooseAxisFormat(chart.y.min, chart.y.max);
    } else {
        const auto [yLo, yHi] = range(false);
        ScaleAxis(yLo, yHi, chart.y);
    }
    return chart;
}

}  // namespace torven::tables
