// torven-study as a process: its rows against separate torven-run analyses,
// the same samples for any number of workers, resuming, and bad input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frontend/data/DecimalText.h"
#include "frontend/project/InputFileWriter.h"
#include "frontend/project/ProjectFiles.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/ReportSummary.h"
#include "frontend/results/PlotSummary.h"
#include "frontend/study/ResultRow.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/TGridTable.h"
#include "runner_process.h"
#include "tests/frontend/run/temp_dir.h"
#include "tests/frontend/study/results_workbook.h"

namespace {

namespace fs = std::filesystem;
using torven::test::Quoted;
using torven::test::ReadText;
using torven::test::TempDir;

// Path of the built torven-study; the fixture further down copies it into its own folder and runs
// that copy instead.
const fs::path kStudyTool = fs::path(TORVEN_BIN_DIR) / "torven-study";
// Most tests copy this example into their temporary folder as wall.tv5d, so every study reads and
// writes beside the copy and never in the source tree.
const fs::path kExample = fs::path(TORVEN_SOURCE_DIR) / "examples/anchored-wall.tv5d";

// Runs torven-study with the given arguments and returns its exit status; its output is captured
// in out.txt in dir, which the tests print or search when a check fails.
int Study(const std::string& args, const TempDir& dir) {
    return torven::test::RunRunner(kStudyTool, args, dir.path() / "out.txt");
}

// rows[0] is the header, so a study of n runs gives n + 1 rows; empty lines are skipped, so a
// trailing newline adds no row.
std::vector<std::vector<std::string>> Rows(const fs::path& csv) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : torven::data::SplitLines(ReadText(csv))) {
        if (!line.empty()) rows.push_back(torven::study::SplitCsvLine(line));
    }
    return rows;
}

// A field that does not read as a decimal records a failure naming that field but still returns
// the converted value, so the test goes on to its other checks.
double Number(const std::string& field) {
    const auto number = torven::data::ReadDecimal(field);
    EXPECT_EQ(number.status, torven::data::DecimalStatus::Ok) << field;
    return static_cast<double>(number.value);
}

// A two-by-two grid gives four runs, and each row must equal torven-run on the example edited
// through the tables with that row's values, so the study has to change exactly what each
// parameter name names.
TEST(TorvenStudy, GridRowsEqualSeparateRunsOfTheModifiedFiles) {
    TempDir dir;
    fs::copy_file(kExample, dir.path() / "wall.tv5d");
    // The project is named relative to the study file, which sits beside the copied wall.tv5d.
    const auto study = dir.Write("sweep.json", R"({"project": "wall.tv5d", "method": "grid", "parameters": [
        {"name": "tieback[1].prestress", "values": [15000, 30000]},
        {"name": "tieback[1].angle", "values": [10, 25]}]})");
    // -j 2 asks for two workers; on failure the tool's own output is shown.
    ASSERT_EQ(Study(Quoted(study) + " -j 2", dir), 0) << ReadText(dir.path() / "out.txt");
    // Results go into a folder named after the study file's stem, here sweep beside sweep.json.
    const auto rows = Rows(dir.path() / "sweep/results.csv");
    // The header plus 2 × 2 = 4 runs.
    ASSERT_EQ(rows.size(), 5u);
    const auto& header = rows[0];
    // Index of the header field equal to name; every name looked up below has to appear in the
    // header exactly as written.
    auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };

    // The same change made by hand in the project and run by torven-run.
    auto tables = torven::tables::LoadMainTables(fs::path(TORVEN_SOURCE_DIR) / "frontend/tables/definitions");
    // The tiebacks table is addressed by column position here, not by caption as SetColumn does
    // further down.
    constexpr int kAngleColumn = 4, kPrestressColumn = 6;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Each row starts again from the unedited example, so no edit from an earlier row carries
        // over.
        auto project = torven::data::TProgramData::CreateFromFile(tables, kExample, 1);
        auto& tiebacks = project->Table(torven::data::tbl::kTiebacks);
        // The values are read back from the row itself, so the check holds whatever order the grid
        // lists its four runs in.
        tiebacks.Column(kPrestressColumn).SetFloat(0, Number(rows[r][column("tieback[1].prestress")]));
        tiebacks.Column(kAngleColumn).SetFloat(0, Number(rows[r][column("tieback[1].angle")]));
        // Each edited file gets its own name because torven-run writes its .tv5o and .tv5p beside
        // the data file with the same stem, as replace_extension below expects.
        const fs::path file = dir.Write("by-hand-" + std::to_string(r) + ".tv5d", torven::data::InputFileText(*project));
        ASSERT_EQ(torven::test::RunRunner(torven::test::kRunner, Quoted(file), dir.path() / "run.txt"), 0);

        const auto report = torven::run::ScanReportFile(fs::path(file).replace_extension(".tv5o"));
        const auto plot = torven::results::SummarisePlotFile(fs::path(file).replace_extension(".tv5p"));
        // Plot block 0 holds the first case's extremes, matching the case1 columns.
        const auto& extremes = *plot.blocks.at(0);
        const auto& row = rows[r];
        EXPECT_EQ(row[column("status")], "ok");
        // Numbers are compared with exact equality, so the CSV must write each value in a way that
        // reads back to the very same number.
        EXPECT_EQ(Number(row[column("case1.iterations")]), report.cases.at(0).results->iteration);
        EXPECT_EQ(Number(row[column("case1.max_deflection")]), static_cast<double>(extremes.deflection.value));
        EXPECT_EQ(Number(row[column("case1.max_deflection_depth")]), static_cast<double>(extremes.deflection.depth));
        EXPECT_EQ(Number(row[column("case1.max_moment")]), static_cast<double>(extremes.moment.value));
        EXPECT_EQ(Number(row[column("case1.max_shear")]), static_cast<double>(extremes.shear.value));
        EXPECT_EQ(Number(row[column("case1.tieback_force[1]")]), report.cases.at(0).results->tiebacks.at(0).perTieback.value);
    }
    // The four analyses differ, so the values did reach the engine.
    EXPECT_NE(rows[1][column("case1.tieback_force[1]")], rows[4][column("case1.tieback_force[1]")]);
}

