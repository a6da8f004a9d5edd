// The study's pictures as graphs: what each line holds.
#include <gtest/gtest.h>

#include "frontend/study/StudyGraphs.h"

namespace {

using namespace torven::study;

TEST(StudyGraphs, HistogramCountsEveryValueAndMarksTheLimit) {
    ResultColumn output{"case1.max_deflection", "max_deflection", "in", {}};
    for (int i = 0; i < 100; ++i) output.values.push_back(i % 10 == 0 ? std::nullopt : std::optional<double>(i * 0.01));
    const auto picture = HistogramGraph(output, 0.5);
    ASSERT_TRUE(picture);
    const auto& graph = *picture->graph;
    ASSERT_EQ(graph.LineCount(), 3);
    // Bars as a step outline: two points per bin between the closing zeros.
    const auto& bars = graph.Line(0).Points;
    long double counted = 0, tallest = 0;
    for (std::size_t i = 1; i + 1 < bars.size(); i += 2) {
        counted += bars[i].Y;
        tallest = std::max(tallest, bars[i].Y);
    }
    EXPECT_EQ(counted, 90);
    EXPECT_EQ(graph.Line(1).Points.back().Y, tallest);   // the cumulative curve ends at 100 %
    EXPECT_EQ(graph.Line(2).Points.front().X, 0.5L);
    EXPECT_LE(picture->ranges.x.min, 0.01);
    EXPECT_GE(picture->ranges.x.max, 0.99);
    EXPECT_EQ(picture->ranges.y.min, 0);
    EXPECT_EQ(graph.XCaption, "case1.max_deflection (in)");
    EXPECT_FALSE(HistogramGraph({"c", "max_shear", "", {std::nullopt}}, std::nullopt));
}

TEST(StudyGraphs, TornadoPutsTheLargestSwingOnTop) {
    const auto study = ParseStudy(R"({"project": "w", "method": "one-at-a-time", "parameters": [
        {"name": "a", "low": 1, "high": 2}, {"name": "b", "low": 1, "high": 2}]})", "s.json");
    const ResultColumn output{"case1.max_moment", "max_moment", "", {10.0, 9.5, 10.5, 6.0, 14.0}};
    const auto picture = TornadoGraph(study, output);
    ASSERT_TRUE(picture);
    const auto& graph = *picture->graph;
    ASSERT_EQ(graph.LineCount(), 3);
    EXPECT_EQ(graph.Line(0).Name, "b");
    EXPECT_EQ(graph.Line(0).Points[0].Y, 2);
    EXPECT_EQ(graph.Line(0).Points[1].X, 14);
    EXPECT_EQ(graph.Line(1).Name, "a");
    EXPECT_EQ(graph.Line(1).Points[0].Y, 1);
    EXPECT_EQ(graph.Line(2).Points[0].X, 10);   // the base run
}

}  // namespace
