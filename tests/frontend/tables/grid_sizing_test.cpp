/*
 * Table-driven checks of grid sizing. FitGrid turns a dragged window size into whole rows and
 * columns and the view that shows them, and LimitGrid shrinks the natural size of a view to fit a
 * workspace. Check compares the view, the outer size and whether a horizontal bar is shown.
 */
#include <gtest/gtest.h>

#include "frontend/tables/GridSizing.h"

namespace torven::tables {
namespace {

// Four columns of 100 pixels; the rest of the grid adds 2 + 30 across and
// 2 + 40 down, a row is 20 high, both bars 15 thick.
GridMetrics Metrics(int rows) {
    // With all four columns and ten of 25 rows the outer size is 2 + 30 + 400 + 15 = 447 by 2 + 40
    // + 200 = 242, the vertical bar counted because rows are hidden.
    GridMetrics metrics;
    metrics.frame = 2;
    metrics.fixedColumnWidth = 30;
    metrics.headerHeight = 40;
    metrics.rowHeight = 20;
    metrics.verticalBarWidth = 15;
    metrics.horizontalBarHeight = 15;
    metrics.columnWidths = {100, 100, 100, 100};
    metrics.rowCount = rows;
    return metrics;
}

struct Expected {
    GridView view;
    int width;
    int height;
};

void Check(const GridFit& fit, const Expected& want, const char* name) {
    EXPECT_EQ(fit.view, want.view) << name << ": left " << fit.view.leftColumn << " top " << fit.view.topRow
                                   << " columns " << fit.view.shownColumns << " rows " << fit.view.shownRows;
    EXPECT_EQ(fit.extent.width, want.width) << name;
    EXPECT_EQ(fit.extent.height, want.height) << name;
    // A horizontal bar is expected exactly when fewer than all four columns are shown.
    EXPECT_EQ(fit.extent.horizontalBar, want.view.shownColumns < 4) << name;
}

// Worked case: 250 wide leaves 250 - 2 - 30 - 15 = 203, room for two columns, giving 247; the
// horizontal bar then leaves 242 - 15 - 42 = 185 for nine rows, giving 237. A size smaller than
// one cell still keeps one row and one column.
TEST(GridSizingTest, DraggedSizeTakesWholeRowsAndColumns) {
    struct Case {
        const char* name;
        int rows;
        GridView current;
        int width;
        int height;
        Expected want;
    };
    const Case cases[] = {
        {"the natural size of a long table", 25, {0, 0, 4, 10}, 447, 242, {{0, 0, 4, 10}, 447, 242}},
        {"a few pixels more change nothing", 25, {0, 0, 4, 10}, 455, 255, {{0, 0, 4, 10}, 447, 242}},
        {"room to spare: no bars", 5, {0, 0, 4, 5}, 1000, 1000, {{0, 0, 4, 5}, 432, 142}},
        {"narrower: both bars", 25, {0, 0, 4, 10}, 250, 242, {{0, 0, 2, 9}, 247, 237}},
        {"columns added to the left of the last", 25, {3, 0, 1, 10}, 250, 242, {{2, 0, 2, 9}, 247, 237}},
        {"lower: the rows below the top row fill the view", 25, {0, 20, 4, 5}, 447, 242, {{0, 15, 4, 10}, 447, 242}},
        {"shorter than one row: one row, one column", 25, {0, 0, 4, 10}, 10, 10, {{0, 0, 1, 1}, 147, 77}},
        {"all rows but not all columns", 5, {0, 0, 4, 5}, 300, 300, {{0, 0, 2, 5}, 232, 157}},
    };
    for (const Case& c : cases) Check(FitGrid(Metrics(c.rows), c.current, c.width, c.height), c.want, c.name);
}

// For the small workspace, 200 - 32 - 15 = 153 holds one column and 150 - 42 - 15 = 93 holds four
// rows, giving 147 by 137.
TEST(GridSizingTest, WorkspaceLimitsTheNaturalSize) {
    struct Case {
        const char* name;
        int rows;
        GridView view;
        int maxWidth;
        int maxHeight;
        Expected want;
    };
    const Case cases[] = {
        {"fits: unchanged", 25, {0, 0, 4, 10}, 1280, 800, {{0, 0, 4, 10}, 447, 242}},
        // The horizontal bar goes below the ten rows, not in place of one.
        {"narrow workspace", 25, {0, 0, 4, 10}, 300, 800, {{0, 0, 2, 10}, 247, 257}},
        {"low workspace", 5, {0, 0, 4, 5}, 1280, 120, {{0, 0, 4, 3}, 447, 102}},
        {"small workspace", 25, {0, 0, 4, 10}, 200, 150, {{0, 0, 1, 4}, 147, 137}},
    };
    for (const Case& c : cases) Check(LimitGrid(Metrics(c.rows), c.view, c.maxWidth, c.maxHeight), c.want, c.name);
}

}  // namespace
}  // namespace torven::tables
