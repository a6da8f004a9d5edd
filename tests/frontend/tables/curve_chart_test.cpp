/*
 * Checks how curve charts are built from a chart table and how their axes are scaled and labelled.
 * The free tests pin the number pictures, the choice between grouped and scientific labels, and
 * the tick steps. The fixture fills the PYCurve2 table with (x, y) rows and checks what
 * BuildCurveChart makes of them: point order, axis titles, ranges and label format.
 */
#include <gtest/gtest.h>

#include "frontend/data/GeneralFormat.h"
#include "frontend/tables/CurveChart.h"
#include "frontend/tables/TGridTableChart.h"
#include "main_tables_fixture.h"

namespace torven::tables {
namespace {

// Grouped pictures drop trailing zeros ("2.5"), and a value that rounds to zero at three places
// loses its sign; scientific ones keep at least one decimal and round to three ("-1.235E7").
TEST(AxisNumbers, GroupedAndScientificPictures) {
    EXPECT_EQ(data::FormatGrouped(1234567.891L, 3), "1,234,567.891");
    EXPECT_EQ(data::FormatGrouped(-1000, 3), "-1,000");
    EXPECT_EQ(data::FormatGrouped(0.12345L, 3), "0.123");
    EXPECT_EQ(data::FormatGrouped(-0.0001L, 3), "0");
    EXPECT_EQ(data::FormatGrouped(2.5L, 3), "2.5");
    EXPECT_EQ(data::FormatScientific(150000, 1, 3), "1.5E5");
    EXPECT_EQ(data::FormatScientific(0.0002L, 1, 3), "2.0E-4");
    EXPECT_EQ(data::FormatScientific(-1.23456e7L, 1, 3), "-1.235E7");
}

// The cases pin the rule: an end beyond 100000 in size turns the axis scientific, and so does a
// range whose largest end is as small as 0.0008, while 0 to 0 and 0.0001 to 1 stay grouped.
TEST(AxisFormat, LargeOrTinyEndsAreScientific) {
    EXPECT_EQ(ChooseAxisFormat(0, 0), AxisFormat::Grouped);
    EXPECT_EQ(ChooseAxisFormat(0, 100000), AxisFormat::Grouped);
    EXPECT_EQ(ChooseAxisFormat(0, 100001), AxisFormat::Scientific);
    EXPECT_EQ(ChooseAxisFormat(-2e5L, 0), AxisFormat::Scientific);
    EXPECT_EQ(ChooseAxisFormat(0.0001L, 0.0008L), AxisFormat::Scientific);
    EXPECT_EQ(ChooseAxisFormat(0, 0.0008L), AxisFormat::Scientific);
    EXPECT_EQ(ChooseAxisFormat(0.0001L, 1), AxisFormat::Grouped);
}

// From -12345.6 to 98765.4 a step of 25000 gives ticks -25000 through 100000, six in all; 50000
// gives -50000, 0, 50000, 100000 and 100000 gives -100000, 0, 100000, each still covering the
// data.
TEST(AxisTicks, AWiderStepKeepsTheRangeWithFewerTicks) {
    ChartAxis axis;
    ScaleAxis(-12345.6L, 98765.4L, axis);
    ASSERT_EQ(axis.step, 25000);
    ASSERT_EQ(axis.Ticks().size(), 6u);
    const std::pair<long double, std::size_t> widened[] = {{50000, 4}, {100000, 3}};
    for (const auto& [step, ticks] : widened) {
        WidenStep(axis);
        EXPECT_EQ(axis.step, step);
        EXPECT_LE(axis.min, -12345.6L);
        EXPECT_GE(axis.max, 98765.4L);
        EXPECT_EQ(axis.Ticks().size(), ticks) << static_cast<double>(step);
    }
}

class CurveChartTest : public test::MainTablesTest {
protected:
    TGridTableChart& curve = tables.Chart("PYCurve2");

    void Fill(const std::vector<std::pair<long double, long double>>& points) {
        curve.SetRowCount(static_cast<int>(points.size()));
        for (int row = 0; row < curve.RowCount(); ++row) {
            curve.Cell(0, row).SetFloat(points[row].first);
            curve.Cell(1, row).SetFloat(points[row].second);
        }
    }
};

// Rows go in unsorted and come out by rising x; the titles are compared with their trailing
// spaces, and the lowest y label shows that y.min is exactly -10.
TEST_F(CurveChartTest, PointsInXOrderWithColumnTitles) {
    Fill({{1, -10}, {-1, 10}, {0, 0}});
    const CurveChartData chart = BuildCurveChart(curve);
    const std::vector<std::pair<long double, long double>> sorted = {{-1, 10}, {0, 0}, {1, -10}};
    EXPECT_EQ(chart.points, sorted);
    EXPECT_EQ(chart.x.title, "Lateral Deflection, y (*) (in)  ");
    EXPECT_EQ(chart.y.title, "Soil Resistance, p (lbs/in)  ");
    EXPECT_LE(chart.x.min, -1);
    EXPECT_GE(chart.x.max, 1);
    EXPECT_EQ(chart.y.Label(chart.y.min), "-10");
}

// Three equal y values get the middle point raised to 100.1 and a y range of 90 to 110, ten
// percent either side.
TEST_F(CurveChartTest, AConstantResistanceIsDrawnWithARise) {
    Fill({{0, 100}, {1, 100}, {2, 100}});
    const CurveChartData chart = BuildCurveChart(curve);
    EXPECT_DOUBLE_EQ(static_cast<double>(chart.points[1].second), 100.1);
    EXPECT_DOUBLE_EQ(static_cast<double>(chart.y.min), 90);
    EXPECT_DOUBLE_EQ(static_cast<double>(chart.y.max), 110);
    // A single row is no constant line.
    Fill({{0, 100}});
    EXPECT_EQ(BuildCurveChart(curve).points.front().second, 100);
}

// x from 0.0001 to 0.0008 is labelled scientific while y from 1 to 3 stays grouped, and a tick
// label equals the scientific picture with one to three decimals.
TEST_F(CurveChartTest, TinyDeflectionsAreLabelledScientific) {
    Fill({{0.0001L, 1}, {0.0004L, 2}, {0.0008L, 3}});
    const CurveChartData chart = BuildCurveChart(curve);
    EXPECT_EQ(chart.x.format, AxisFormat::Scientific);
    EXPECT_EQ(chart.y.format, AxisFormat::Grouped);
    const std::vector<long double> ticks = chart.x.Ticks();
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_EQ(chart.x.Label(ticks[1]), data::FormatScientific(ticks[1], 1, 3));
}

}  // namespace
}  // namespace torven::tables
