/*
 * These tests check the arithmetic that turns graph data into axes, ticks, zoom ranges, styles,
 * unit titles and pixel rectangles. Each test pins a rule with fixed numbers and expected results.
 * Axis ranges reach zero and end on a step. Grid steps depend on the pixels available per division
 * of text height. Zooming keeps a minimum span and stays inside the full range. Layout derives the
 * plot, strip and panel rectangles from the window size, text height and printing resolution.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/results/GraphLayout.h"
#include "frontend/results/GraphRanges.h"
#include "frontend/results/GraphStyle.h"
#include "frontend/results/GraphZoom.h"
#include "frontend/results/UnitSymbols.h"
#include "frontend/tables/TextMetrics.h"

namespace torven::results {
namespace {

// The tolerance is there because the ranges are long double and steps such as 0.01 are not exact
// in binary; a missing range stops the test at the ASSERT.
void ExpectRange(std::optional<AxisRange> range, long double min, long double max) {
    ASSERT_TRUE(range.has_value());
    EXPECT_NEAR(static_cast<double>(range->min), static_cast<double>(min), 1e-12);
    EXPECT_NEAR(static_cast<double>(range->max), static_cast<double>(max), 1e-12);
}

TEST(GraphRanges, AxesHoldZeroAndAreRoundedOutwardToTheStep) {
    struct Case {
        long double from, to, min, max;
    };
    // Each case's range reaches zero, so 0.3 to 7.2 starts at 0 and -120 to -30 ends at 0, and
    // both ends move outward to a multiple of the step.
    const Case cases[] = {
        {0, 0, -0.01L, 0.01L},       // all zero: widened by 0.01 each way
        {100, 100, 0, 100},          // a constant line: span 100, step 10
        {5, 5, 0, 5},                // a single value: span 5, step 1
        {-3.7L, 42, -10, 50},        // span 45.7, leading 4.57: step 10
        {0.3L, 7.2L, 0, 8},          // span 7.2: step 1
        {0, 0.25L, 0, 0.25L},        // span 0.25, leading 2.5: step 0.01
        {-120, -30, -120, 0},        // span 120, leading 1.2: step 10
        {0.001L, 0.00213L, 0, 0.0022L},  // span 0.00213: step 0.0001
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.to));
        ExpectRange(RoundedAxis(c.from, c.to), c.min, c.max);
    }
}

TEST(GraphRanges, AGraphsRangesCoverEveryPointOfTheList) {
    TGraphPlot graph;
    graph.SetLineCount(2);
    // A graph with lines but no points still yields a range: the empty y axis gets the same ±0.01
    // as an all-zero one.
    ASSERT_TRUE(RangesOf(graph).has_value());
    ExpectRange(RangesOf(graph)->y, -0.01L, 0.01L);  // no points at all

    graph.SetPointCount(2);
    ExpectRange(RangesOf(graph)->x, -0.01L, 0.01L);  // all zero
    graph.Line(0).Points = {{-0.3L, 0}, {0.6L, 30}};
    graph.Line(1).Points = {{0.1L, 10}, {0.9L, 45}};
    // The Second list's points widen only that list's range. The main x range stays -0.3 to 0.9:
    // its span of 1.2 gives a step of 0.1, on which both ends already lie.
    graph.SetLineCount(1, LineList::Second);
    graph.Line(0, LineList::Second).Points = {{-1200, 0}, {800, 45}};
    const auto main = RangesOf(graph);
    ExpectRange(main->x, -0.3L, 0.9L);
    ExpectRange(main->y, 0, 50);  // span 45, leading 4.5: step 10
    ExpectRange(RangesOf(graph, LineList::Second)->x, -1200, 800);
}

TEST(GraphRanges, TickStepsFollowTheRoomForDivisions) {
    struct Case {
        AxisRange range;
        int pixels, textHeight;
        long double major;
    };
    // The cases fit one division per 60 pixels, six text heights of 10. For example, 400 pixels
    // give 6 divisions, 9000 / 6 = 1500, and the leading digit 1 makes the major step 1000. The
    // pixel count is taken as absolute, and the minor tick is a fifth of the major step.
    const Case cases[] = {
        {{0, 100}, 600, 10, 10},    // 10 divisions of 10
        {{-10, 50}, 400, 10, 10},   // 6 divisions: raw 10
        {{0, 0.25L}, 300, 10, 0.05L},  // raw 0.05
        {{0, 8}, 250, 10, 2},       // raw 2: leading 2 keeps 2
        {{0, 6}, -250, 10, 1},      // raw 1.5: leading 1, a bottom-up axis counts too
        {{0, 9000}, 400, 10, 1000},  // raw 1500
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.range.max));
        const auto steps = StepsFor(c.range, c.pixels, c.textHeight);
        ASSERT_TRUE(steps.has_value());
        EXPECT_NEAR(static_cast<double>(steps->major), static_cast<double>(c.major), 1e-15);
        EXPECT_NEAR(static_cast<double>(steps->tick), static_cast<double>(c.major / 5), 1e-15);
    }
    // 59 pixels is one short of the 60 a division takes at text height 10, and a zero text height
    // also gives no grid.
    EXPECT_FALSE(StepsFor({0, 100}, 59, 10).has_value());  // no room for one division: no grid
    EXPECT_FALSE(StepsFor({0, 100}, 600, 0).has_value());
}

// Pictures whose numbers are read off step by 1, 2 or 5 times a power of
// ten where the windows' steps may be 3, 4 or 9 times one.
TEST(GraphRanges, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    // Each round step is the windows step raised to the next of 1, 2 or 5 times a power of ten:
    // 0.003 becomes 0.005, 9 becomes 10 and 4 becomes 5, while 2 and 1000 already qualify.
    const struct {
        AxisRange range;
        int pixels;
        long double windows, round;
    } cases[] = {
        {{0.153L, 0.189L}, 640, 0.003L, 0.005L},   // 10 divisions: raw 0.0036
        {{0, 90}, 600, 9, 10},
        {{0, 40}, 600, 4, 5},
        {{0, 8}, 250, 2, 2},
        {{0, 9000}, 400, 1000, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.range.max));
        EXPECT_NEAR(static_cast<double>(StepsFor(c.range, c.pixels, 10)->major), static_cast<double>(c.windows), 1e-12);
        const auto round = RoundStepsFor(c.range, c.pixels, 10);
        ASSERT_TRUE(round.has_value());
        EXPECT_NEAR(static_cast<double>(round->major), static_cast<double>(c.round), 1e-12);
        EXPECT_NEAR(static_cast<double>(round->tick), static_cast<double>(c.round / 5), 1e-12);
    }
    EXPECT_FALSE(RoundStepsFor({0, 100}, 59, 10).has_value());
}

TEST(GraphRanges, EveryFifthTickCarriesTheGridAndALabel) {
    // Going from -10 to 50 by minor steps of 2 gives 60 / 2 + 1 = 31 ticks with both ends
    // included; the majors fall on every fifth tick, at multiples of 10.
    const auto ticks = TicksOf({-10, 50}, {10, 2});
    ASSERT_EQ(ticks.size(), 31u);
    EXPECT_NEAR(static_cast<double>(ticks.front().value), -10, 1e-12);
    EXPECT_NEAR(static_cast<double>(ticks.back().value), 50, 1e-12);
    std::vector<std::string> labels;
    for (const Tick& tick : ticks) {
        if (tick.major) labels.push_back(TickLabel(tick.value));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"-10", "0", "10", "20", "30", "40", "50"}));
    // Ends between ticks, and tenths that are not exact in binary.
    const auto tenths = TicksOf({-0.01L, 0.01L}, {0.01L, 0.002L});
    // Going from -0.01 to 0.01 by 0.002 gives 11 ticks; the middle one must read "0" although
    // summed binary steps need not land exactly on zero.
    ASSERT_EQ(tenths.size(), 11u);
    EXPECT_EQ(TickLabel(tenths[5].value), "0");
    EXPECT_EQ(TickLabel(tenths[10].value), "0.01");
    // Large values switch to exponent form with four significant digits, and the readout rounds X
    // to three decimals while -3 prints with no decimals.
    EXPECT_EQ(TickLabel(123456), "1.235E5");
    EXPECT_EQ(ReadoutCaption("Moment vs Depth", 12.345678L, -3), "Moment vs Depth X: 12.346 Y: -3");
}

TEST(GraphZoom, DraggingZoomsInNoFurtherThanATwentiethOfTheFullSpan) {
    const AxisRange full{0, 100};
    struct Case {
        long double a, b, min, max;
    };
    // The narrowest zoom is 100 / 20 = 5 wide. A 1-wide drag about 50.5 widens to 48 to 53. A drag
    // centred at 0.7 near the edge is shifted to 0 to 5. A drag given right to left is put in
    // order.
    const Case cases[] = {
        {50, 51, 48, 53},      // 1/100 of the span becomes exactly 1/20 about the middle
        {1.2L, 0.2L, 0, 5},    // at the edge: shifted inside
        {99, 99.5L, 95, 100},
        {40, 10, 10, 40},      // wide enough: as dragged, in order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.a));
        ExpectRange(ZoomIn(full, c.a, c.b), c.min, c.max);
    }
    // The widened span is checked exactly here, not within a tolerance.
    EXPECT_EQ(ZoomIn(full, 50, 51).Span(), 5);
}

TEST(GraphZoom, RightClickZoomsOutAroundThePointInsideTheFullRange) {
    const AxisRange full{0, 100};
    // Zooming out doubles the current span about the clicked point and then shifts it back inside
    // the full range: {40, 50} at 45 gives 35 to 55, and {60, 90} at 95 gives 65 to 125, which is
    // shifted to 40 to 100.
    EXPECT_EQ(ZoomOut(full, full, 30), full);  // unzoomed: unchanged
    EXPECT_EQ(ZoomOut(full, {40, 50}, 45), (AxisRange{35, 55}));
    EXPECT_EQ(ZoomOut(full, {0, 5}, 2), (AxisRange{0, 10}));
    EXPECT_EQ(ZoomOut(full, {60, 90}, 95), (AxisRange{40, 100}));
}

TEST(GraphStyle, TheFirstTwentyLinesAreListedAndColouredInListOrder) {
    TGraphPlot graph;
    graph.SetLineCount(25);
    ListLines(graph);
    EXPECT_TRUE(graph.Line(19).Listed);
    EXPECT_FALSE(graph.Line(20).Listed);
    EXPECT_EQ(ListedIndex(graph, 20), -1);
    graph.Line(2).Listed = false;
    EXPECT_EQ(ListedIndex(graph, 5), 4);
    graph.LegendFirst20 = false;
    // With LegendFirst20 off, listing again lists every line, up to index 24 here.
    ListLines(graph);
    EXPECT_TRUE(graph.Line(24).Listed);

    // Palette entries as RGB: black, blue, red, ..., navy, ..., yellow, aqua.
    EXPECT_EQ(PaletteRgb(0), 0x000000u);
    EXPECT_EQ(PaletteRgb(1), 0x0000FFu);
    EXPECT_EQ(PaletteRgb(2), 0xFF0000u);
    EXPECT_EQ(PaletteRgb(6), 0x000080u);
    EXPECT_EQ(PaletteRgb(15), 0xFFFF00u);
    EXPECT_EQ(PaletteRgb(16), 0x00FFFFu);
    // Index 18 gives the same blue as index 1.
    EXPECT_EQ(PaletteRgb(18), 0x0000FFu);
}

TEST(GraphStyle, MarkersSitAtTheFirstPointAndEveryNthPoint) {
    // Markers go on the first point and then on every nth; an interval of 0 leaves only the first,
    // and with no points there are no markers.
    EXPECT_EQ(MarkerStations(10, 3), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_EQ(MarkerStations(4, 1), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(MarkerStations(10, 0), (std::vector<int>{0}));
    EXPECT_EQ(MarkerStations(0, 1), (std::vector<int>{}));

    using Corners = std::vector<std::pair<int, int>>;
    // Corners are pixel offsets from the point. Index 10 repeats shape 0, shape 9 has ten corners,
    // and halving the third argument against the second shrinks the square's vertical offsets from
    // 3 to 1.
    EXPECT_EQ(MarkerCorners(0, 128, 128), (Corners{{0, 4}, {-3, -2}, {3, -2}}));  // triangle pointing down
    EXPECT_EQ(MarkerCorners(1, 128, 128), (Corners{{3, -3}, {3, 3}, {-3, 3}, {-3, -3}}));
    EXPECT_EQ(MarkerCorners(2, 128, 128), (Corners{{0, -4}, {3, 2}, {-3, 2}}));  // triangle pointing up
    EXPECT_EQ(MarkerCorners(10, 128, 128), MarkerCorners(0, 128, 128));
    EXPECT_EQ(MarkerCorners(9, 128, 128).size(), 10u);
    EXPECT_EQ(MarkerCorners(1, 128, 64), (Corners{{3, -1}, {3, 1}, {-3, 1}, {-3, -1}}));

    TGraphPlot graph;
    graph.SetLineCount(2);
    graph.SetPointCount(5);
    // With ShowThree set and two lines, one fewer of the 5 points is drawn; with a single line,
    // all 5 are drawn again.
    EXPECT_EQ(PointsDrawn(graph, graph.Line(0)), 5);
    graph.ShowThree = true;
    EXPECT_EQ(PointsDrawn(graph, graph.Line(0)), 4);
    graph.SetLineCount(1);
    EXPECT_EQ(PointsDrawn(graph, graph.Line(0)), 5);
}

class FixedMetrics : public tables::TextMetrics {
public:
    // A fixed 7 pixels per character at 96 pixels per inch makes the legend sizes exact to
    // compute.
    int TextWidth(std::string_view text) const override { return 7 * static_cast<int>(text.size()); }
    int PixelsPerInch() const override { return 96; }
};

TEST(GraphStyle, TheLegendFitsItsListedNames) {
    TGraphPlot graph;
    graph.CurveName = "Load #";
    // A graph with no lines has no legend to show.
    EXPECT_FALSE(LegendSizeOf(graph, 15, FixedMetrics()).visible);
    graph.SetLineCount(3);
    graph.Line(1).Name = "Short-Term";
    graph.Line(2).Listed = false;
    const LegendSize size = LegendSizeOf(graph, 15, FixedMetrics());
    EXPECT_EQ(size.height, 2 * 15 + 3);
    EXPECT_EQ(size.width, 7 * 12 + 24);  // "Short-Term *" and a quarter inch
    EXPECT_TRUE(size.visible);
    graph.ShowLegend = false;
    // Turning ShowLegend off hides the legend even when listed lines exist.
    EXPECT_FALSE(LegendSizeOf(graph, 15, FixedMetrics()).visible);
}

TEST(UnitSymbols, OneForceAndOneLengthFormAreReplaced) {
    struct Case {
        const char* pattern;
        int units;
        const char* text;
    };
    const Case cases[] = {
        {"F/L", 1, "lbs/in"},         {"F/L", 2, "kN/m"},          {"F/L", 3, "F/L"},
        {"L-F/Rad.", 1, "in-lbs/Rad."}, {"L-F/Rad.", 2, "m-kN/Rad."}, {"F2/L2", 1, "tons/ft"},
        {"F1-L1", 1, "kips-in"},      {"F1-L1", 2, "kN-mm"},       {"F2 F", 1, "tons F"},
        {"L2", 2, "m"},               {"F", 2, "kN"},
    };
    // System 3 leaves the pattern as written. A digit after F or L selects another symbol, and in
    // "F2 F" only the first force form is replaced.
    for (const Case& c : cases) EXPECT_EQ(UnitSymbols(c.pattern, c.units), c.text) << c.pattern << " " << c.units;
    EXPECT_EQ(AxisTitle("Reaction", "F", 2), "Reaction (kN)");
    EXPECT_EQ(AxisTitle("Reaction", "F", 3), "Reaction (F)");
    // AxisTitle puts the symbols in parentheses after the caption, and an empty unit pattern
    // leaves the caption alone.
    EXPECT_EQ(AxisTitle("Depth", "", 1), "Depth");
}

TEST(GraphLayout, PlotStripAndPanelsFollowTheTextHeightAndResolution) {
    LayoutInput in;
    in.width = 800;
    in.height = 600;
    in.textHeight = 16;
    GraphLayout out = LayOut(in);
    EXPECT_TRUE(out.paintable);
    // At 800 × 600 with text height 16, the plot spans 46 to 768 across and 46 to 568 down, two
    // text heights (32 pixels) short of each far edge; here panel 0 equals the plot.
    EXPECT_EQ(out.plot, (PixelRect{46, 46, 768, 568}));
    EXPECT_EQ(out.panels[0], out.plot);

    in.xOnTop = false;
    // Moving the x titles to the bottom shifts the plot up by 14 pixels: the top goes from 46 to
    // 32 and the bottom from 568 to 554.
    EXPECT_EQ(LayOut(in).plot, (PixelRect{46, 32, 768, 554}));
    in.title = TitlePlace::Top;
    // A title takes 18 pixels at the top or 16 at the bottom. On a printed page these become 24
    // and 48, a quarter and a half inch at 96 pixels per inch.
    EXPECT_EQ(LayOut(in).plot.top, 32 + 18);
    in.title = TitlePlace::Bottom;
    EXPECT_EQ(LayOut(in).plot.bottom, 554 - 16);
    // A printed page keeps a quarter inch above and half an inch below.
    in.printedPage = true;
    EXPECT_EQ(LayOut(in).plot.bottom, 554 - 48);
    in.title = TitlePlace::Top;
    EXPECT_EQ(LayOut(in).plot.top, 32 + 24);

    in = {};
    in.width = 800;
    in.height = 600;
    in.textHeight = 16;
    in.showLayers = true;
    out = LayOut(in);
    // A layer strip takes the right side: with the default width the plot ends at 672, and a
    // 48-pixel strip width moves its right edge to 720.
    EXPECT_EQ(out.plot.right, 672);
    EXPECT_EQ(out.strip, (PixelRect{691, 46, 768, 568}));

    in.stripWidth = 48;  // a bitmap's half inch
    out = LayOut(in);
    EXPECT_EQ(out.plot.right, 720);
    EXPECT_EQ(out.strip, (PixelRect{729, 46, 768, 568}));
    in.stripWidth = 0;

    in.showLayers = false;
    in.showThree = true;
    out = LayOut(in);
    EXPECT_EQ(out.panels[0].left, 46);
    // Three panels share 722 pixels with two gaps of 56. They are 203, 203 and 204 wide, the last
    // taking the leftover pixel so it ends at the plot's right edge, 768.
    EXPECT_EQ(out.panels[0].right, 249);
    EXPECT_EQ(out.panels[1].left, 305);
    EXPECT_EQ(out.panels[1].right, 508);
    EXPECT_EQ(out.panels[2].left, 564);
    EXPECT_EQ(out.panels[2].right, 768);

    in.width = 95;
    // At 95 pixels wide, no plot fits, and the layout reports that it cannot be painted.
    EXPECT_FALSE(LayOut(in).paintable);
}

TEST(GraphLayout, ValuesMapToPixelsAndBack) {
    const PixelRect r{46, 32, 768, 554};
    const AxisRange range{0, 100};
    // 50 of 0 to 100 is half of the 722-pixel width, so 46 + 361 = 407. For y, 20% of the
    // 522-pixel height is 104.4, used as 104 from the top or from the bottom depending on the last
    // argument. FromPixel maps 407 back to 50.
    EXPECT_EQ(XPixel(50, range, r), 407);
    EXPECT_EQ(YPixel(20, range, r, true), 32 + 104);
    EXPECT_EQ(YPixel(20, range, r, false), 554 - 104);
    EXPECT_NEAR(static_cast<double>(FromPixel(407, range, r.left, r.right)), 50, 1e-12);
    // With an empty range, every value maps to the first pixel instead of dividing by a zero span.
    EXPECT_EQ(ToPixel(5, {3, 3}, 10, 20), 10);  // a degenerate range
}

}  // namespace
}  // namespace torven::results
