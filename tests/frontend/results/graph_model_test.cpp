/*
 * These tests check TGraphPlot's data model and the fixed set of result graphs. They cover a new
 * graph's defaults, how SetLineCount and SetPointCount grow and shrink the lines of each list, how
 * ExtendTo pads a line, and how a legend name is chosen. They also cover how the unit system is
 * clamped and the captions and axis titles of each graph in TResultGraphs. Line and Point throw
 * out_of_range past the current counts.
 */
#include <gtest/gtest.h>

#include "frontend/results/ResultGraphs.h"
#include "frontend/results/TGraphPlot.h"

namespace torven::results {
namespace {

TEST(GraphModel, ANewGraphHasTheDocumentedDefaults) {
    const TGraphPlot graph;
    EXPECT_EQ(graph.CurveName, "Curve #");
    EXPECT_EQ(graph.Caption, "");
    EXPECT_TRUE(graph.ShowLegend);
    EXPECT_FALSE(graph.ShowLayers);
    EXPECT_FALSE(graph.ShowWall);
    EXPECT_FALSE(graph.ShowThree);
    EXPECT_TRUE(graph.ShowFontWidth);
    EXPECT_EQ(graph.WallLineCount, 0);
    EXPECT_EQ(graph.Markers, 1);
    EXPECT_EQ(graph.SizeFont, 10);
    EXPECT_EQ(graph.LegendFont, 11);
    EXPECT_EQ(graph.WidthLine, 1);
    EXPECT_EQ(graph.Units(), 1);
    EXPECT_TRUE(graph.XOnTop);
    EXPECT_TRUE(graph.LegendFirst20);
    EXPECT_TRUE(graph.DefaultNames.empty());
    for (LineList list : {LineList::Main, LineList::Layer, LineList::Second, LineList::Third}) {
        EXPECT_EQ(graph.LineCount(list), 0);
        EXPECT_EQ(graph.PointCount(list), 0);
    }
}

TEST(GraphModel, LinesAreAddedWithMainLineZerosPointsAndNumberedFromOne) {
    TGraphPlot graph;
    graph.SetLineCount(1);
    graph.SetPointCount(4);
    // Lines added later take the current point count, 4 here, filled with zero points. They are
    // numbered from 1 through Value, and each one refers back to its graph.
    graph.Point(0, 3) = {2.5L, -1};
    graph.SetLineCount(3);
    ASSERT_EQ(graph.LineCount(), 3);
    EXPECT_EQ(graph.Line(2).Count(), 4);
    EXPECT_EQ(graph.Point(2, 3), (TFloatPoint{0, 0}));
    EXPECT_EQ(graph.Line(0).Value, 1);
    EXPECT_EQ(graph.Line(2).Value, 3);
    EXPECT_TRUE(graph.Line(1).Active);
    EXPECT_TRUE(graph.Line(1).Listed);
    EXPECT_EQ(&graph.Line(1).Graph(), &graph);
    // A line of another list is numbered after the main lines.
    graph.SetLineCount(1, LineList::Second);
    // With three main lines, the first Second line gets Value 4, and it also takes the main list's
    // 4 points.
    EXPECT_EQ(graph.Line(0, LineList::Second).Value, 4);
    EXPECT_EQ(graph.Line(0, LineList::Second).Count(), 4);

    // Shrinking the point count trims every existing line. Shrinking the line count drops lines,
    // after which Line and Point past the new counts throw.
    graph.SetPointCount(2);
    EXPECT_EQ(graph.PointCount(), 2);
    EXPECT_EQ(graph.Line(1).Count(), 2);
    graph.SetLineCount(1);
    EXPECT_EQ(graph.LineCount(), 1);
    EXPECT_THROW(graph.Line(1), std::out_of_range);
    EXPECT_THROW(graph.Point(0, 2), std::out_of_range);
}

TEST(GraphModel, ExtendingALineRepeatsItsLastPoint) {
    TGraphPlot graph;
    graph.SetLineCount(2);
    graph.Line(0).Points = {{1, 2}, {3, 4}};
    // Padding copies the last point, a smaller target leaves the line as it is, and an empty line
    // is padded with the origin.
    graph.Line(0).ExtendTo(4);
    EXPECT_EQ(graph.Line(0).Points, (std::vector<TFloatPoint>{{1, 2}, {3, 4}, {3, 4}, {3, 4}}));
    graph.Line(0).ExtendTo(1);  // never shortens
    EXPECT_EQ(graph.Line(0).Count(), 4);
    graph.Line(1).ExtendTo(2);  // nothing to repeat: the origin
    EXPECT_EQ(graph.Line(1).Points, (std::vector<TFloatPoint>{{0, 0}, {0, 0}}));
}

TEST(GraphModel, LegendNameIsTheNameElseTheDefaultNameElsePrefixAndValue) {
    TGraphPlot graph;
    graph.CurveName = "Depth ";
    graph.SetLineCount(3);
    graph.Line(0).Name = "Stage: 1";
    graph.Line(2).Value = 12.5L;
    EXPECT_EQ(graph.LegendName(0), "Stage: 1");
    EXPECT_EQ(graph.LegendName(1), "Depth 2");
    EXPECT_EQ(graph.LegendName(2), "Depth 12.5");
    graph.DefaultNames = {"first", "second"};
    EXPECT_EQ(graph.LegendName(0), "Stage: 1");
    EXPECT_EQ(graph.LegendName(1), "second");
    EXPECT_EQ(graph.LegendName(2), "Depth 12.5");
}

TEST(GraphModel, UnitsAreClampedToTheThreeSystems) {
    TGraphPlot graph;
    // Values below 1 become 1, and values above 3 become 3.
    for (auto [set, expected] : {std::pair{0, 1}, {2, 2}, {3, 3}, {9, 3}, {-4, 1}}) {
        graph.SetUnits(set);
        EXPECT_EQ(graph.Units(), expected) << set;
    }
}

TEST(ResultGraphSet, HoldsTheEightGraphsWithTheirCaptionsAndTitles) {
    const TResultGraphs graphs;
    struct Row {
        const TGraphPlot* graph;
        const char* id;
        const char* caption;
        const char* curveName;
        const char* x;
        const char* xUnits;
        const char* yUnits;
        bool xOnTop;
    };
    // Only p-y Curves has its x axis at the bottom, and its y caption is "p" where every other
    // graph's is "Depth".
    const Row rows[] = {
        {&graphs.pltPY, "pltPY", "p-y Curves", "Depth ", "y", "L", "F/L", false},
        {&graphs.pltDef, "pltDef", "Deflection vs Depth", "Load #", "Deflection", "L", "", true},
        {&graphs.pltMom, "pltMom", "Moment vs Depth", "Load #", "Bending Moment", "", "", true},
        {&graphs.pltShear, "pltShear", "Shear vs Depth", "Load #", "Shear", "", "", true},
        {&graphs.pltSoil, "pltSoil", "Net Reaction vs Depth", "Load #", "Reaction", "F", "", true},
        {&graphs.pltDMS, "pltDMS", "Deflection, Moment, Shear vs Depth", "Curve #", "Deflection", "L", "", true},
        {&graphs.pltLD, "pltLD", "Earth Pressure Distribution", "Curve #", "Distributed load", "F/L", "", true},
        {&graphs.PltCombine, "PltCombine", "Earth Pressure Combined", "Curve #", "Distributed Load", "F/L", "L2",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Find returns the address of the matching member, and an unknown id returns nullptr.
        EXPECT_EQ(graphs.Find(row.id), row.graph);
        EXPECT_EQ(row.graph->Caption, row.caption);
        EXPECT_EQ(row.graph->CurveName, row.curveName);
        EXPECT_EQ(row.graph->XCaption, row.x);
        EXPECT_EQ(row.graph->XUnits, row.xUnits);
        EXPECT_EQ(row.graph->YCaption, row.graph == &graphs.pltPY ? "p" : "Depth");
        EXPECT_EQ(row.graph->YUnits, row.yUnits);
        EXPECT_EQ(row.graph->XOnTop, row.xOnTop);
        EXPECT_TRUE(row.graph->ShowLegend);
    }
    EXPECT_EQ(graphs.Find("pltNone"), nullptr);
}

}  // namespace
}  // namespace torven::results
