// A finished study's answer read back from its folder: the numbers and the
// tornado's order are summary.json's, and a row written as a data file of
// its own analyses, in torven-run, to the row's outputs.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/data/DecimalText.h"
#include "frontend/results/PlotSummary.h"
#include "frontend/study/AnalysisFile.h"
#include "frontend/study/StudyAnswer.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudySession.h"
#include "tests/frontend/run/temp_dir.h"
#include "tests/frontend/study/finished_study.h"
#include "tests/tools/runner_process.h"

namespace {

namespace fs = std::filesystem;
using namespace torven;
using nlohmann::json;

// Builds the answer from the session's study, unit system and parameter units, reading the
// finished folder.
study::StudyAnswer AnswerOf(const test::FinishedStudy& finished) {
    return study::StudyAnswer(finished.session->Study(), finished.folder, finished.session->UnitSystem(),
                              finished.session->ParameterUnits());
}

// A line counts only if it equals the text exactly; a partial match does not.
bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Expected numbers go through AnswerNumber, so they are formatted exactly as the answer's own
// lines are.
std::string NumberOf(const json& value) { return study::AnswerNumber(value.get<double>()); }

TEST(StudyAnswer, RowsShowSampledValuesInSevenDigitsAndOtherFieldsAsWritten) {
    const struct {
        const char* field;
        const char* shown;
    } table[] = {
        {"21590.116258196726", "21590.12"}, {"-0.10770000000000001", "-0.1077"}, {"5340000000", "5340000000"},
        {"0.1399", "0.1399"}, {"1234567", "1234567"}, {"ok", "ok"}, {"", ""}, {"crashed", "crashed"},
        {"0", "0"}, {"12345678", "1.234568E7"},
    };
    // Numbers show at most seven significant digits. 21590.116258196726 becomes 21590.12, and
    // 12345678 becomes 1.234568E7, while 1234567 and 5340000000 stay as written. Text and empty
    // fields pass through unchanged.
    for (const auto& row : table) EXPECT_EQ(study::ShownCell(row.field), row.shown) << row.field;
}

TEST(StudyAnswer, TornadoRanksAndNumbersAreThoseOfTheSummary) {
    const test::TempDir dir;
    const auto finished = test::RunFinishedStudy(dir.path(), test::kTornadoStudy);
    const study::StudyAnswer answer = AnswerOf(finished);
    ASSERT_EQ(answer.Rows().size(), 7u);
    for (const char* title : {"tieback[1].prestress (lbs)", "tieback[1].angle (DEG.)", "status", "case1.iterations",
                              "case1.max_deflection (in)", "case1.max_deflection_depth (ft)", "case1.max_moment (in-kips)",
                              "case1.tieback_force[1] (lbs)"}) {
        EXPECT_TRUE(Holds(answer.ColumnTitles(), title)) << title;
    }
    ASSERT_FALSE(answer.Outputs().empty());
    for (std::size_t o = 0; o < answer.Outputs().size(); ++o) {
        const study::ResultColumn& output = answer.Outputs()[o];
        SCOPED_TRACE(output.name);
        const json& spread = finished.summary["outputs"][output.name];
        // Each number is followed by one space and its unit.
        const std::string unit = " " + spread["unit"].get<std::string>();
        const auto lines = answer.SummaryLines(o);
        EXPECT_TRUE(Holds(lines, "Mean: " + NumberOf(spread["mean"]) + unit));
        EXPECT_TRUE(Holds(lines, "Standard deviation: " + NumberOf(spread["sd"]) + unit));
        EXPECT_TRUE(Holds(lines, "95th percentile: " + NumberOf(spread["p95"]) + unit));

        // The tornado's rows from the top and the swings listed are the ranking's.
        const json& ranking = finished.summary["ranking"][output.name];
        const auto picture = answer.Picture(o);
        ASSERT_TRUE(picture);
        auto labels = picture->graph->YLabels;
        // Labels are ordered by value from high to low, so the top of the tornado lines up with
        // the ranking's first entry.
        std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
        ASSERT_EQ(labels.size(), ranking.size());
        for (std::size_t r = 0; r < ranking.size(); ++r) {
            const std::string parameter = ranking[r]["parameter"];
            // Only the start of each label is compared with the parameter name.
            EXPECT_EQ(labels[r].text.substr(0, parameter.size()), parameter);
            // The line reads as follows: parameter, then swing with its unit, then low and high in
            // parentheses.
            EXPECT_TRUE(Holds(lines, parameter + ": swing " + NumberOf(ranking[r]["swing"]) + unit + " (low " +
                                         NumberOf(ranking[r]["low"]) + unit + ", high " +
                                         NumberOf(ranking[r]["high"]) + unit + ")"));
        }
    }
}

TEST(StudyAnswer, ProbabilityOfExceedingIsTheSummarys) {
    const test::TempDir dir;
    const auto finished = test::RunFinishedStudy(dir.path(), test::kSampledStudy);
    const study::StudyAnswer answer = AnswerOf(finished);
    ASSERT_FALSE(answer.Outputs().empty());
    for (std::size_t o = 0; o < answer.Outputs().size(); ++o) {
        const json& limit = finished.summary["limits"][answer.Outputs()[o].name];
        // The checks need 0 < exceeding < count, so the probability lies strictly between 0 and 1.
        ASSERT_GT(limit["exceeding"].get<int>(), 0);
        ASSERT_LT(limit["exceeding"].get<int>(), limit["count"].get<int>());
        const auto lines = answer.SummaryLines(o);
        EXPECT_TRUE(Holds(lines, "Probability of exceeding: " + study::AnswerPercent(limit["probability"])));
        EXPECT_TRUE(Holds(lines, "95 % confidence interval: " + study::AnswerPercent(limit["ci95_low"]) + " to " +
                                     study::AnswerPercent(limit["ci95_high"])));
        // The counts are written with dump, so they appear as plain integers.
        EXPECT_TRUE(Holds(lines, "Exceeded by " + limit["exceeding"].dump() + " of " + limit["count"].dump()));
    }
}

double Field(const study::StudyAnswer& answer, std::size_t row, const std::string& name) {
    const auto& header = answer.Header();
    // A missing name gives header.size(); the EXPECT reports it, and at() then throws.
    const auto column = std::size_t(std::find(header.begin(), header.end(), name) - header.begin());
    EXPECT_LT(column, header.size()) << name;
    return static_cast<double>(data::ReadDecimal(answer.Rows().at(row).at(column)).value);
}

// A grid of the anchored wall, and of the staged one with a prestress of its last stage.
struct ExampleGrid {
    const char* example;
    const char* study;
    // The column prefix is case1. for the anchored wall, or stage1. to stage3. for the staged one.
    // blocks is the number of plot blocks expected.
    const char* column;   // the first case's or stage's output columns start so
    std::size_t blocks;
};

TEST(StudyAnswer, AnalysisFileRunsToItsRowsOutputsAndNeverReplacesAnEditedOne) {
    const test::TempDir dir;
    // Each example gets its own subfolder, because RunFinishedStudy always copies to wall.tv5d in
    // the folder it is given.
    for (const ExampleGrid& grid : {ExampleGrid{"anchored-wall.tv5d", test::kGridStudy, "case", 1},
                                    ExampleGrid{"staged-anchored-wall.tv5d", R"({"project": "wall.tv5d", "method": "grid",
        "parameters": [{"name": "stage[3].tieback[1].prestress", "values": [15000, 25000]}]})", "stage", 3}}) {
        SCOPED_TRACE(grid.example);
        const fs::path place = dir.path() / grid.example;
        fs::create_directory(place);
        const auto finished = test::RunFinishedStudy(place, grid.study, grid.example);
        const study::StudyAnswer answer = AnswerOf(finished);
        for (const std::size_t row : {std::size_t(0), answer.Rows().size() - 1}) {
            // The first and last rows are tried; IndexOfRow maps a row to its analysis index.
            const std::size_t index = answer.IndexOfRow(row).value();
            const fs::path file = study::WriteAnalysisFile(*finished.session, finished.folder, index);
            EXPECT_EQ(file, finished.folder / ("analysis-" + std::to_string(index) + ".tv5d"));
            // The written file is run through torven-run, and its .tv5p plot must hold the row's
            // outputs exactly, block by block.
            ASSERT_EQ(test::RunRunner(test::kRunner, test::Quoted(file), dir.path() / "run.txt"), 0)
                << test::ReadText(dir.path() / "run.txt");
            const auto plot = results::SummarisePlotFile(fs::path(file).replace_extension(".tv5p"));
            ASSERT_EQ(plot.blocks.size(), grid.blocks);
            for (std::size_t b = 0; b < grid.blocks; ++b) {
                const std::string prefix = grid.column + std::to_string(b + 1) + ".";
                EXPECT_EQ(static_cast<double>(plot.blocks[b]->deflection.value), Field(answer, row, prefix + "max_deflection"));
                EXPECT_EQ(static_cast<double>(plot.blocks[b]->moment.value), Field(answer, row, prefix + "max_moment"));
            }
        }
    }
    // A fresh grid study in the top directory, whose wall.tv5d is changed further down.
    const auto finished = test::RunFinishedStudy(dir.path(), test::kGridStudy);

    // Asked again it is the same file; once edited it is kept and another name taken.
    const fs::path first = study::WriteAnalysisFile(*finished.session, finished.folder, 2);
    EXPECT_EQ(study::WriteAnalysisFile(*finished.session, finished.folder, 2), first);
    std::ofstream(first, std::ios::app) << "edited\n";
    const std::string edited = test::ReadText(first);
    // Once the file is edited, a new request writes analysis-2-2.tv5d and leaves the edited file
    // untouched.
    EXPECT_EQ(study::WriteAnalysisFile(*finished.session, finished.folder, 2), finished.folder / "analysis-2-2.tv5d");
    EXPECT_EQ(test::ReadText(first), edited);

    // The grid has 3 prestresses times 2 angles, 6 analyses, so index 7 throws and nothing is
    // written.
    EXPECT_THROW(study::WriteAnalysisFile(*finished.session, finished.folder, 7), study::StudyError);
    EXPECT_FALSE(fs::exists(finished.folder / "analysis-7.tv5d"));

    // Once the data file changed, the rows are no longer its analyses.
    std::ofstream(dir.path() / "wall.tv5d", std::ios::app) << "\n";
    // A single appended newline is enough for a refusal, and no file is left behind.
    EXPECT_THROW(study::WriteAnalysisFile(*finished.session, finished.folder, 3), study::StudyError);
    EXPECT_FALSE(fs::exists(finished.folder / "analysis-3.tv5d"));
}

}  // namespace
