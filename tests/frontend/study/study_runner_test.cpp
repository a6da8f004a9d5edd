// The study runner on the engine's workers: a stop keeps the rows of the
// analyses that ended, and the next run goes on to the rows of a run that
// was never stopped.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "frontend/project/TextFile.h"
#include "frontend/study/StudyFile.h"
#include "frontend/study/StudyRunner.h"
#include "tests/frontend/run/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace torven;

study::StudyDefinition GridOfSix(const fs::path& folder) {
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples/anchored-wall.tv5d", folder / "wall.tv5d");
    return study::ParseStudy(R"({"project": "wall.tv5d", "method": "grid", "parameters": [
        {"name": "tieback[1].prestress", "values": [14, 16, 18, 20, 22, 24]}]})",
                             folder / "wall.json");
}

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
    ASSERT_EQ(study::RunStudy(session, dir.path() / "whole", TwoWorkers()), study::StudyEnd::Complete);

    std::atomic<bool> stop{false};
    study::RunSettings settings = TwoWorkers();
    settings.stop = &stop;
    std::size_t rowsBeforeStop = 0;
    settings.progress = [&](const study::StudyProgress& progress) {
        rowsBeforeStop = progress.done;
        stop = true;
    };
    ASSERT_EQ(study::RunStudy(session, dir.path() / "stopped", settings), study::StudyEnd::Stopped);
    EXPECT_GE(rowsBeforeStop, 1u);
    EXPECT_LT(rowsBeforeStop, 6u);
    EXPECT_FALSE(fs::exists(dir.path() / "stopped/results.csv"));
    EXPECT_FALSE(fs::exists(dir.path() / "stopped/work"));

    stop = false;
    std::size_t doneAtStart = 0;
    settings.progress = [&](const study::StudyProgress& progress) { doneAtStart = progress.doneAtStart; };
    ASSERT_EQ(study::RunStudy(session, dir.path() / "stopped", settings), study::StudyEnd::Complete);
    EXPECT_GE(doneAtStart, 1u);
    EXPECT_EQ(data::ReadFileText(dir.path() / "stopped/results.csv"), data::ReadFileText(dir.path() / "whole/results.csv"));
    EXPECT_TRUE(fs::exists(dir.path() / "stopped/summary.json"));
}

}  // namespace