// Rows of a study over a staged or long-term project against torven-run of
// the same change made by hand: every stage or case of each row is compared.
struct PerCaseGrid {
    // File name under examples/, copied into each test's temporary folder.
    const char* example;
    const char* parameters;   // the study's "parameters" list
    const char* caseWord;     // "stage" or "case"
    // Number of stages or cases; result columns caseWord1. through caseWordN. are checked, e.g.
    // stage1. to stage3.
    int cases;
    // Makes row r's change in a copy of the example opened at file.
    std::function<void(torven::tables::TableSet&, const fs::path&, const std::vector<double>&)> byHand;
};

// Sets the given rows of the first column whose captions, joined with spaces and lowercased,
// contain captionPart: captions "Friction" and "Angle" become "friction angle ", which matches
// "friction". Only that first match is written.
void SetColumn(torven::tables::TGridTable& table, std::string_view captionPart, std::initializer_list<int> rows,
               double value) {
    for (int c = 0; c < table.ColumnCount(); ++c) {
        std::string caption;
        for (const std::string& line : table.Column(c).Captions()) caption += line + " ";
        // Each letter goes through unsigned char because std::tolower is undefined for negative
        // char values.
        for (char& letter : caption) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (caption.find(captionPart) == std::string::npos) continue;
        for (const int row : rows) table.Column(c).SetFloat(row, value);
        return;
    }
    // FAIL() returns from this function only, so the caller goes on after the failure is recorded.
    FAIL() << "no column " << captionPart;
}

