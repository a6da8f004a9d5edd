/*
 * Builds an xlsx workbook with libxlsxwriter: a Legend sheet first, then for each graph k a data
 * sheet Page_k and, only when the graph has points, a chart sheet Plot_k whose series refer to
 * Page_k's cells. Library calls go through Check or Made, which throw WorkbookError. WorkbookFile
 * writes into a scratch folder, and Place puts the file at the target only after every sheet
 * succeeded. A FileError from file handling is rethrown as WorkbookError.
 */
#include "frontend/results/workbook/PlotWorkbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <utility>

#include "frontend/project/TextFile.h"
#include "frontend/results/workbook/WorkbookFile.h"

namespace torven::results {

namespace {

// The padding sets the column widths on the Legend sheet, which are the header length plus one.
const char* const kHeaders[] = {
    "     N    ",
    "                             Plot Name                             ",
    "  Sheet Name  ",
    "  Chart Name  ",
    "          Status          ",
};

std::string Numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

// Only the first line is checked: a graph's row count is its first line's point count.
bool HasPoints(const WorkbookGraph& graph) { return !graph.lines.empty() && !graph.lines[0].points.empty(); }

// Zero-based row 1, columns 1 to 5 (B2:F2), holds the headers. Graph k takes row k + 1 with its
// number, caption, a link to Page_k, its chart name when it has points, and its status.
void WriteLegendSheet(lxw_workbook* book, lxw_worksheet* legend, const std::vector<WorkbookGraph>& graphs) {
    lxw_format* header = workbook_add_format(book);
    format_set_bold(header);
    format_set_align(header, LXW_ALIGN_CENTER);
    for (int c = 0; c < 5; ++c) {
        const lxw_col_t col = lxw_col_t(1 + c);
        Check(worksheet_write_string(legend, 1, col, kHeaders[c], header), "Legend header");
        // For example, "  Sheet Name  " is 14 characters, so its column is 15 wide.
        worksheet_set_column(legend, col, col, double(std::string(kHeaders[c]).size()) + 1, nullptr);
    }
    for (size_t g = 0; g < graphs.size(); ++g) {
        const int k = int(g) + 1;
        const lxw_row_t row = lxw_row_t(k + 1);
        Check(worksheet_write_number(legend, row, 1, k, nullptr), "Legend number");
        Check(worksheet_write_string(legend, row, 2, graphs[g].caption.c_str(), nullptr), "Legend caption");
        const std::string page = Numbered("Page_", k);
        // An internal link to cell A1 of the quoted sheet, shown as the sheet name; for example,
        // graph 3 links to 'Page_3'!A1.
        const std::string link = "internal:'" + page + "'!A1";
        Check(worksheet_write_url_opt(legend, row, 3, link.c_str(), nullptr, page.c_str(), nullptr),
              "Legend link");
        // The file is only kept when every graph was written, so each row ends
        // complete; a graph without points has no chart to show.
        if (HasPoints(graphs[g]))
            Check(worksheet_write_string(legend, row, 4, Numbered("Plot_", k).c_str(), nullptr), "Legend chart name");
        Check(worksheet_write_string(legend, row, 5, HasPoints(graphs[g]) ? "Complete" : "No data", nullptr),
              "Legend status");
    }
}

// Row 0 holds the caption and, in column 6 (G1), a link back to Legend; rows 1 and 2 hold the axis
// titles. Line j uses columns 2j and 2j + 1, with its name in row 3, X and Y in row 4, and its
// points from row 5.
void WriteDataSheet(lxw_worksheet* sheet, const WorkbookGraph& graph) {
    Check(worksheet_write_string(sheet, 0, 0, graph.caption.c_str(), nullptr), "Caption");
    Check(worksheet_write_string(sheet, 1, 0, "X", nullptr), "X");
    Check(worksheet_write_string(sheet, 1, 1, graph.xTitle.c_str(), nullptr), "X title");
    Check(worksheet_write_string(sheet, 2, 0, "Y", nullptr), "Y");
    Check(worksheet_write_string(sheet, 2, 1, graph.yTitle.c_str(), nullptr), "Y title");
    Check(worksheet_write_url_opt(sheet, 0, 6, "internal:'Legend'!A1", nullptr, "Go to Legend Page", nullptr),
          "Legend link");
    const size_t rows = graph.lines.empty() ? 0 : graph.lines[0].points.size();
    for (size_t j = 0; j < graph.lines.size(); ++j) {
        const WorkbookLine& line = graph.lines[j];
        const lxw_col_t x = lxw_col_t(2 * j), y = lxw_col_t(2 * j + 1);
        Check(worksheet_write_string(sheet, 3, x, line.name.c_str(), nullptr), "Line name");
        Check(worksheet_write_string(sheet, 4, x, "X", nullptr), "X");
        Check(worksheet_write_string(sheet, 4, y, "Y", nullptr), "Y");
        // A line with more points than the first line is cut to that count; a shorter line leaves
        // the remaining cells empty.
        const size_t count = std::min(rows, line.points.size());
        for (size_t i = 0; i < count; ++i) {
            const lxw_row_t row = lxw_row_t(5 + i);
            Check(worksheet_write_number(sheet, row, x, line.points[i].first, nullptr), "Point");
            Check(worksheet_write_number(sheet, row, y, line.points[i].second, nullptr), "Point");
        }
    }
}

// Adds one series per line, up to kMaxChartSeries. Each series spans rows 5 to 5 + rows - 1 of its
// column pair, so 10 points use zero-based rows 5 to 14, which are rows 6 to 15 in the sheet.
lxw_chart* MakeChart(lxw_workbook* book, const WorkbookGraph& graph, const std::string& page) {
    lxw_chart* chart =
        Made(workbook_add_chart(book, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS), "The chart cannot be created");
    const size_t rows = graph.lines.empty() ? 0 : graph.lines[0].points.size();
    const size_t series = std::min(graph.lines.size(), size_t(kMaxChartSeries));
    // With no rows no series is added, since a range ending before row 5 would be invalid.
    for (size_t j = 0; j < series && rows > 0; ++j) {
        lxw_chart_series* s = Made(chart_add_series(chart, nullptr, nullptr), "The chart series cannot be added");
        const lxw_col_t x = lxw_col_t(2 * j), y = lxw_col_t(2 * j + 1);
        const lxw_row_t last = lxw_row_t(5 + rows - 1);
        chart_series_set_categories(s, page.c_str(), 5, x, last, x);
        chart_series_set_values(s, page.c_str(), 5, y, last, y);
        // The name refers to its cell, so a name that looks like a formula stays text.
        chart_series_set_name_range(s, page.c_str(), 3, x);
    }
    chart_title_off(chart);
    chart_axis_set_name(chart->x_axis, graph.xTitle.c_str());
    chart_axis_set_name(chart->y_axis, graph.yTitle.c_str());
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
    // When depthDown is set, the y axis is reversed so values grow downwards.
    if (graph.depthDown) chart_axis_set_reverse(chart->y_axis);
    return chart;
}

}  // namespace

void WriteWorkbook(const std::filesystem::path& target, const std::vector<WorkbookGraph>& graphs) {
    try {
        WorkbookFile file(target);
        OpenWorkbook& book = file.Book();
        // Legend is added first, so it is the workbook's first sheet.
        lxw_worksheet* legend = Made(workbook_add_worksheet(book.get(), "Legend"), "The Legend sheet cannot be added");
        WriteLegendSheet(book.get(), legend, graphs);
        for (size_t g = 0; g < graphs.size(); ++g) {
            const int k = int(g) + 1;
            const std::string page = Numbered("Page_", k);
            lxw_worksheet* sheet = Made(workbook_add_worksheet(book.get(), page.c_str()), "Sheet " + page);
            WriteDataSheet(sheet, graphs[g]);
            // A graph without points keeps its data sheet but gets no chart sheet, which matches
            // its "No data" row in Legend.
            if (!HasPoints(graphs[g])) continue;
            const std::string plot = Numbered("Plot_", k);
            lxw_chartsheet* chartSheet = Made(workbook_add_chartsheet(book.get(), plot.c_str()), "Chart " + plot);
            // The chart's series are built from the page name, so they read Page_k's cells.
            Check(chartsheet_set_chart(chartSheet, MakeChart(book.get(), graphs[g], page)), "Chart " + plot);
        }
        // Any exception thrown before this line skips Place, so nothing is written to the target.
        file.Place();
    } catch (const data::FileError& error) {
        throw WorkbookError(error.what());
    }
}

}  // namespace torven::results
