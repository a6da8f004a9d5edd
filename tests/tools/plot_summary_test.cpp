#include "frontend/results/PlotSummary.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/results/PlotFileReader.h"

namespace torven::results {
namespace {

// One block: no earth pressure, English units, no curves, then the result
// header (block count, rows, units) and rows of depth (in), deflection,
// moment (lb-in), shear (lb), reaction.
std::string Block(int blocks, const std::string& rows, int rowCount) {
    return "0\n1 0\n" + std::to_string(blocks) + " " + std::to_string(rowCount) + " 1\n" + rows;
}

PlotSummary Summarise(const std::string& text) {
    TResultGraphs graphs;
    EXPECT_TRUE(ReadPlotText(graphs, text).complete);
    return SummarisePlot(graphs);
}

std::string Where(const StationExtreme& e) {
    return std::to_string(static_cast<double>(e.value)) + "@" + std::to_string(static_cast<double>(e.depth)) + "#" +
           std::to_string(e.station);
}

TEST(PlotSummary, LargestMagnitudesOfStationsZeroToNOfEachBlock) {
    // Block 1 has N = 2 and is evened out to block 2's five rows by copies of
    // its station N+1, which, like block 2's, holds the largest numbers.
    const std::string first = Block(2,
                                    "0 0.5 0 -100 0\n"
                                    "12 -0.8 -3000 200 0\n"
                                    "24 0.2 5000 -50 0\n"
                                    "36 -9.9 -99999 99999 0\n",
                                    4);
    const std::string second = Block(2,
                                      "0 0.1 0 0 0\n"
                                      "12 0.2 100 10 0\n"
                                      "24 0.3 -200 -20 0\n"
                                      "36 -0.4 300 0 0\n"
                                      "48 -9.9 -99999 99999 0\n",
                                      5);
    const PlotSummary summary = Summarise(first + second);

    EXPECT_EQ(summary.unitCode, 1);
    ASSERT_EQ(summary.blocks.size(), 2u);
    ASSERT_TRUE(summary.blocks[0] && summary.blocks[1]);
    // Depths in ft, moments in kip-in, shears in kips.
    EXPECT_EQ(Where(summary.blocks[0]->deflection), Where({-0.8L, 1, 1}));
    EXPECT_EQ(Where(summary.blocks[0]->moment), Where({5, 2, 2}));
    EXPECT_EQ(Where(summary.blocks[0]->shear), Where({0.2L, 1, 1}));
    EXPECT_EQ(Where(summary.blocks[1]->deflection), Where({-0.4L, 3, 3}));
    EXPECT_EQ(Where(summary.blocks[1]->moment), Where({0.3L, 3, 3}));
    EXPECT_EQ(Where(summary.blocks[1]->shear), Where({-0.02L, 2, 2}));
}

TEST(PlotSummary, BlockWithoutRowsHasNoExtremes) {
    const PlotSummary summary = Summarise(Block(1, "", 0));
    ASSERT_EQ(summary.blocks.size(), 1u);
    EXPECT_FALSE(summary.blocks[0]);
}

TEST(PlotSummary, UnreadableFileSaysWhy) {
    const PlotSummary summary = SummarisePlotFile("/nonexistent-torven/wall.tv5p");
    EXPECT_FALSE(summary.complete);
    EXPECT_FALSE(summary.error.empty());
}

}  // namespace
}  // namespace torven::results
