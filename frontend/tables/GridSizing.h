#pragma once
// How much of a table an edit window's grid shows and how big the grid is:
// whole rows and whole columns, a scroll bar only where something is hidden.
// Measurements come from the window toolkit; the rule itself is plain
// arithmetic.
#include <vector>

namespace torven::tables {

struct GridMetrics {
    int frame = 0;             // both borders together
    int fixedColumnWidth = 0;  // the row numbers
    int headerHeight = 0;      // all caption rows together
    int rowHeight = 0;
    int verticalBarWidth = 0;
    int horizontalBarHeight = 0;
    std::vector<int> columnWidths;  // the visible columns
    int rowCount = 0;
};

// The part of the table in view.
struct GridView {
    int leftColumn = 0;
    int topRow = 0;
    int shownColumns = 0;
    int shownRows = 0;
    friend bool operator==(const GridView&, const GridView&) = default;
};

struct GridExtent {
    int width = 0;
    int height = 0;
    bool verticalBar = false;
    bool horizontalBar = false;
};

// view with its counts within the table and its first row and column early
// enough for the counts to fill it.
GridView ClampView(const GridMetrics& metrics, const GridView& view);

// Size of the grid showing view: the shown columns from the left column, the
// shown rows, and the bars for what is not shown.
GridExtent MeasureGrid(const GridMetrics& metrics, const GridView& view);

struct GridFit {
    GridView view;
    GridExtent extent;
};

// The whole rows and columns that fit width × height best. Four candidates
// (no bar, horizontal, vertical, both; a bar only where something is
// hidden) each keep the current left column and take columns to the right,
// then to the left, and at least one row; a candidate is never narrower than
// minWidth. The one whose size differs least in area from the asked size
// wins. The top row is kept where it can be, so the rows below it fill the
// view.
GridFit FitGrid(const GridMetrics& metrics, const GridView& current, int width, int height, int minWidth = 0);

// view unchanged when its grid fits maxWidth × maxHeight, else the best fit
// within that limit.
GridFit LimitGrid(const GridMetrics& metrics, const GridView& view, int maxWidth, int maxHeight);

}  // namespace torven::tables
