// The report core: what each stage changes, the title block file, the
// summary's figures and messages, and when results must be made again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "frontend/report/BesideResults.h"
#include "frontend/report/ReportError.h"
#include "frontend/report/ReportGather.h"
#include "frontend/report/RunSummary.h"
#include "frontend/report/StageChanges.h"
#include "frontend/report/TitleBlockFile.h"

namespace torven::report {
namespace {

namespace fs = std::filesystem;

// Builds a three-column item table whose only varying cell is the free height, so two calls with
// different heights differ in exactly one value; the trailing empty braces value-initialise the
// table's last member.
TextTable Wall(const std::string& freeHeight) {
    return {"Wall", {"Item", "Value", "Unit"}, {{"Free Height of Wall", freeHeight, "ft"}, {"Increments", "70", ""}}, {}};
}

// A one-column, one-cell table; two calls with the same caption and different cells model a list
// table whose contents changed.
TextTable List(const std::string& caption, const std::string& cell) { return {caption, {"Depth"}, {{cell}}, {}}; }

// One parameterised case: the stage tables before and after, the change lines ChangesBetween must
// produce, and which tables it must repeat in full.
struct StageCase {
    const char* name;
    std::vector<TextTable> before, after;
    std::vector<std::string> lines;
    std::vector<std::string> tables;   // captions of the tables shown whole
};

// gtest calls this to print a parameter, so a failing case is named instead of having its bytes
// dumped.
void PrintTo(const StageCase& c, std::ostream* out) { *out << c.name; }

class StageChangesTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageChangesTest, NamesWhatDiffersFromTheStageBefore) {
    const StageCase& c = GetParam();
    // Both the lines and the captions of the shown tables are compared as whole vectors, so their
    // order and count matter as well as their content.
    const StageChanges changes = ChangesBetween(2, c.before, c.after);
    EXPECT_EQ(changes.lines, c.lines);
    std::vector<std::string> shown;
    for (const TextTable& table : changes.tables) shown.push_back(table.caption);
    EXPECT_EQ(shown, c.tables);
}

// The cases show two ways a change is reported: a differing value in the item table becomes one
// "old -> new unit" line with no table shown, while an added or changed list table gets a line and
// is shown whole. A dropped table gets a line but nothing to show. The last lambda turns each
// case's name into the test name suffix.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageChangesTest,
    ::testing::Values(StageCase{"Nothing", {Wall("8"), List("Tiebacks", "5")}, {Wall("8"), List("Tiebacks", "5")}, {}, {}},
                      StageCase{"WallValue", {Wall("8")}, {Wall("12")}, {"Free Height of Wall: 8 -> 12 ft"}, {}},
                      StageCase{"TableAdded", {Wall("8")}, {Wall("8"), List("Tiebacks", "5")}, {"Tiebacks: added"},
                                {"Tiebacks"}},
                      StageCase{"TableChanged", {Wall("8"), List("Tiebacks", "5")}, {Wall("8"), List("Tiebacks", "6")},
                                {"Tiebacks: changed"}, {"Tiebacks"}},
                      StageCase{"TableDropped", {Wall("8"), List("Tiebacks", "5")}, {Wall("8")},
                                {"Tiebacks: no longer used"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class TempDir : public ::testing::Test {
protected:
    // The folder name carries the process id, so separate test processes do not share files; it is
    // created before each test and removed with all its contents afterwards.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("report_core_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Missing parent folders are created first, so callers can write nested paths in one call.
    // Binary mode keeps the text byte for byte, and the temporary stream closes at the end of the
    // statement, so the file is complete before the returned path is read.
    fs::path Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    fs::path dir_;
};

using TitleBlockFileTest = TempDir;

TEST_F(TitleBlockFileTest, FillsTheNamedFields) {
    TitleBlock block;
    block.title = "Wall";
    // Only keys present in the file are written: engineer and client are filled, checker stays
    // empty, and the title set beforehand survives.
    ReadTitleBlockFile(Write("t.json", R"({"engineer": "A. Engineer", "client": "City"})"), block);
    EXPECT_EQ(block.engineer, "A. Engineer");
    EXPECT_EQ(block.client, "City");
    EXPECT_EQ(block.checker, "");
    EXPECT_EQ(block.title, "Wall");
}

TEST_F(TitleBlockFileTest, RefusesWhatIsNotATitleBlockNamingWhy) {
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"{\"engineer\": ", "is not valid JSON"},
        {"[\"engineer\"]", "must hold one JSON object"},
        {R"({"enginer": "A"})", "unknown key \"enginer\""},
        {R"({"job": 12})", "\"job\" must be text"},
    };
    // Every case overwrites the same t.json. Each error must name both the reason and the file,
    // and reaching ADD_FAILURE means the bad file was accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TitleBlock block;
        try {
            ReadTitleBlockFile(Write("t.json", c.text), block);
            ADD_FAILURE() << "read";
        } catch (const ReportError& error) {
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("t.json"), std::string::npos) << error.what();
        }
    }
    TitleBlock block;
    // A 201-character value is refused although it is valid text, and a file that does not exist
    // also raises ReportError rather than leaving the block as it was.
    EXPECT_THROW(ReadTitleBlockFile(Write("t.json", "{\"job\": \"" + std::string(201, 'x') + "\"}"), block), ReportError);
    EXPECT_THROW(ReadTitleBlockFile(dir_ / "missing.json", block), ReportError);
}

