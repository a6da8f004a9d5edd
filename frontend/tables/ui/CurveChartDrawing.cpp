#include "frontend/tables/ui/CurveChartDrawing.h"

#include <algorithm>

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLineSeries>

namespace torven::ui {

namespace {

// Room around the plot; the frame's own margins would take it from the
// plot and cut the axis titles.
const QMargins kChartMargins(4, 10, 14, 4);
// The charts lay out a label in at most this much less than its share of
// the axis, and shorten it with "..." when it is wider.
constexpr int kLabelPadding = 4;
constexpr int kMostWidenings = 4;

QCategoryAxis* MakeAxis(const tables::ChartAxis& axis) {
    auto* result = new QCategoryAxis();
    result->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    result->setRange(static_cast<qreal>(axis.min), static_cast<qreal>(axis.max));
    result->setStartValue(static_cast<qreal>(axis.min));
    QStringList used;
    for (const long double tick : axis.Ticks()) {
        const QString label = QString::fromStdString(axis.Label(tick));
        if (used.contains(label)) continue;  // labels name the ticks
        used << label;
        result->append(label, static_cast<qreal>(tick));
    }
    result->setTitleText(QString::fromStdString(axis.title));
    result->setReverse(axis.inverted);
    result->setGridLineVisible(true);
    return result;
}

// The rightmost horizontal label is centred on the plot's right edge: half
// of it must fit beside the plot, or it is cut ("8.0E-").
void LeaveRoomForRightmostLabel(QChart& chart, QCategoryAxis& axis) {
    const QStringList labels = axis.categoriesLabels();
    QMargins margins = kChartMargins;
    if (!labels.isEmpty()) {
        const QString rightmost = axis.isReverse() ? labels.front() : labels.back();
        const int half = QFontMetrics(axis.labelsFont()).horizontalAdvance(rightmost) / 2;
        margins.setRight(std::max(margins.right(), half + kChartMargins.left()));
    }
    chart.setMargins(margins);
}

// Each label gets an equal share of the plot's width (the start value
// counts as one).
bool LabelsFit(QChart& chart, QCategoryAxis& axis) {
    chart.layout()->activate();
    const qreal share = chart.plotArea().width() / (axis.count() + 1) - kLabelPadding;
    const QFontMetrics metrics(axis.labelsFont());
    const QStringList labels = axis.categoriesLabels();
    return std::ranges::all_of(labels, [&](const QString& label) { return metrics.horizontalAdvance(label) <= share; });
}

}  // namespace

void DrawCurveChart(QChart& chart, tables::CurveChartData data) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    auto* series = new QLineSeries();
    QPen pen = series->pen();
    pen.setWidth(2);
    series->setPen(pen);
    series->setPointsVisible(false);
    for (const auto& [x, y] : data.points) series->append(static_cast<qreal>(x), static_cast<qreal>(y));
    chart.addSeries(series);
    QCategoryAxis* yAxis = MakeAxis(data.y);
    chart.addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
    // Wide labels on a narrow chart: fewer ticks rather than cut labels.
    for (int widenings = 0;; ++widenings) {
        QCategoryAxis* xAxis = MakeAxis(data.x);
        chart.addAxis(xAxis, Qt::AlignBottom);
        series->attachAxis(xAxis);
        LeaveRoomForRightmostLabel(chart, *xAxis);
        if (widenings == kMostWidenings || LabelsFit(chart, *xAxis)) break;
        chart.removeAxis(xAxis);
        delete xAxis;
        tables::WidenStep(data.x);
    }
}

}  // namespace torven::ui
