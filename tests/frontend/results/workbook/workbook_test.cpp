// The result workbook, looked at inside its zip container.
#include "frontend/results/workbook/PlotWorkbook.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "tests/frontend/results/workbook/zip_member.h"

namespace fs = std::filesystem;
using namespace torven::results;
using torven::test::ZipMember;

namespace {

// Returns capture group 1 of every match, in the order the matches occur in the text, so a test
// can compare sheet names, cell references or link targets as an ordered list. Each pattern used
// here has exactly one group.
std::vector<std::string> All(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

// Builds a graph whose lines are named "Stage: 1" onward, each with `points` points. Point i of
// line j is (0.01·i·(j+1), 0.25·i), so the third line's point with i = 3 is (0.09, 0.75). With
// points at 0 the lines exist but are empty.
WorkbookGraph Graph(const std::string& caption, int lines, int points, bool depthDown) {
    WorkbookGraph graph{caption, "Deflection (in)", "Depth (ft)", depthDown, {}};
    for (int j = 0; j < lines; ++j) {
        WorkbookLine line{"Stage: " + std::to_string(j + 1), {}};
        for (int i = 0; i < points; ++i) line.points.emplace_back(0.01 * i * (j + 1), 0.25 * i);
        graph.lines.push_back(line);
    }
    return graph;
}

class WorkbookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes out of each other's directory. TearDown
        // removes the directory with everything left in it.
        dir_ = fs::temp_directory_path() / ("workbook_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(WorkbookTest, SheetsCellsLinksAndChartsAsLaidOut) {
    const fs::path file = dir_ / "results.xlsx";
    WriteWorkbook(file, {Graph("Deflection vs Depth", 3, 120, true), Graph("p-y Curves", 2, 17, false)});

    const std::string workbook = ZipMember(file, "xl/workbook.xml");
    // The Legend comes first, then a data page and a chart sheet for each graph, in the order the
    // graphs are given.
    EXPECT_EQ(All(workbook, "<sheet name=\"([^\"]+)\""),
              (std::vector<std::string>{"Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"}));

    const std::string shared = ZipMember(file, "xl/sharedStrings.xml");
    // Matching between '>' and '<' checks each string as a whole entry, padding included, so the
    // spaced legend headers must be stored unchanged.
    for (const char* text : {"     N    ", "  Sheet Name  ", "Deflection vs Depth", "p-y Curves", "Go to Legend Page",
                             "Complete", "Plot_2", "Stage: 3", "Deflection (in)"})
        EXPECT_NE(shared.find(std::string(">") + text + "<"), std::string::npos) << text;

    const std::string legend = ZipMember(file, "xl/worksheets/sheet1.xml");
    // Five columns, B to F, on rows 2 to 4: one header row and one row for each of the two graphs.
    EXPECT_EQ(All(legend, "<c r=\"([A-Z]+[0-9]+)\""),
              (std::vector<std::string>{"B2", "C2", "D2", "E2", "F2", "B3", "C3", "D3", "E3", "F3", "B4", "C4", "D4",
                                        "E4", "F4"}));
    EXPECT_EQ(All(legend, "<hyperlink ref=\"([^\"]+)\""), (std::vector<std::string>{"D3", "D4"}));
    EXPECT_EQ(All(legend, "location=\"([^\"]+)\""), (std::vector<std::string>{"'Page_1'!A1", "'Page_2'!A1"}));

    // 3 lines of 120 points: columns A to F, rows 6 to 125, nothing beyond.
    const std::string page = ZipMember(file, "xl/worksheets/sheet2.xml");
    std::set<std::string> cells;
    for (const std::string& ref : All(page, "<c r=\"([A-Z]+[0-9]+)\"")) cells.insert(ref);
    for (const char* ref : {"A1", "A2", "B2", "A3", "B3", "G1", "A4", "C4", "E4", "A5", "F5", "A6", "F6", "A125", "F125"})
        EXPECT_TRUE(cells.count(ref)) << ref;
    for (const char* ref : {"A126", "F126", "G6", "B4"}) EXPECT_FALSE(cells.count(ref)) << ref;
    // The exact count, 6 + 3 + 6 + 720 = 735, together with the cells checked above, leaves no
    // room for any cell outside the header cells and the six data columns of rows 6 to 125.
    EXPECT_EQ(cells.size(), 6u + 3 + 6 + 6u * 120);
    EXPECT_EQ(All(page, "location=\"([^\"]+)\""), (std::vector<std::string>{"'Legend'!A1"}));

    EXPECT_FALSE(ZipMember(file, "xl/chartsheets/sheet2.xml").empty());
    EXPECT_TRUE(ZipMember(file, "xl/chartsheets/sheet3.xml").empty());
    const std::string depthChart = ZipMember(file, "xl/charts/chart1.xml");
    const std::string pyChart = ZipMember(file, "xl/charts/chart2.xml");
    EXPECT_NE(depthChart.find("<c:scatterChart>"), std::string::npos);
    // Only the range that names column B is checked: rows 6 to 125 hold exactly the 120 points.
    EXPECT_EQ(All(depthChart, "<c:f>([^<]*\\$B\\$[0-9]+[^<]*)</c:f>"),
              (std::vector<std::string>{"Page_1!$B$6:$B$125"}));
    EXPECT_EQ(All(depthChart, "<c:tx><c:strRef><c:f>([^<]+)</c:f>").size(), 3u);
    // The depth-down graph reverses its axis with maxMin. The second graph, built with depthDown
    // false, carries no maxMin at all.
    EXPECT_NE(depthChart.find("<c:orientation val=\"maxMin\"/>"), std::string::npos);
    EXPECT_EQ(pyChart.find("maxMin"), std::string::npos);
    EXPECT_EQ(All(depthChart, "<c:majorGridlines").size(), 2u);
    // Axis titles only: the chart's own title is off.
    EXPECT_NE(depthChart.find("<c:autoTitleDeleted val=\"1\"/>"), std::string::npos);

    // Only the workbook is left in the directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A graph with no points keeps its data page, which shows "No data", but gets no chart sheet. So
// the sheet list skips Plot_1, and the later graph keeps its own number (Page_2, Plot_2).
TEST_F(WorkbookTest, AGraphWithoutPointsGetsItsDataSheetButNoChart) {
    const fs::path file = dir_ / "results.xlsx";
    WriteWorkbook(file, {Graph("Earth Pressure Combined", 3, 0, true), Graph("Deflection vs Depth", 1, 5, true)});
    EXPECT_EQ(All(ZipMember(file, "xl/workbook.xml"), "<sheet name=\"([^\"]+)\""),
              (std::vector<std::string>{"Legend", "Page_1", "Page_2", "Plot_2"}));
    EXPECT_NE(ZipMember(file, "xl/sharedStrings.xml").find(">No data<"), std::string::npos);
}

TEST_F(WorkbookTest, AConvertingSpreadsheetApplicationReadsIt) {
    // The test is skipped when soffice is not on the PATH. Otherwise the conversion must exit with
    // 0 and leave results.ods beside the workbook.
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "no LibreOffice installed";
    const fs::path file = dir_ / "results.xlsx";
    WriteWorkbook(file, {Graph("Deflection vs Depth", 3, 120, true)});
    const std::string command = "cd '" + dir_.string() + "' && soffice --headless --convert-to ods results.xlsx >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(dir_ / "results.ods"));
}

TEST_F(WorkbookTest, AFailedWriteKeepsTheExistingFileAndLeavesNothingElse) {
    const fs::path file = dir_ / "results.xlsx";
    std::ofstream(file) << "the user's file";
    // A cell text longer than a spreadsheet cell may hold.
    WorkbookGraph graph = Graph(std::string(40000, 'x'), 1, 3, true);
    // The throw must leave the earlier file's text as it was and put no temporary file beside it,
    // so the directory holds a single entry.
    EXPECT_THROW(WriteWorkbook(file, {graph}), WorkbookError);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "the user's file");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // A missing parent directory also throws, and the write does not create it.
    EXPECT_THROW(WriteWorkbook(dir_ / "missing" / "results.xlsx", {Graph("g", 1, 3, false)}), WorkbookError);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

}  // namespace