// Covers a staged project and a short/long-term project: every stage or case of every row must
// equal torven-run's numbers for that stage or case.
TEST(TorvenStudy, StagedAndLongTermGridRowsEqualSeparateRunsPerStageAndCase) {
    const PerCaseGrid grids[] = {
        {"staged-anchored-wall.tv5d",
         R"([{"name": "stage[2].tieback[1].prestress", "values": [15000, 30000]},
             {"name": "stage[3].tieback[1].prestress", "values": [10000, 40000]}])",
         "stage", 3,
         [](torven::tables::TableSet& tables, const fs::path& file, const std::vector<double>& values) {
             // Stage 2 takes values[0] and stage 3 takes values[1], the order of the two
             // parameters in the study; SwitchStage selects the stage before its table is edited.
             auto opened = torven::data::OpenProject(tables, file, 1);
             auto& project = *opened.project;
             for (const int stage : {2, 3}) {
                 torven::data::SwitchStage(project, stage);
                 // Row 0 of the tiebacks table is tieback[1].
                 SetColumn(project.Table(torven::data::tbl::kTiebacks), "prestress", {0}, values.at(stage - 2));
             }
             torven::data::SaveProject(project);
         }},
        {"short-long-term-wall.tv5d",
         R"([{"name": "long_soil[1].friction_angle", "values": [20, 28]},
             {"name": "soil[1].cohesion.top", "values": [400, 600]}])",
         "case", 2,
         [](torven::tables::TableSet& tables, const fs::path& file, const std::vector<double>& values) {
             // This project is opened as a single file and written back in place by
             // WriteInputFile.
             auto project = torven::data::TProgramData::CreateFromFile(tables, file, 1);
             // A layer's values are a table of its top and bottom rows.
             auto firstLayer = [&](std::string_view soil) -> torven::tables::TGridTable& {
                 // The soil parameters column holds a nested table for each soil row; GetTable(0)
                 // is the first layer.
                 return project->Table(soil).Column(torven::data::tbl::kSoilParametersColumn).GetTable(0);
             };
             // The friction angle goes on both the top and bottom rows, so the whole layer takes
             // the value, while the cohesion goes only on row 0, the top named by
             // soil[1].cohesion.top.
             SetColumn(firstLayer(torven::data::tbl::kLongSoil), "friction", {0, 1}, values.at(0));
             SetColumn(firstLayer(torven::data::tbl::kSoil), "cohesive", {0}, values.at(1));
             project->WriteInputFile();
         }},
    };
    // Loaded once and shared by both grids and every row.
    auto tables = torven::tables::LoadMainTables(fs::path(TORVEN_SOURCE_DIR) / "frontend/tables/definitions");
    for (const PerCaseGrid& grid : grids) {
        SCOPED_TRACE(grid.example);
        TempDir dir;
        fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / grid.example, dir.path() / grid.example);
        // Named grid.json, so its results land in grid/.
        const auto study = dir.Write("grid.json", std::string(R"({"project": ")") + grid.example +
                                                      R"(", "method": "grid", "parameters": )" + grid.parameters + "}");
        ASSERT_EQ(Study(Quoted(study) + " -j 2", dir), 0) << ReadText(dir.path() / "out.txt");
        // The user's folder holds no stage files cut by the study.
        EXPECT_FALSE(fs::exists(fs::path(dir.path() / grid.example).replace_extension(".st1")));
        const auto rows = Rows(dir.path() / "grid/results.csv");
        ASSERT_EQ(rows.size(), 5u);
        const auto& header = rows[0];
        // A missing column records a failure and yields an empty string, which Number then reports
        // as not a decimal.
        auto field = [&](const std::vector<std::string>& row, const std::string& name) {
            const auto at = std::find(header.begin(), header.end(), name);
            EXPECT_NE(at, header.end()) << name;
            return at == header.end() ? std::string() : row.at(static_cast<std::size_t>(at - header.begin()));
        };
        for (std::size_t r = 1; r < rows.size(); ++r) {
            // Each row's edited file starts as a copy of the study's own copy of the example.
            const fs::path file = dir.path() / ("by-hand-" + std::to_string(r) + ".tv5d");
            fs::copy_file(dir.path() / grid.example, file);
            // Column 0 holds the run number, and columns 1 and 2 hold the two parameters in the
            // order they are listed in the study, which is the order byHand reads them.
            grid.byHand(tables, file, {Number(rows[r][1]), Number(rows[r][2])});
            ASSERT_EQ(torven::test::RunRunner(torven::test::kRunner, Quoted(file), dir.path() / "run.txt"), 0)
                << ReadText(dir.path() / "run.txt");
            const auto report = torven::run::ScanReportFile(fs::path(file).replace_extension(".tv5o"));
            const auto plot = torven::results::SummarisePlotFile(fs::path(file).replace_extension(".tv5p"));
            EXPECT_EQ(field(rows[r], "status"), "ok");
            // Case c (counted from 0) is compared with plot block c and report case c, e.g. c = 2
            // of the staged grid gives prefix "stage3.".
            for (int c = 0; c < grid.cases; ++c) {
                const std::string prefix = grid.caseWord + std::to_string(c + 1) + ".";
                const auto& extremes = *plot.blocks.at(c);
                const auto& results = *report.cases.at(c).results;
                EXPECT_EQ(Number(field(rows[r], prefix + "iterations")), results.iteration) << prefix;
                EXPECT_EQ(Number(field(rows[r], prefix + "max_deflection")), static_cast<double>(extremes.deflection.value));
                EXPECT_EQ(Number(field(rows[r], prefix + "max_moment")), static_cast<double>(extremes.moment.value));
                EXPECT_EQ(Number(field(rows[r], prefix + "max_shear")), static_cast<double>(extremes.shear.value));
                // The tieback force is checked only where the report lists tiebacks for that stage
                // or case.
                if (!results.tiebacks.empty()) {
                    EXPECT_EQ(Number(field(rows[r], prefix + "tieback_force[1]")), results.tiebacks.at(0).perTieback.value);
                }
            }
        }
        // The changes reached the engine: the last stage or case differs between the first and last rows.
        const std::string last = grid.caseWord + std::to_string(grid.cases) + ".max_moment";
        EXPECT_NE(field(rows[1], last), field(rows[4], last));
    }
}

