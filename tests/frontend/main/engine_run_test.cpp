/*
 * Runs RunEngine on the fake engine library in TORVEN_FAKE_ENGINE_DIR within temporary directories
 * and checks its contract. The engine runs with the data file's directory as the current
 * directory, and the caller's directory comes back afterwards, on success and on each failure. The
 * names.dat run file never stays behind. Failures report a status and a message naming the cause,
 * and a data file named as one of the run's own output files is refused before anything is
 * written.
 */
#include "frontend/main/EngineRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/main/RunFile.h"
#include "frontend/main/ScopedCurrentDirectory.h"
#include "temp_dir.h"

namespace torven::run {
namespace {

namespace fs = std::filesystem;

const fs::path kFakeEngineDir = TORVEN_FAKE_ENGINE_DIR;

class EngineRunTest : public ::testing::Test {
protected:
    test::TempDir data;
    // The process sits here during each run, so the change into the data directory and the return
    // from it can be checked against this path.
    test::TempDir elsewhere;
    // Declared last: back in the starting directory before the others go.
    ScopedCurrentDirectory restore{fs::current_path()};
};

TEST_F(EngineRunTest, EngineRunsInTheDataDirectoryWhichIsLeftClean) {
    const auto dataFile = data.Write("wall.tv5d", "title\n");
    fs::current_path(elsewhere.path());

    const EngineRunResult result = RunEngine(dataFile, kFakeEngineDir);

    ASSERT_EQ(result.status, RunStatus::Ok) << result.message;
    EXPECT_EQ(result.entryResult, 0);
    EXPECT_EQ(fs::current_path(), elsewhere.path());
    // The run file is written for the engine, which reads it, and is removed again after the
    // engine returns.
    EXPECT_FALSE(fs::exists(data.path() / "names.dat"));
    // The stand-in engine copies what it found into the report.
    EXPECT_EQ(test::ReadText(data.path() / "wall.tv5o"),
              "cwd=" + data.path().string() + "\n" + RunFileText(RunPathsFor(dataFile)) +
                  "     END OF ANALYSIS\n");
}

TEST_F(EngineRunTest, RelativeDataFileIsTakenFromTheCurrentDirectory) {
    data.Write("wall.tv5d", "title\n");
    fs::current_path(data.path());
    // A relative name resolves against the current directory, and the report lands beside the data
    // file with the .tv5o extension.
    const EngineRunResult result = RunEngine("wall.tv5d", kFakeEngineDir);
    ASSERT_EQ(result.status, RunStatus::Ok) << result.message;
    EXPECT_EQ(result.paths.report, data.path() / "wall.tv5o");
    EXPECT_TRUE(fs::exists(result.paths.report));
}

TEST_F(EngineRunTest, FailuresRestoreTheDirectoryAndRemoveTheRunFile) {
    struct Failure {
        const char* name;
        std::string dataText;
        bool dataExists;
        fs::path engineDir;
        RunStatus status;
        const char* messagePart;
    };
    // Each failure must leave neither the run file nor a report, and its message must name the
    // cause: the data path, the engine library, or the entry's result of 7, which the fake engine
    // returns for the title refuse.
    const Failure failures[] = {
        {"missing data file", "", false, kFakeEngineDir, RunStatus::DataFileUnreadable, "wall.tv5d"},
        {"no engine library", "title\n", true, elsewhere.path(), RunStatus::EngineNotLoadable,
         "Torven2015_DLL.so"},
        {"entry answers non-zero", "refuse\n", true, kFakeEngineDir, RunStatus::EntryRefused,
         "result 7"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        const auto dataFile = data.path() / "wall.tv5d";
        // Removed first so that no case sees the previous case's file, and the missing-file case
        // has none at all.
        fs::remove(dataFile);
        if (failure.dataExists) data.Write("wall.tv5d", failure.dataText);
        fs::current_path(elsewhere.path());

        const EngineRunResult result = RunEngine(dataFile, failure.engineDir);

        EXPECT_EQ(result.status, failure.status);
        EXPECT_NE(result.message.find(failure.messagePart), std::string::npos) << result.message;
        EXPECT_EQ(fs::current_path(), elsewhere.path());
        EXPECT_FALSE(fs::exists(data.path() / "names.dat"));
        EXPECT_FALSE(fs::exists(data.path() / "wall.tv5o"));
    }
}

// A data file named as a file the run writes would be deleted or truncated
// before the engine read it: it is refused before anything is written.
TEST_F(EngineRunTest, ADataFileNamedAsAFileTheRunWritesIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"names.dat", "run file"},
        {"KESTRA.001", "earth-pressure scratch file"},
        {"SOILDATA", "p-y curve scratch file"},
        {"debug.dat", "debug file"},
        {"wall.tv5o", "report"},
        {"wall.tv5p", "plot data file"},
        {"wall.tv5r", "iteration monitor file"},
    };
    for (const auto& [name, role] : cases) {
        SCOPED_TRACE(name);
        torven::test::TempDir dir;
        const fs::path file = dir.Write(name, "title\n");

        const EngineRunResult result = RunEngine(file, kFakeEngineDir);

        EXPECT_EQ(result.status, RunStatus::DataFileUnreadable);
        EXPECT_EQ(result.message, "Cannot run " + file.string() + ": the analysis writes its " + role +
                                      " under that name. Give the data file another name.");
        EXPECT_EQ(torven::test::ReadText(file), "title\n");
        // Exactly one entry is left, the unchanged data file, so nothing was written.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

TEST_F(EngineRunTest, DirectoryAsDataFileIsUnreadable) {
    // A directory passed as the data file gets the same status as an unreadable file.
    EXPECT_EQ(RunEngine(data.path(), kFakeEngineDir).status, RunStatus::DataFileUnreadable);
}

}  // namespace
}  // namespace torven::run