TEST(RunSummaryTest, GoverningValuesInTheRunnersFiguresAndEveryMessageMarked) {
    run::ReportSummary report;
    report.endOfAnalysis = false;
    report.warningsBeforeFirstCase = {"WARNING -- ROW 1 HAS EI = 0"};
    run::CaseSummary first;
    // The expected rows below read this outcome's figures: station 10, 60 shown as 5.00 ft
    // (divided by 12), and -26790 shown as -26.8 kips. The plot extremes supply the deflection and
    // moment rows.
    first.results = run::IterationOutcome{4, true, 0, false, {{1, 10, {60, "0.600E+02"}, {-3235, ""}, {0, ""}, {-26790, ""}}}};
    first.errors = {"ERROR -- NOT IN EQUILIBRIUM"};
    // This case carries only an input error and no results, which is what makes its row read
    // "stopped before the solution".
    report.cases = {first, run::CaseSummary{{"INPUT ERROR -- SOIL TYPE"}, {}, std::nullopt}};
    results::PlotSummary plot;
    plot.unitCode = 1;
    plot.blocks = {results::BlockExtremes{{0.1704L, 13.5L, 27}, {-137.2L, 13, 26}, {5.2L, 19.5L, 39}, std::nullopt}};
    ReportContent content;
    content.caseNames = {"Stage 1", "Stage 2"};
    GatherRunSummary(report, plot, content);

    const auto& rows = content.governing.rows;
    // Stage 1 takes rows 0 through 4 and Stage 2 starts at row 5; row 3 is not checked here.
    // Figures keep three significant digits, so -137.2 becomes "-137" and 0.1704 becomes "0.170".
    ASSERT_GE(rows.size(), 6u);
    // Stage 1's solution text points to the error because the case has one, even though the
    // iteration closed.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Stage 1", "Solution", "iteration 4, closed, but see the error below", "", ""}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"", "Max deflection", "0.170 in", "13.5 ft", "27"}));
    EXPECT_EQ(rows[2][2], "-137 in-kips");
    EXPECT_EQ(rows[4], (std::vector<std::string>{"", "Tieback 1", "-26.8 kips per tieback, -3.23 kips horizontal per station",
                                                 "5.00 ft", "10"}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"Stage 2", "Solution", "stopped before the solution", "", ""}));

    std::vector<std::string> messages;
    // Messages come out in run order: warnings before the first case, then each case's messages
    // under its caseNames entry, then a run-level error because endOfAnalysis is false. Stage 1
    // also gains a warning drawn from its outcome rather than from any message list.
    for (const EngineMessage& m : content.messages)
        messages.push_back((m.error ? "E " : "W ") + m.where + ": " + m.text);
    EXPECT_EQ(messages, (std::vector<std::string>{"W before the first case: WARNING -- ROW 1 HAS EI = 0",
                                                  "W Stage 1: deflection off the p-y (Q - W) curves",
                                                  "E Stage 1: ERROR -- NOT IN EQUILIBRIUM",
                                                  "E Stage 2: INPUT ERROR -- SOIL TYPE",
                                                  "E the run: END OF ANALYSIS missing: the analysis stopped early"}));
}