// A study asking for a workbook must get one holding the same rows as its results.csv.
TEST(TorvenStudy, WorkbookAskedForHoldsTheRowsOfResultsCsv) {
    TempDir dir;
    fs::copy_file(kExample, dir.path() / "wall.tv5d");
    const auto study = dir.Write("book.json", R"({"project": "wall.tv5d", "method": "grid", "workbook": true,
        "parameters": [{"name": "tieback[1].prestress", "values": [15000, 30000]}]})");
    // Run with no -j option.
    ASSERT_EQ(Study(Quoted(study), dir), 0) << ReadText(dir.path() / "out.txt");
    torven::test::ExpectWorkbookHoldsResults(dir.path() / "book/results.xlsx", dir.path() / "book/results.csv");
    // Without the key there is no workbook.
    const auto plain = dir.Write("plain.json", R"({"project": "wall.tv5d", "method": "grid",
        "parameters": [{"name": "tieback[1].prestress", "values": [15000]}]})");
    // A one-value grid run without the workbook key.
    ASSERT_EQ(Study(Quoted(plain), dir), 0);
    EXPECT_FALSE(fs::exists(dir.path() / "plain/results.xlsx"));
}

// A fixed seed, so the 24 sampled runs can be compared byte for byte between runs of the tool; the
// limit on max_deflection is part of what summary.json reports on.
constexpr const char* kMonteCarlo = R"({"project": "wall.tv5d", "method": "monte-carlo", "runs": 24, "seed": 7,
    "parameters": [{"name": "tieback[1].prestress", "distribution": "normal", "mean": 20000, "cov": 0.1},
                   {"name": "tieback[1].modulus", "distribution": "lognormal", "mean": 29000000, "cov": 0.05}],
    "limits": {"max_deflection": 0.17}})";

TEST(TorvenStudy, SeededMonteCarloIsTheSameWithOneOrTwoWorkersAndResumes) {
    TempDir dir;
    fs::copy_file(kExample, dir.path() / "wall.tv5d");
    const auto study = dir.Write("mc.json", kMonteCarlo);
    // --out names the results folder, in place of the one named after the study file's stem.
    ASSERT_EQ(Study(Quoted(study) + " --out " + Quoted(dir.path() / "one"), dir), 0) << ReadText(dir.path() / "out.txt");
    ASSERT_EQ(Study(Quoted(study) + " -j 2 --out " + Quoted(dir.path() / "two"), dir), 0);
    const std::string results = ReadText(dir.path() / "two/results.csv");
    // Byte-equal results with one and two workers: which worker takes a run must not change its
    // samples or its row.
    EXPECT_EQ(ReadText(dir.path() / "one/results.csv"), results);
    // 24 runs plus the header.
    EXPECT_EQ(Rows(dir.path() / "two/results.csv").size(), 25u);
    const std::string summary = ReadText(dir.path() / "two/summary.json");
    EXPECT_NE(summary.find("\"probability\""), std::string::npos);
    // The example is in English units: deflections in inches at depths in feet.
    EXPECT_NE(summary.find("\"unit\": \"in\""), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"depth_unit\": \"ft\""), std::string::npos);
    for (const char* picture : {"histogram-case1.max_deflection.png", "histogram-case1.max_deflection.svg"}) {
        // Each picture must be larger than 1000 bytes, so an empty or near-empty file fails.
        EXPECT_GT(fs::file_size(dir.path() / "two/pictures" / picture), 1000u) << picture;
    }

    // Stopped in a chunk, with a row cut short: the same command finishes it.
    const fs::path chunk = dir.path() / "two/parts/chunk-000002.csv";
    const std::string rows = ReadText(chunk);
    fs::remove(chunk);
    // With results.csv gone, the rerun has to rebuild it from the chunks.
    fs::remove(dir.path() / "two/results.csv");
    // The first line plus ten characters of the next, as if writing stopped mid-row; the rerun
    // must drop that partial row and redo it, since the rebuilt results.csv must equal the
    // uninterrupted one byte for byte.
    dir.Write("two/parts/chunk-000002.csv.part", rows.substr(0, rows.find('\n') + 10));
    ASSERT_EQ(Study(Quoted(study) + " -j 2 --out " + Quoted(dir.path() / "two"), dir), 0);
    EXPECT_EQ(ReadText(dir.path() / "two/results.csv"), results);
}

