// The study runner on the engine's workers: a stop keeps the rows of the
// analyses that ended, and the next run goes on to the rows of a run that
// was never stopped.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <filesystem>

#include "frontend/project/TextFile.h"
#include "frontend/study/RowWork.h"
#include "frontend/study/StudyFile.h"
#include "frontend/study/StudyRunner.h"
#include "tests/frontend/run/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace torven;

// Copies the example project into the folder that also holds the study file path given to
// ParseStudy, where the study's relative "wall.tv5d" points; one parameter with six values gives a
// grid of six analyses, so a stopped run has between one and five rows.
study::StudyDefinition GridOfSix(const fs::path& folder) {
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples/anchored-wall.tv5d", folder / "wall.tv5d");
    return study::ParseStudy(R"({"project": "wall.tv5d", "method": "grid", "parameters": [
        {"name": "tieback[1].prestress", "values": [14, 16, 18, 20, 22, 24]}]})",
                             folder / "wall.json");
}

// Two workers and a chunk size of 2 against six rows, so a stop raised at the first progress
// report can land while some rows are done and others are not.
study::RunSettings TwoWorkers() {
    study::RunSettings settings;
    settings.workers = 2;
    settings.engineDirectory = TORVEN_BIN_DIR;
    settings.chunkSize = 2;
    return settings;
}

TEST(StudyRunner, StoppedRunKeepsItsRowsAndTheNextRunEndsLikeAnUnstoppedOne) {
    const test::TempDir dir;
    study::StudySession session(GridOfSix(dir.path()), TORVEN_BIN_DIR);
    // The uninterrupted run into "whole" gives the results.csv that the resumed run must match
    // byte for byte at the end.
    ASSERT_EQ(study::RunStudy(session, dir.path() / "whole", TwoWorkers()), study::StudyEnd::Complete);

    std::atomic<bool> stop{false};
    study::RunSettings settings = TwoWorkers();
    settings.stop = &stop;
    std::size_t rowsBeforeStop = 0;
    // Sets stop at the first progress report and records how many rows were done then, so the run
    // ends early with at least one finished row.
    settings.progress = [&](const study::StudyProgress& progress) {
        rowsBeforeStop = progress.done;
        stop = true;
    };
    ASSERT_EQ(study::RunStudy(session, dir.path() / "stopped", settings), study::StudyEnd::Stopped);
    EXPECT_GE(rowsBeforeStop, 1u);
    EXPECT_LT(rowsBeforeStop, 6u);
    // A stopped run writes no results.csv, and its work folder is gone as well.
    EXPECT_FALSE(fs::exists(dir.path() / "stopped/results.csv"));
    EXPECT_FALSE(fs::exists(dir.path() / "stopped/work"));

    // The same session and the same "stopped" folder: the run resumes, and doneAtStart reports how
    // many rows were kept from the stopped run.
    stop = false;
    std::size_t doneAtStart = 0;
    settings.progress = [&](const study::StudyProgress& progress) { doneAtStart = progress.doneAtStart; };
    ASSERT_EQ(study::RunStudy(session, dir.path() / "stopped", settings), study::StudyEnd::Complete);
    EXPECT_GE(doneAtStart, 1u);
    // The resumed run's rows equal the uninterrupted run's rows byte for byte, so no row was lost,
    // doubled or reordered.
    EXPECT_EQ(data::ReadFileText(dir.path() / "stopped/results.csv"), data::ReadFileText(dir.path() / "whole/results.csv"));
    EXPECT_TRUE(fs::exists(dir.path() / "stopped/summary.json"));
}

// A row crosses from the worker to the caller as text: every digit, a NaN,
// the values a case lacks and a worker that ended without an answer.
TEST(RowWork, RowsComeBackFromTheWorkersTextAsTheyWere) {
    study::AnalysisRow row;
    row.status = std::string(study::kStatusProblem);
    // The second message holds a line break, so the text form must keep a message's inner newline
    // apart from the line that ends it.
    row.messages = {"first", "second\nline"};
    study::CaseOutputs full;
    full.iterations = 7;
    full.closed = false;
    // 0.1 + 0.2 is not exactly 0.3, so the exact equality at the check below holds only if every
    // digit survives the text.
    full.deflection = study::Extreme{0.1 + 0.2, 12.5};
    // The smallest positive subnormal double, which is lost if too few digits are written.
    full.moment = study::Extreme{-1.0 / 3, std::numeric_limits<double>::denorm_min()};
    // NaN never equals itself, so the check below uses isnan.
    full.shear = study::Extreme{std::nan(""), 0};
    // A missing tieback force must come back as nullopt, not as zero.
    full.tiebackForces = {12345.678901234567, std::nullopt};
    // A default CaseOutputs stands for a case with no values at all; its fields must still come
    // back empty.
    row.cases = {full, study::CaseOutputs{}};
    const study::AnalysisRow back = study::RowFromText(study::RowAsText(row));
    EXPECT_EQ(back.status, row.status);
    EXPECT_EQ(back.messages, row.messages);
    ASSERT_EQ(back.cases.size(), 2u);
    EXPECT_EQ(back.cases[0].iterations, 7);
    EXPECT_EQ(back.cases[0].closed, false);
    EXPECT_EQ(back.cases[0].deflection->value, 0.1 + 0.2);
    EXPECT_EQ(back.cases[0].moment->value, -1.0 / 3);
    EXPECT_EQ(back.cases[0].moment->depth, std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(std::isnan(back.cases[0].shear->value));
    EXPECT_EQ(back.cases[0].tiebackForces, full.tiebackForces);
    EXPECT_FALSE(back.cases[1].iterations || back.cases[1].closed || back.cases[1].deflection);

    run::WorkerAnswer crashed;
    // A worker that ended without an answer gives status crashed, with its ending text as the only
    // message.
    crashed.ending = "the analysis ended abnormally: signal 11 (Segmentation fault)";
    const study::AnalysisRow told = study::RowOfAnswer(crashed);
    EXPECT_EQ(told.status, study::kStatusCrashed);
    EXPECT_EQ(told.messages, std::vector<std::string>{crashed.ending});
    run::WorkerAnswer garbled;
    // Exit status 0 with text that does not parse gives status failed.
    garbled.status = 0;
    garbled.text = "{";
    EXPECT_EQ(study::RowOfAnswer(garbled).status, study::kStatusFailed);
}

}  // namespace
