/*
 * Checks how the plot data reader fills a TResultGraphs from text. The plot_text helpers build
 * each block's numbers and PlotText joins the blocks into file text. ReadPlotText or ReadPlotFile
 * then parses that text, optionally with a PlotFileContext carrying the project's units, the
 * short- and long-term flag, the soil layers and the wall sizes. The tests compare the lines,
 * points, legend names, captions and unit codes of the graphs, including the padding of shorter
 * lines and the conversion of English units. They also check the error text and the partial
 * contents left by a file that fails, and what a second read into the same graphs keeps.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "frontend/run/temp_dir.h"
#include "frontend/results/PlotFileReader.h"
#include "plot_text.h"

namespace torven::results {
namespace {

using test::Block;
using test::PlotText;
using test::ResultBlock;

std::vector<std::string> LegendNames(const TGraphPlot& graph) {
    std::vector<std::string> names;
    for (int i = 0; i < graph.LineCount(); ++i) names.push_back(graph.LegendName(i));
    return names;
}

// The graphs that carry one line per block, unlike the earth-pressure, combined-pressure and p-y
// graphs, which are built differently.
std::vector<const TGraphPlot*> PerBlockGraphs(const TResultGraphs& g) {
    return {&g.pltDef, &g.pltMom, &g.pltShear, &g.pltSoil, &g.pltDMS};
}

TEST(PlotFileReader, OneBlockFillsEveryGraphWithDefaultNames) {
    TResultGraphs g;
    Block b = ResultBlock(1, 3);
    b.curves = {{12.5, {{-1, -20}, {0, 0}, {1, 20}}}, {24, {{0, 0}, {2, 30}, {4, 40}}}};
    const PlotReadOutcome outcome = ReadPlotText(g, PlotText({b}));
    ASSERT_TRUE(outcome.complete) << outcome.error;

    for (const TGraphPlot* graph : PerBlockGraphs(g)) {
        SCOPED_TRACE(graph->Identifier());
        EXPECT_EQ(graph->LineCount(), 1);
        EXPECT_EQ(graph->PointCount(), 3);
    }
    EXPECT_EQ(LegendNames(g.pltDef), std::vector<std::string>{"Load #1"});
    // The third result row, at depth 24, appears as deflection 2, moment 20 and shear 200, as -2
    // in the soil graph, and again as moment and shear in the second and third lists of the
    // combined graph.
    EXPECT_EQ(g.pltDef.Point(0, 2), (TFloatPoint{2, 24}));
    EXPECT_EQ(g.pltMom.Point(0, 2), (TFloatPoint{20, 24}));
    EXPECT_EQ(g.pltShear.Point(0, 2), (TFloatPoint{200, 24}));
    EXPECT_EQ(g.pltSoil.Point(0, 2), (TFloatPoint{-2, 24}));
    EXPECT_EQ(g.pltDMS.Point(0, 2, LineList::Second), (TFloatPoint{20, 24}));
    EXPECT_EQ(g.pltDMS.Point(0, 2, LineList::Third), (TFloatPoint{200, 24}));
    EXPECT_TRUE(g.pltDMS.ShowThree);

    ASSERT_EQ(g.pltLD.LineCount(), 1);
    // Earth-pressure lines plot each pressure row's total, its second value, against its depth:
    // here 1 at depth 0 and 2 at depth 12.
    EXPECT_EQ(g.pltLD.Line(0).Points, (std::vector<TFloatPoint>{{1, 0}, {2, 12}}));
    EXPECT_EQ(LegendNames(g.PltCombine),
              (std::vector<std::string>{"Total Earth Pressure", "from Soils ", "from Surcharge Loads"}));
    EXPECT_EQ(g.PltCombine.Point(1, 1), (TFloatPoint{1.5L, 12}));
    EXPECT_EQ(g.PltCombine.Point(2, 1), (TFloatPoint{0.5L, 12}));

    // Curve names print the depth with two decimals and the unit, so 12.5 reads as Depth 12.50 m.
    EXPECT_EQ(LegendNames(g.pltPY), (std::vector<std::string>{"Depth 12.50 m", "Depth 24.00 m"}));
    EXPECT_EQ(g.pltPY.Point(1, 2), (TFloatPoint{4, 40}));

    EXPECT_EQ(g.pltDef.YCaption, "Depth (m)");
    EXPECT_EQ(g.pltMom.XCaption, "Bending Moment (m-kN)");
    EXPECT_EQ(g.pltShear.XCaption, "Shear (kN)");
    EXPECT_EQ(g.pltDMS.XCaption2, "Bending Moment (m-kN)");
    EXPECT_EQ(g.pltDMS.XCaption3, "Shear (kN)");
    EXPECT_EQ(g.pltDMS.XUnits, "L");
    EXPECT_EQ(g.pltDMS.YCaption, "Depth (m)");
    for (const TGraphPlot* graph : g.All()) EXPECT_EQ(graph->Units(), 2) << graph->Identifier();
    EXPECT_EQ(g.UnitCode, 2);
    EXPECT_EQ(g.BlockCount, 1);

    // A line count of 0 still makes one block.
    b.blockCount = 0;
    // The read goes into the same graphs as before, so this also checks that a second read
    // replaces the first one's content.
    ASSERT_TRUE(ReadPlotText(g, PlotText({b})).complete);
    EXPECT_EQ(g.pltDef.LineCount(), 1);
    EXPECT_EQ(g.pltDMS.Point(0, 2, LineList::Third), (TFloatPoint{200, 24}));
}

TEST(PlotFileReader, BlocksAreNamedAsStagesOrAsTheShortAndLongTermPair) {
    struct Case {
        int blocks;
        bool longTerm;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {2, true, {"Short-Term", "Long-Term"}},
        {2, false, {"Stage: 1", "Stage: 2"}},
        {5, false, {"Stage: 1", "Stage: 2", "Stage: 3", "Stage: 4", "Stage: 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.back());
        std::vector<Block> blocks;
        // Each block differs by s in one pressure total, one soil pressure, one curve depth and
        // one deflection, so every check can tell which block a line came from.
        for (int s = 0; s < c.blocks; ++s) {
            Block b = ResultBlock(c.blocks, 4);
            b.pressures[1][1] = 10 + s;  // total pressure of the second row tells the block
            b.pressures[1][2] = 20 + s;
            b.curves[0].depth = 100 + s;
            b.rows[3][1] = s;
            blocks.push_back(b);
        }
        // With longTerm set, two blocks take the Short-Term and Long-Term names; otherwise blocks
        // are numbered as stages.
        PlotFileContext context;
        context.longTerm = c.longTerm;
        TResultGraphs g;
        ASSERT_TRUE(ReadPlotText(g, PlotText(blocks), context).complete);
        for (const TGraphPlot* graph : PerBlockGraphs(g)) EXPECT_EQ(LegendNames(*graph), c.names);
        ASSERT_EQ(g.pltLD.LineCount(), c.blocks);
        for (int s = 0; s < c.blocks; ++s) {
            EXPECT_EQ(g.pltLD.Point(s, 1).X, 10 + s);
            EXPECT_EQ(g.pltDef.Point(s, 3).X, s);
            EXPECT_EQ(g.pltDMS.Line(s, LineList::Third).Count(), 4);
        }
        // The combined pressures are the first block's, the curves the last's.
        EXPECT_EQ(g.PltCombine.Point(1, 1).X, 20);
        // The last block's curve depth is 100 + blocks - 1, so five blocks give Depth 104.00 m.
        EXPECT_EQ(LegendNames(g.pltPY), std::vector<std::string>{"Depth " + std::to_string(99 + c.blocks) + ".00 m"});
        EXPECT_EQ(g.BlockCount, c.blocks);
    }
}

TEST(PlotFileReader, ShorterLinesEndInCopiesOfTheirLastPoint) {
    // Block 2 has fewer result rows and more earth-pressure rows than block 1.
    Block first = ResultBlock(2, 4);
    Block second = ResultBlock(2, 2);
    second.pressures.push_back({24, 3, 2, 1});
    // Curves of unequal counts within one block.
    second.curves = {{6, {{0, 0}, {1, 5}}}, {12, {{0, 0}, {1, 6}, {2, 7}, {3, 8}}}, {18, {}}};
    TResultGraphs g;
    ASSERT_TRUE(ReadPlotText(g, PlotText({first, second})).complete);

    EXPECT_EQ(g.pltDef.Line(0).Points, (std::vector<TFloatPoint>{{0, 0}, {1, 12}, {2, 24}, {3, 36}}));
    // The second block's 2 result rows are padded to the first block's 4 by repeating its last
    // point {1, 12}.
    EXPECT_EQ(g.pltDef.Line(1).Points, (std::vector<TFloatPoint>{{0, 0}, {1, 12}, {1, 12}, {1, 12}}));
    EXPECT_EQ(g.pltDMS.Line(1, LineList::Second).Points.back(), (TFloatPoint{10, 12}));
    // Pressure lines are padded to 3, the larger row count, which MaxEarthPressureRows records;
    // the combined graph keeps only the first block's 2 rows.
    EXPECT_EQ(g.pltLD.Line(0).Points, (std::vector<TFloatPoint>{{1, 0}, {2, 12}, {2, 12}}));
    EXPECT_EQ(g.pltLD.Line(1).Count(), 3);
    EXPECT_EQ(g.MaxEarthPressureRows, 3);
    EXPECT_EQ(g.PltCombine.PointCount(), 2);
    // Curves are padded to 4 points, the length of the longest curve in the block.
    EXPECT_EQ(g.pltPY.Line(0).Points, (std::vector<TFloatPoint>{{0, 0}, {1, 5}, {1, 5}, {1, 5}}));
    EXPECT_EQ(g.pltPY.Line(1).Count(), 4);
    // A curve with no points still gets the longest curve's 4 points, all of them zero.
    EXPECT_EQ(g.pltPY.Line(2).Points, (std::vector<TFloatPoint>(4, {0, 0})));
}

TEST(PlotFileReader, EnglishFilesArePlottedInFeetAndKips) {
    Block b = ResultBlock(1, 0, 1);
    b.rows = {{120, 0.25, 750, 500, -3}};
    b.pressures = {{120, 40, 30, 10}};
    PlotFileContext context;
    context.projectUnits = 1;
    TResultGraphs g;
    ASSERT_TRUE(ReadPlotText(g, PlotText({b}), context).complete);
    // With unit code 1, depth 120 reads as 10 ft, deflection 0.25 is kept as it is, moment 750 and
    // shear 500 are divided by 1000, and the soil value -3 is kept as it is.
    EXPECT_EQ(g.pltDef.Point(0, 0), (TFloatPoint{0.25L, 10}));
    EXPECT_EQ(g.pltMom.Point(0, 0), (TFloatPoint{0.75L, 10}));
    EXPECT_EQ(g.pltShear.Point(0, 0), (TFloatPoint{0.5L, 10}));
    EXPECT_EQ(g.pltSoil.Point(0, 0), (TFloatPoint{-3, 10}));
    // Pressures keep their values, 40 total and 30 from soils; only their depth is converted.
    EXPECT_EQ(g.pltLD.Point(0, 0), (TFloatPoint{40, 10}));
    EXPECT_EQ(g.PltCombine.Point(1, 0), (TFloatPoint{30, 10}));
    EXPECT_EQ(g.pltDef.YCaption, "Depth (ft)");
    EXPECT_EQ(g.pltLD.YCaption, "Depth (ft)");
    EXPECT_EQ(g.pltMom.XCaption, "Bending Moment (in-kips)");
    EXPECT_EQ(g.pltShear.XCaption, "Shear (kips)");
    EXPECT_EQ(g.pltDMS.Units(), 1);

    // Without a project the file's unit code converts the combined depths;
    // an SI project keeps them as they are.
    for (auto [units, depth] : {std::pair{0, 10.0L}, {2, 120.0L}}) {
        // With projectUnits 0 the block's own code 1 turns 120 into 10; with 2 the depth stays
        // 120.
        context.projectUnits = units;
        ASSERT_TRUE(ReadPlotText(g, PlotText({b}), context).complete);
        EXPECT_EQ(g.PltCombine.Point(0, 0).Y, depth) << units;
    }
}

// A p-y curve's depth reads in the unit of the depth axes: the file's inches
// become feet.
TEST(PlotFileReader, CurveDepthsCarryTheDepthAxesUnit) {
    const struct {
        int units;
        double depth;
        const char* name;
    } cases[] = {{1, 180.1, "Depth 15.01 ft"}, {1, 0.1, "Depth 0.01 ft"}, {2, 4.5, "Depth 4.50 m"},
                 {3, 180.1, "Depth 180.10 L"}};
    // 180.1 in divided by 12 is 15.008 ft, printed as 15.01; 0.1 in is about 0.0083 ft, printed as
    // 0.01; unit code 3 keeps the raw depth with the unit L.
    for (const auto& c : cases) {
        Block b = ResultBlock(1, 2, c.units);
        b.curves = {{c.depth, {{0, 0}, {1, 2}}}};
        TResultGraphs g;
        ASSERT_TRUE(ReadPlotText(g, PlotText({b})).complete);
        EXPECT_EQ(LegendNames(g.pltPY), std::vector<std::string>{c.name}) << c.units;
    }
}

TEST(PlotFileReader, LayerLinesFollowTheSoilTableAndTheWall) {
    PlotFileContext context;
    context.projectUnits = 1;
    // Seven soil layers, each giving one single-point line at its depth; the first value of each
    // pair selects the name and point shown in the expected table.
    context.layers = {{1, 10}, {4, 16}, {6, 20}, {7, 25}, {5, 28}, {3, 30}, {9, 35}};
    // The 360 in wall length and 180 in free height become the two PILE lines at 30 and 15 ft,
    // after the layer lines.
    context.wallLength = 360;  // inches
    context.freeHeight = 180;
    TResultGraphs g;
    ASSERT_TRUE(ReadPlotText(g, PlotText({ResultBlock(1, 3, 1)}), context).complete);
    const TGraphPlot& dms = g.pltDMS;
    // WallLineCount equals the 7 soil layer lines, which come before the two wall lines in the 9
    // layer lines.
    EXPECT_EQ(dms.WallLineCount, 7);
    struct Expected {
        const char* name;
        TFloatPoint point;
    };
    const Expected expected[] = {{" CLAY ", {1, 10}},  {" SAND ", {7, 16}},     {"STRONG ROCK", {9, 20}},
                                 {"WEAK ROCK", {10, 25}}, {" SILT ", {8, 28}},  {" CLAY ", {1, 30}},
                                 {"LAYER 7", {0, 35}},    {"PILE", {0, 30}},    {"PILE", {0, 15}}};
    ASSERT_EQ(dms.LineCount(LineList::Layer), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(dms.Line(i, LineList::Layer).Name, expected[i].name) << i;
        EXPECT_EQ(dms.Line(i, LineList::Layer).Points, std::vector<TFloatPoint>{expected[i].point}) << i;
    }
    // No layer lines without result rows.
    ASSERT_TRUE(ReadPlotText(g, PlotText({ResultBlock(1, 0)}), context).complete);
    EXPECT_EQ(g.pltDMS.LineCount(LineList::Layer), 0);
}

TEST(PlotFileReader, ANewReadForgetsTheNamesOfTheLastOne) {
    std::vector<Block> staged(3, ResultBlock(3, 2));
    TResultGraphs g;
    ASSERT_TRUE(ReadPlotText(g, PlotText(staged)).complete);
    // A choice made between reads: the first line is turned off before a one-block file replaces
    // the three stages.
    g.pltDef.Line(0).Active = false;
    ASSERT_TRUE(ReadPlotText(g, PlotText({ResultBlock(1, 2)})).complete);
    // Stage names do not carry over: one block reverts to Load #1, and the pressure graph to a
    // single line.
    EXPECT_EQ(LegendNames(g.pltDef), std::vector<std::string>{"Load #1"});
    EXPECT_EQ(g.pltLD.LineCount(), 1);
    EXPECT_FALSE(g.pltDef.Line(0).Active);  // the user's choice of lines stays
}

TEST(PlotFileReader, SizesItsStorageFromTheFile) {
    // 300 increments and 63 curves of 34 points: beyond any fixed storage.
    Block b = ResultBlock(1, 302);
    b.curves.assign(63, {1, std::vector<std::array<double, 2>>(34, {1, 2})});
    TResultGraphs g;
    ASSERT_TRUE(ReadPlotText(g, PlotText({b})).complete);
    // 302 result rows give 302 points, and the 63 curves give one p-y line each, 34 points long.
    EXPECT_EQ(g.pltDef.PointCount(), 302);
    EXPECT_EQ(g.pltPY.LineCount(), 63);
    EXPECT_EQ(g.pltPY.PointCount(), 34);
}

TEST(PlotFileReader, BadFilesFailWithTheirMessageAndKeepWhatWasRead) {
    // Two blocks of 3 rows each; cutting the last 20 characters leaves the second block's result
    // rows short of their count.
    const std::string good = PlotText({ResultBlock(2, 3), ResultBlock(2, 3)});
    struct Case {
        std::string name;
        std::string text;
        std::string error;
    };
    const std::string kIncomplete = "This file either invalid or incomplete.";
    // Counts that the remaining text could never satisfy are refused as incomplete. A negative or
    // fractional count, NaN, asterisks or a value beyond 64-bit range give a message naming the
    // line and the 1-based item where parsing stopped.
    const Case cases[] = {
        {"truncated in block 2", good.substr(0, good.size() - 20), kIncomplete},
        {"empty", "", kIncomplete},
        {"count beyond the words left", "2000000000\n0 0 0 0\n", kIncomplete},
        {"curves beyond the words left", "0\n2 40000000\n1 2\n", kIncomplete},
        {"blocks beyond the words left", "0\n2 0\n1000000 0 2\n", kIncomplete},
        {"negative count", "0\n2 -1\n", "Error on Line 2 Item 2\nA count of zero or more was expected but not found."},
        {"not a number", "1\n0 NaN 0 0\n", "Error on Line 2 Item 2\nA floating point number was expected but not found."},
        {"asterisks", "1\n0 1 ********** 0\n",
         "Error on Line 2 Item 3\nA floating point number was expected but not found."},
        {"beyond 64-bit reals", "1\n0 1e400 0 0\n",
         "Error on Line 2 Item 2\nA floating point number was expected but not found."},
        {"fractional count", "0\n2.5 0\n", "Error on Line 2 Item 1\nAn integer was expected but not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TResultGraphs g;
        const PlotReadOutcome outcome = ReadPlotText(g, c.text);
        EXPECT_FALSE(outcome.complete);
        EXPECT_EQ(outcome.error, c.error);
    }
    // The truncated file keeps its first block and the second's earth
    // pressure; its rows are refused at their count, which the file cannot meet.
    TResultGraphs g;
    // The truncated text is read again into fresh graphs to inspect what the failed read left
    // behind.
    ASSERT_FALSE(ReadPlotText(g, cases[0].text).complete);
    EXPECT_EQ(g.pltDef.LineCount(), 2);
    EXPECT_EQ(g.pltDef.Point(0, 2), (TFloatPoint{2, 24}));
    EXPECT_EQ(g.pltLD.LineCount(), 2);
    EXPECT_EQ(g.pltLD.Point(1, 1), (TFloatPoint{2, 12}));
}

TEST(PlotFileReader, AMissingFileFailsWithTheSystemsReason) {
    torven::test::TempDir dir;
    TResultGraphs g;
    const PlotReadOutcome outcome = ReadPlotFile(g, dir.path() / "none.tv5p");
    EXPECT_FALSE(outcome.complete);
    // The error carries the path of the missing file.
    EXPECT_NE(outcome.error.find("none.tv5p"), std::string::npos) << outcome.error;

    // A written file read into the same graphs afterwards succeeds, so a failed read leaves them
    // usable.
    ASSERT_TRUE(ReadPlotFile(g, dir.Write("one.tv5p", PlotText({ResultBlock(1, 2)}))).complete);
    EXPECT_EQ(g.pltDef.PointCount(), 2);
}

// The desktop program reads a project's plot data file at start-up: a pipe
// there used to block it for ever, and /dev/zero to exhaust its memory.
TEST(PlotFileReader, APipeOrADeviceFailsAtOnce) {
    torven::test::TempDir dir;
    const auto pipe = dir.path() / "pipe.tv5p";
    // mkfifo makes a named pipe and the symlink leads to /dev/zero; both are expected to fail with
    // the not-a-regular-file reason.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto zero = dir.path() / "zero.tv5p";
    std::filesystem::create_symlink("/dev/zero", zero);
    for (const auto& file : {pipe, zero}) {
        TResultGraphs g;
        const PlotReadOutcome outcome = ReadPlotFile(g, file);
        EXPECT_FALSE(outcome.complete);
        EXPECT_NE(outcome.error.find("it is not a regular file"), std::string::npos) << outcome.error;
    }
}

}  // namespace
}  // namespace torven::results