TEST(TorvenStudy, BadInputExitsWith2AndSaysWhy) {
    TempDir dir;
    fs::copy_file(kExample, dir.path() / "wall.tv5d");
    fs::create_directories(dir.path() / "other");
    // A results.csv in a folder that no study wrote; the taken case must refuse that folder and
    // leave the file as it was.
    dir.Write("other/results.csv", "someone else's\n");
    const struct {
        const char* name;
        std::string text;
        std::string args;
        const char* expected;
    } cases[] = {
        {"unknown.json", R"({"project": "wall.tv5d", "method": "grid", "parameters": [{"name": "tieback[1].prestres", "values": [1]}]})",
         "", "closest: \"tieback[1].prestress\""},
        {"broken.json", "{\"project\": \"wall.tv5d\",\n \"method\" \"grid\"}", "", "broken.json:2:11: not valid JSON"},
        {"missing.json", R"({"project": "nowhere.tv5d", "method": "grid", "parameters": [{"name": "a", "values": [1]}]})", "",
         "nowhere.tv5d"},
        {"refused.json", R"({"project": "wall.tv5d", "method": "grid", "parameters": [{"name": "tieback[1].angle", "values": [10, 95]}]})",
         "", "run 2: value 95 of tieback[1].angle is outside its range [-90, 90]"},
        {"taken.json", R"({"project": "wall.tv5d", "method": "grid", "parameters": [{"name": "tieback[1].angle", "values": [10]}]})",
         " --out " + Quoted(dir.path() / "other"), "holds the results of another study"},
    };
    for (const auto& c : cases) {
        const auto study = dir.Write(c.name, c.text);
        // Every bad input must exit with 2.
        EXPECT_EQ(Study(Quoted(study) + c.args, dir), 2) << c.name;
        const std::string said = ReadText(dir.path() / "out.txt");
        EXPECT_NE(said.find(c.expected), std::string::npos) << c.name << ": " << said;
        // No results are written under the study's stem, e.g. nothing at unknown/results.csv.
        EXPECT_FALSE(fs::exists(dir.path() / fs::path(c.name).stem() / "results.csv")) << c.name;
    }
    EXPECT_EQ(ReadText(dir.path() / "other/results.csv"), "someone else's\n");

    // Slurm refusing the job, or missing: nothing is left behind. A stand-in
    // sbatch on PATH refuses at once, where a real one without a cluster
    // tries again for a minute.
    fs::create_directories(dir.path() / "refusing");
    // An sbatch that prints an error and exits with 1 straight away.
    const fs::path sbatch = dir.Write("refusing/sbatch", "#!/bin/sh\necho 'sbatch: error: invalid partition' >&2\nexit 1\n");
    // Made executable, so it is found and run through PATH.
    fs::permissions(sbatch, fs::perms::owner_all, fs::perm_options::add);
    // A folder with no sbatch in it, for the case where sbatch is not found.
    fs::create_directories(dir.path() / "empty");
    const std::string path = std::getenv("PATH");
    for (const auto& [bin, said] : {std::pair<std::string, std::string>{"refusing", "Slurm refused the study"},
                                    {"empty", "sbatch is not found"}}) {
        ::setenv("PATH", (dir.path() / bin).c_str(), 1);
        // PATH holds only the one folder for this call and is restored straight after it, before
        // anything is checked.
        EXPECT_EQ(Study(Quoted(dir.path() / "taken.json") + " --slurm --out " + Quoted(dir.path() / "cluster"), dir), 2);
        ::setenv("PATH", path.c_str(), 1);
        EXPECT_NE(ReadText(dir.path() / "out.txt").find(said), std::string::npos) << ReadText(dir.path() / "out.txt");
        // A refused or missing sbatch must not create the results folder.
        EXPECT_FALSE(fs::exists(dir.path() / "cluster")) << bin;
    }
    // --force lets the study take over a folder that holds another study's results.
    EXPECT_EQ(Study(Quoted(dir.path() / "taken.json") + " --force --out " + Quoted(dir.path() / "other"), dir), 0);
}

