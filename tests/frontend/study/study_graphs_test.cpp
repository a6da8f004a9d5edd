// The study's pictures as graphs: what each line holds.
#include <gtest/gtest.h>

#include "frontend/study/StudyGraphs.h"

namespace {

using namespace torven::study;

TEST(StudyGraphs, HistogramCountsEveryValueAndMarksTheLimit) {
    // Every tenth value is missing, leaving 90 values from 0.01 to 0.99 without the multiples of
    // 0.1.
    ResultColumn output{"case1.max_deflection", "max_deflection", "in", {}};
    for (int i = 0; i < 100; ++i) output.values.push_back(i % 10 == 0 ? std::nullopt : std::optional<double>(i * 0.01));
    const auto picture = HistogramGraph(output, 0.5);
    ASSERT_TRUE(picture);
    const auto& graph = *picture->graph;
    // There are three lines in order: the bars, the cumulative share, and the limit.
    ASSERT_EQ(graph.LineCount(), 3);
    // Bars as a step outline: two points per bin between the closing zeros.
    const auto& bars = graph.Line(0).Points;
    long double counted = 0, tallest = 0;
    // Starting at index 1 and stepping by 2 reads one of the two equal-height points of each bin.
    // That counts every bin once and skips the closing zeros.
    for (std::size_t i = 1; i + 1 < bars.size(); i += 2) {
        counted += bars[i].Y;
        tallest = std::max(tallest, bars[i].Y);
    }
    // Missing values are left out of the bars, so the bin heights add up to 90, not 100.
    EXPECT_EQ(counted, 90);
    // The cumulative share on its own axis, ending at 100 %.
    EXPECT_TRUE(graph.Line(1).OnRightAxis);
    EXPECT_EQ(graph.Line(1).Points.back().Y, 100);
    EXPECT_EQ(graph.YCaptionRight, "Cumulative share of analyses (%)");
    // 45 of the 90 values exceed 0.5.
    EXPECT_EQ(graph.Line(2).Points.front().X, 0.5L);
    EXPECT_EQ(graph.Line(2).Label, "exceeded by 50.0 %");
    EXPECT_GE(picture->ranges.y.max, tallest);
    EXPECT_LE(picture->ranges.x.min, 0.01);
    EXPECT_GE(picture->ranges.x.max, 0.99);
    EXPECT_EQ(picture->ranges.y.min, 0);
    EXPECT_EQ(graph.XCaption, "case1.max_deflection (in)");
    // A column with no values at all gives no picture.
    EXPECT_FALSE(HistogramGraph({"c", "max_shear", "", {std::nullopt}}, std::nullopt));
}

TEST(StudyGraphs, LimitOfAMagnitudeIsDrawnOnTheSideOfTheValues) {
    const ResultColumn moments{"case1.max_moment", "max_moment", "in-kips", {-130.0, -135.0, -142.0, -128.0}};
    // All moments are negative, so the limit of 140 is drawn at −140. Only −142 has a larger
    // magnitude, which is 1 of 4, or 25 %.
    const auto picture = HistogramGraph(moments, 140);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->graph->LineCount(), 3);
    EXPECT_EQ(picture->graph->Line(2).Points.front().X, -140);
    EXPECT_EQ(picture->graph->Line(2).Label, "exceeded by 25.0 %");
    EXPECT_LE(picture->ranges.x.min, -142);
}