using SourcesTest = TempDir;

TEST_F(SourcesTest, ResultsAreMadeAgainWhenMissingOrOlderThanTheDataFile) {
    const fs::path data = Write("wall.tv5d", "data");
    // The result files sit beside the data file with the same stem and their own extensions;
    // before they exist, the results count as out of date.
    const ReportSources sources = SourcesFor(data);
    EXPECT_EQ(sources.plotFile, dir_ / "wall.tv5p");
    EXPECT_EQ(sources.reportFile, dir_ / "wall.tv5o");
    EXPECT_TRUE(ResultsOutOfDate(sources));
    Write("wall.tv5p", "plot");
    Write("wall.tv5o", "report");
    // Times are set relative to the data file instead of relying on write order, so the check does
    // not depend on timestamp resolution. With both files newer the results are current, and
    // making only the plot file older is enough to need a new run.
    const auto now = fs::last_write_time(data);
    fs::last_write_time(sources.plotFile, now + std::chrono::seconds(1));
    fs::last_write_time(sources.reportFile, now + std::chrono::seconds(1));
    EXPECT_FALSE(ResultsOutOfDate(sources));
    fs::last_write_time(sources.plotFile, now - std::chrono::seconds(10));
    EXPECT_TRUE(ResultsOutOfDate(sources));
}

TEST_F(SourcesTest, APlotFileTakesTheDataFileBesideItOnlyWhenThereIsOne) {
    const fs::path plot = Write("wall.tv5p", "plot");
    // Starting from a plot file, the data file is looked up beside it and left empty when absent;
    // the plot file itself is kept as given.
    EXPECT_TRUE(SourcesFor(plot).dataFile.empty());
    Write("wall.tv5d", "data");
    EXPECT_EQ(SourcesFor(plot).dataFile, dir_ / "wall.tv5d");
    EXPECT_EQ(SourcesFor(plot).plotFile, plot);
}

using PicturesBesideTest = TempDir;

TEST_F(PicturesBesideTest, TakesTheSvgPicturesOfResultsFoldersThatNameTheProject) {
    // Only folders tied to this project count. The study stamp names the project by a path
    // relative to its own folder, design.json sits beside its folder and names the project
    // directly, "my-wall.tv5d" does not match, and the loose folder has no JSON at all.
    const fs::path data = Write("wall.tv5d", "data");
    for (const char* folder : {"studies/tornado/pictures", "design/pictures", "other/pictures", "loose/pictures"})
        fs::create_directories(dir_ / folder);
    Write("studies/tornado/study-stamp.json", R"({"project": "../wall.tv5d"})");
    Write("studies/tornado/pictures/swing.svg", "<svg/>");
    Write("studies/tornado/pictures/swing.png", "png");
    Write("design.json", R"({"project": "wall.tv5d", "method": "design-length"})");
    Write("design/chart.svg", "<svg/>");
    // The expected captions leave out this symbolic link and the PNG. Captions are folder plus
    // file stem, and the design folder's picture is taken from the folder itself rather than from
    // a pictures subfolder.
    fs::create_symlink(dir_ / "design/chart.svg", dir_ / "design/linked.svg");
    Write("other/summary.json", R"({"project": "my-wall.tv5d"})");
    Write("other/pictures/theirs.svg", "<svg/>");
    Write("loose/pictures/stray.svg", "<svg/>");

    std::vector<std::string> captions;
    for (const FilePicture& picture : PicturesBeside(data)) captions.push_back(picture.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"design: chart", "studies/tornado: swing"}));
}

}  // namespace
}  // namespace torven::report