// torven-study beside the stand-in engine, which crashes on a data file
// titled "crash" and waits for a file "go" beside one titled "wait".
class StudyWithFakeEngine : public ::testing::Test {
protected:
    // The tool runs from bin, with the table definitions, the engine library from
    // TORVEN_FAKE_ENGINE_DIR under the name Torven2015_DLL.so, and the analysis worker beside it.
    void SetUp() override {
        fs::copy_file(kStudyTool, bin.path() / "torven-study");
        fs::copy_file(fs::path(TORVEN_BIN_DIR) / "main_tables.def", bin.path() / "main_tables.def");
        fs::copy_file(fs::path(TORVEN_FAKE_ENGINE_DIR) / "Torven2015_DLL.so", bin.path() / "Torven2015_DLL.so");
        fs::copy_file(fs::path(TORVEN_BIN_DIR) / "torven-analysis-worker", bin.path() / "torven-analysis-worker");
    }
    // The example with another title, and a grid over its tieback prestress.
    fs::path Study(const std::string& title, const std::string& values) {
        // The first line of the example is replaced by the title, which is how the engine picks
        // its behaviour.
        const std::string project = ReadText(kExample);
        const std::size_t end = project.find('\n');
        // A CRLF ending is kept: if the first line is "Wall\r\n…", end is 5 and project[4] is
        // '\r', so the copy starts at the '\r' and the result is title + "\r\n…".
        dir.Write(title + ".tv5d", title + project.substr(end - (project[end - 1] == '\r')));
        return dir.Write(title + ".json", R"({"project": ")" + title + R"(.tv5d", "method": "grid", "parameters": [
            {"name": "tieback[1].prestress", "values": )" + values + "}]}");
    }
    // Quoted for use in shell command lines.
    std::string Tool() const { return Quoted(bin.path() / "torven-study"); }
    // Like Study further up, but runs the copy in bin, so that copy's engine is used.
    int Run(const std::string& args) {
        return torven::test::RunRunner(bin.path() / "torven-study", args, dir.path() / "out.txt");
    }

    // bin holds the executables; dir holds projects, studies and their results.
    TempDir bin, dir;
};

// The worker's folder of the analysis the stand-in engine waits in.
fs::path FolderOfAnalysisUnderWay(const fs::path& work) {
    // Polls every 0.1 s, up to 300 times (about 30 s), for an analysis.tv5d anywhere under work,
    // and returns its folder, or an empty path if none appears in time.
    for (int i = 0; i < 300; ++i) {
        usleep(100000);
        std::error_code ignored;
        // The error_code overloads stop at the end instead of throwing when work does not exist
        // yet or changes while it is being walked.
        for (fs::recursive_directory_iterator it(work, ignored), end; it != end; it.increment(ignored)) {
            if (it->path().filename() == "analysis.tv5d") return it->path().parent_path();
        }
    }
    return {};
}

TEST_F(StudyWithFakeEngine, AnalysesThatCrashAreRowsThatSaySo) {
    const auto study = Study("crash", "[15000, 20000, 25000]");
    // Exit status 1, not 2: the runs ended, and their rows were written.
    EXPECT_EQ(Run(Quoted(study) + " -j 2"), 1) << ReadText(dir.path() / "out.txt");
    const auto rows = Rows(dir.path() / "crash/results.csv");
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Rows come in run order even with two workers.
        EXPECT_EQ(rows[r][0], std::to_string(r));
        // Crashed in the study's own process, or told by an engine host.
        EXPECT_TRUE(rows[r][2] == "crashed" || rows[r][2] == "failed") << rows[r][2];
        // The last field gives the reason; signal 6 is SIGABRT.
        EXPECT_NE(rows[r].back().find("signal 6"), std::string::npos) << rows[r].back();
    }
}