TEST(StudyGraphs, SweepDrawsALineForEachValueOfTheOtherParameterAndTheLimit) {
    ResultsTable table;
    // p is the swept axis and a takes the values 10 and 20. Each value of a gets its own line over
    // p, and the limit is a third line.
    table.parameters = {{"p", "", "lbs", {15000.0, 20000.0, 15000.0, 20000.0}}, {"a", "", "deg", {10.0, 10.0, 20.0, 20.0}}};
    const ResultColumn moments{"case1.max_moment", "max_moment", "in-kips", {-130.0, -135.0, -131.0, -136.0}};
    const auto picture = SweepGraph(table, moments, 140);
    ASSERT_TRUE(picture);
    const auto& graph = *picture->graph;
    ASSERT_EQ(graph.LineCount(), 3);
    EXPECT_EQ(graph.Line(0).Name, "a = 10 deg");
    // The second line is a = 20, from runs 3 and 4. Its last point is p = 20000, shown as 20
    // because ScaleFor scales 20000 down by 1000, and its moment is −136.
    EXPECT_EQ(graph.Line(1).Points[1].X, 20);   // in thousands
    EXPECT_EQ(graph.Line(1).Points[1].Y, -136);
    EXPECT_EQ(graph.XCaption, "p (1000 lbs)");
    EXPECT_EQ(graph.Line(2).Points[0].Y, -140);   // the limit, on the side of the moments
    EXPECT_LE(picture->ranges.y.min, -140);
}

TEST(StudyGraphs, LargeValuesAreShownInThousandsOrPowersOfTen) {
    const struct {
        double largest;
        double factor;
        const char* name;
    } cases[] = {{9999, 1, ""}, {25000, 1000, "1000"}, {5.34e9, 1e9, "10^9"}, {-0.2, 1, ""}};
    for (const auto& c : cases) {
        // Magnitudes below 10000 and small negatives keep a factor of 1 with no name. 25000 is
        // shown in thousands, and 5.34e9 uses 10^9.
        EXPECT_EQ(ScaleFor(c.largest).factor, c.factor) << c.largest;
        EXPECT_EQ(ScaleFor(c.largest).name, c.name) << c.largest;
    }
}

TEST(StudyGraphs, TornadoPutsTheLargestSwingOnTop) {
    // The study supplies the low and high labels (1 to 2). The table's values 0, 1, 2 are only run
    // coordinates, and the unit in a label comes from the table column.
    const auto study = ParseStudy(R"({"project": "w", "method": "one-at-a-time", "parameters": [
        {"name": "a", "low": 1, "high": 2}, {"name": "b", "low": 1, "high": 2}]})", "s.json");
    // The base run gives 10. Parameter a swings from 9.5 to 10.5, a swing of 1. Parameter b swings
    // from 6 to 14, a swing of 8, so b's row goes on top.
    const ResultColumn output{"case1.max_moment", "max_moment", "", {10.0, 9.5, 10.5, 6.0, 14.0}};
    ResultsTable table;
    table.parameters = {{"a", "", "ft", {0.0, 1.0, 2.0, 0.0, 0.0}}, {"b", "", "", {0.0, 0.0, 0.0, 1.0, 2.0}}};
    const auto picture = TornadoGraph(study, table, output);
    ASSERT_TRUE(picture);
    const auto& graph = *picture->graph;
    ASSERT_EQ(graph.LineCount(), 3);
    // Rows named with their low and high values, b's swing of 8 on top.
    ASSERT_EQ(graph.YLabels.size(), 2u);
    EXPECT_EQ(graph.YLabels[0].text, "b\n1 to 2");
    EXPECT_EQ(graph.YLabels[1].text, "a\n1 to 2 ft");
    EXPECT_GT(graph.YLabels[0].value, graph.YLabels[1].value);
    EXPECT_EQ(graph.Line(0).Points[0].X, 10);   // the base run
    // Bars from the base to the low run's output and to the high run's.
    const auto& low = graph.Line(1).Points;
    const auto& high = graph.Line(2).Points;
    // Each bar is two points, from the base to the run's output. With two rows that makes four
    // points: b's row first, then a's.
    ASSERT_EQ(low.size(), 4u);
    ASSERT_EQ(high.size(), 4u);
    EXPECT_EQ(low[0].X, 10);
    EXPECT_EQ(low[1].X, 6);
    EXPECT_EQ(high[1].X, 14);
    EXPECT_EQ(low[1].Y, graph.YLabels[0].value);
    EXPECT_EQ(low[3].X, 9.5);
    EXPECT_EQ(high[3].X, 10.5);
}

}  // namespace
