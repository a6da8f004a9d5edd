/*
 * Chooses which whole rows and columns of a table grid are shown, and how big the grid is. FitGrid
 * tries the four scroll-bar combinations; for each, FitColumns and FitRows fill the room left
 * after the frame, the fixed column, the header and the assumed bars. MeasureGrid then gives the
 * size and bars that view really needs, and only candidates whose bars match their assumption
 * compete on Mismatch. LimitGrid keeps a view that already fits and otherwise refits within the
 * limit.
 */
#include "frontend/tables/GridSizing.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace torven::tables {

namespace {

int ColumnCount(const GridMetrics& metrics) { return static_cast<int>(metrics.columnWidths.size()); }

int ColumnsWidth(const GridMetrics& metrics, int first, int count) {
    int width = 0;
    // Stops at the table's last column, so a count running past the end sums only the columns that
    // exist.
    for (int column = first; column < first + count && column < ColumnCount(metrics); ++column) {
        width += metrics.columnWidths[static_cast<std::size_t>(column)];
    }
    return width;
}

// Whole columns within width: from left rightwards, then leftwards; at
// least one.
void FitColumns(const GridMetrics& metrics, int left, int width, GridView& view) {
    const int count = ColumnCount(metrics);
    view.leftColumn = std::clamp(left, 0, std::max(count - 1, 0));
    view.shownColumns = 0;
    // With no columns the left column is 0 and nothing is shown.
    if (count == 0) return;
    int used = 0;
    for (int column = view.leftColumn; column < count; ++column) {
        const int next = metrics.columnWidths[static_cast<std::size_t>(column)];
        // The left column is always taken, even when it alone is wider than width.
        if (view.shownColumns > 0 && used + next > width) break;
        used += next;
        ++view.shownColumns;
    }
    // Pulls earlier columns in while room remains: widths 50, 60, 70 with left 2 and width 140 end
    // at left 1 with 2 columns, because adding column 0 would make 180.
    while (view.leftColumn > 0 && used + metrics.columnWidths[static_cast<std::size_t>(view.leftColumn - 1)] <= width) {
        --view.leftColumn;
        used += metrics.columnWidths[static_cast<std::size_t>(view.leftColumn)];
        ++view.shownColumns;
    }
}

// Whole rows within height, at least one; the top row moves up only as far
// as the rows below it need.
void FitRows(const GridMetrics& metrics, int top, int height, GridView& view) {
    // With no row height known, every row counts as fitting.
    const int rows = metrics.rowHeight > 0 ? height / metrics.rowHeight : metrics.rowCount;
    view.shownRows = std::clamp(rows, std::min(1, metrics.rowCount), metrics.rowCount);
    // The top row stays as asked but no later than the last full page: 10 rows, 4 shown and top 8
    // give top 6.
    view.topRow = std::clamp(top, 0, metrics.rowCount - view.shownRows);
}

// Area covered by one of the two rectangles (both at the same top-left
// corner) but not by the other.
std::int64_t Mismatch(int width, int height, int otherWidth, int otherHeight) {
    // Negative sizes count as no area; 100×100 against 80×120 gives 10000 + 9600 - 2×8000 = 3600.
    const auto area = [](int w, int h) { return static_cast<std::int64_t>(std::max(w, 0)) * std::max(h, 0); };
    return area(width, height) + area(otherWidth, otherHeight) -
           2 * area(std::min(width, otherWidth), std::min(height, otherHeight));
}

}  // namespace

GridView ClampView(const GridMetrics& metrics, const GridView& view) {
    GridView clamped;
    clamped.shownColumns = std::clamp(view.shownColumns, 0, ColumnCount(metrics));
    clamped.shownRows = std::clamp(view.shownRows, 0, metrics.rowCount);
    clamped.leftColumn = std::clamp(view.leftColumn, 0, ColumnCount(metrics) - clamped.shownColumns);
    clamped.topRow = std::clamp(view.topRow, 0, metrics.rowCount - clamped.shownRows);
    return clamped;
}

GridExtent MeasureGrid(const GridMetrics& metrics, const GridView& view) {
    GridExtent extent;
    // A bar appears as soon as any row or column is hidden.
    extent.verticalBar = view.shownRows < metrics.rowCount;
    extent.horizontalBar = view.shownColumns < ColumnCount(metrics);
    extent.width = metrics.frame + metrics.fixedColumnWidth +
                   ColumnsWidth(metrics, view.leftColumn, view.shownColumns) +
                   (extent.verticalBar ? metrics.verticalBarWidth : 0);
    extent.height = metrics.frame + metrics.headerHeight + metrics.rowHeight * view.shownRows +
                    (extent.horizontalBar ? metrics.horizontalBarHeight : 0);
    return extent;
}

GridFit FitGrid(const GridMetrics& metrics, const GridView& current, int width, int height, int minWidth) {
    GridFit best;
    std::int64_t bestMismatch = std::numeric_limits<std::int64_t>::max();
    bool found = false;
    for (const bool horizontalBar : {false, true}) {
        for (const bool verticalBar : {false, true}) {
            GridView view;
            FitColumns(metrics, current.leftColumn,
                       width - metrics.frame - metrics.fixedColumnWidth -
                           (verticalBar ? metrics.verticalBarWidth : 0),
                       view);
            FitRows(metrics, current.topRow,
                    height - metrics.frame - metrics.headerHeight -
                        (horizontalBar ? metrics.horizontalBarHeight : 0),
                    view);
            const GridExtent extent = MeasureGrid(metrics, view);
            // A bar only where something is hidden, and then always.
            const bool consistent = extent.horizontalBar == horizontalBar && extent.verticalBar == verticalBar;
            // Combined with the loop order, the both-bars candidate is last, and it is taken even
            // when inconsistent if nothing consistent came before, so a result always exists.
            const bool fallback = !found && horizontalBar && verticalBar;
            if (!consistent && !fallback) continue;
            // minWidth raises only the width used for scoring, not the measured extent.
            const std::int64_t mismatch = Mismatch(width, height, std::max(extent.width, minWidth), extent.height);
            // found stays false after a fallback, so only consistent candidates are kept against
            // each other.
            if (!found || (consistent && mismatch < bestMismatch)) {
                best = {view, extent};
                bestMismatch = mismatch;
                found = consistent;
            }
        }
    }
    return best;
}

GridFit LimitGrid(const GridMetrics& metrics, const GridView& view, int maxWidth, int maxHeight) {
    const GridExtent extent = MeasureGrid(metrics, view);
    if (extent.width <= maxWidth && extent.height <= maxHeight) return {view, extent};
    // Hiding columns adds a horizontal bar below the rows already shown, and
    // hiding rows a vertical bar beside the columns.
    int width = extent.width;
    int height = extent.height;
    // Growing the measured size by the bar that hiding would add, before capping it at the limit,
    // keeps room for that bar in the refit.
    if (width > maxWidth && !extent.horizontalBar) height += metrics.horizontalBarHeight;
    if (height > maxHeight && !extent.verticalBar) width += metrics.verticalBarWidth;
    return FitGrid(metrics, view, std::min(width, maxWidth), std::min(height, maxHeight));
}

}  // namespace torven::tables