TEST_F(StudyWithFakeEngine, ASecondRunInTheSameFolderIsRefusedWhileTheFirstWorks) {
    const auto study = Study("wait", "[15000]");
    // The shell's & starts the first study in the background, so system returns 0 at once.
    ASSERT_EQ(std::system((Tool() + " " + Quoted(study) + " >/dev/null 2>&1 &").c_str()), 0);
    // Waiting until an analysis is under way means the first study is surely working in the
    // folder.
    const fs::path work = FolderOfAnalysisUnderWay(dir.path() / "wait/work");
    ASSERT_FALSE(work.empty());

    // Refused with 2 while the first study runs.
    EXPECT_EQ(Run(Quoted(study)), 2);
    EXPECT_NE(ReadText(dir.path() / "out.txt").find("another torven-study is working in"), std::string::npos)
        << ReadText(dir.path() / "out.txt");
    // Writing go beside analysis.tv5d lets the waiting analysis finish; the path is made relative
    // because dir.Write takes paths inside dir.
    dir.Write(fs::relative(work / "go", dir.path()).string(), "");
    // summary.json is only awaited here, for up to about 30 s.
    for (int i = 0; i < 300 && !fs::exists(dir.path() / "wait/summary.json"); ++i) usleep(100000);
    // One run plus the header.
    EXPECT_EQ(Rows(dir.path() / "wait/results.csv").size(), 2u);
}

TEST_F(StudyWithFakeEngine, CtrlCKeepsTheRowOfTheAnalysisUnderWayAndRemovesThePrivateFolder) {
    // A staged project is studied from a private copy in TMPDIR.
    const std::string staged = ReadText(fs::path(TORVEN_SOURCE_DIR) / "examples/staged-anchored-wall.tv5d");
    // The title line becomes wait, so the engine waits for go.
    dir.Write("wait.tv5d", "wait" + staged.substr(staged.find('\n')));
    const auto study = dir.Write("wait.json", R"({"project": "wait.tv5d", "method": "grid", "parameters": [
        {"name": "stage[1].wall.free_height", "values": [8, 9]}]})");
    const fs::path temporary = dir.path() / "tmp";
    fs::create_directories(temporary);
    // echo $! stores the background tool's process id, so the test can signal it.
    ASSERT_EQ(std::system(("TMPDIR=" + Quoted(temporary) + " " + Tool() + " " + Quoted(study) + " >/dev/null 2>&1 & echo $! >" +
                           Quoted(dir.path() / "pid"))
                              .c_str()),
              0);
    const pid_t pid = static_cast<pid_t>(std::atol(ReadText(dir.path() / "pid").c_str()));
    ASSERT_GT(pid, 1);   // never the process group
    const fs::path work = FolderOfAnalysisUnderWay(dir.path() / "wait/work");
    ASSERT_FALSE(work.empty());
    // While an analysis runs, the private copy exists under TMPDIR.
    EXPECT_FALSE(fs::is_empty(temporary));

    // SIGINT, as Ctrl-C would send.
    ASSERT_EQ(::kill(pid, SIGINT), 0);
    // A 0.2 s pause lets the interrupt be handled before the waiting analysis is released.
    usleep(200000);
    dir.Write(fs::relative(work / "go", dir.path()).string(), "");
    // kill with signal 0 sends nothing and only reports whether the process still exists; this
    // polls for up to about 30 s.
    for (int i = 0; i < 300 && ::kill(pid, 0) == 0; ++i) usleep(100000);
    EXPECT_NE(::kill(pid, 0), 0) << "still running";
    // The private copy under TMPDIR is removed.
    EXPECT_TRUE(fs::is_empty(temporary));
    // The first analysis ended and kept its row; the second never started.
    EXPECT_EQ(ReadText(dir.path() / "wait/parts/chunk-000000.csv").substr(0, 2), "1,");
    // The second run never started, so it left no partial chunk.
    EXPECT_FALSE(fs::exists(dir.path() / "wait/parts/chunk-000001.csv.part"));
    // An unfinished study leaves no merged results.csv.
    EXPECT_FALSE(fs::exists(dir.path() / "wait/results.csv"));
    // Its work folder is removed as well.
    EXPECT_FALSE(fs::exists(dir.path() / "wait/work"));
}

}  // namespace
