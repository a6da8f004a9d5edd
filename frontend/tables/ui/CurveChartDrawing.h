#pragma once
// A curve table's rows drawn into the chart of its edit window: one line,
// two axes with round ticks, every label shown whole.
#include "frontend/tables/CurveChart.h"

class QChart;

namespace torven::ui {

// Replaces what chart shows. The chart is laid out at its current size.
void DrawCurveChart(QChart& chart, tables::CurveChartData data);

}  // namespace torven::ui
