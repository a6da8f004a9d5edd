#pragma once
// What the edit window of a curve table draws: the rows as a line, the axis
// titles, ranges, ticks and number formats.
#include <string>
#include <utility>
#include <vector>

namespace torven::tables {

class TGridTableChart;

enum class AxisFormat {
    Grouped,     // #,##0.###
    Scientific,  // #.0##E-0
};

struct ChartAxis {
    std::string title;
    bool inverted = false;
    long double min = 0;
    long double max = 1;
    long double step = 0.2L;
    AxisFormat format = AxisFormat::Grouped;

    // Tick values from min to max.
    std::vector<long double> Ticks() const;
    std::string Label(long double value) const;
};

struct CurveChartData {
    // In ascending x order.
    std::vector<std::pair<long double, long double>> points;
    ChartAxis x;
    ChartAxis y;
};

// Large or tiny axis ends are written in scientific notation.
AxisFormat ChooseAxisFormat(long double min, long double max);

// A range from lo to hi in round steps.
void ScaleAxis(long double lo, long double hi, ChartAxis& axis);

// The next larger round step over the same range: fewer, wider-spaced
// ticks, for labels too wide for their place.
void WidenStep(ChartAxis& axis);

CurveChartData BuildCurveChart(const TGridTableChart& table);

}  // namespace torven::tables
