/*
 * Drives RunEngine with the fake engine and checks where the run happens and what it leaves. The
 * engine works in a scratch directory beside the data file, its outputs end up beside the data
 * file, and the caller's current directory comes back. The fixture gives each test two temporary
 * directories and restores the current directory at teardown. Other tests cover data paths the run
 * file cannot hold, links at output names, an output that cannot be placed, failures at each step
 * and data file names that clash with files the run writes.
 */
#include "frontend/run/EngineRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

#include "frontend/run/EngineFileNames.h"
#include "frontend/run/RunFile.h"
#include "frontend/run/ScopedCurrentDirectory.h"
#include "temp_dir.h"

namespace torven::run {
namespace {

namespace fs = std::filesystem;

const fs::path kFakeEngineDir = TORVEN_FAKE_ENGINE_DIR;

class EngineRunTest : public ::testing::Test {
protected:
    test::TempDir data;
    test::TempDir elsewhere;
    // Declared last: back in the starting directory before the others go.
    ScopedCurrentDirectory restore{fs::current_path()};
};

// Returns the file names sorted, so comparisons do not depend on the order the directory lists
// them in.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The stand-in engine copies what it found into the report: its current
// directory, then the run file.
std::string EngineDirectory(const fs::path& report) {
    const std::string text = test::ReadText(report);
    // The report's first line is "cwd=" followed by the directory. For "cwd=/d/torven-scratch-1"
    // the substring starts at 4 and runs up to the newline, giving /d/torven-scratch-1.
    return text.substr(4, text.find('\n') - 4);
}

TEST_F(EngineRunTest, EngineRunsInAPrivateScratchDirectoryThatIsRemoved) {
    const auto dataFile = data.Write("wall.tv5d", "title\n");
    // The stand-in writes no plot data file: an older one must not pass for this run's.
    data.Write("wall.tv5p", "older results\n");
    // The run is started from another directory, and that directory must be current again
    // afterwards.
    fs::current_path(elsewhere.path());

    const EngineRunResult result = RunEngine(dataFile, kFakeEngineDir);

    ASSERT_EQ(result.status, RunStatus::Ok) << result.message;
    EXPECT_EQ(result.entryResult, 0);
    // An empty keptScratch means the scratch directory was removed.
    EXPECT_TRUE(result.keptScratch.empty());
    EXPECT_EQ(fs::current_path(), elsewhere.path());
    const fs::path scratch = EngineDirectory(result.paths.report);
    EXPECT_EQ(scratch.parent_path(), data.path());
    EXPECT_TRUE(scratch.filename().string().starts_with("torven-scratch-")) << scratch;
    // Only the data file and its report remain: the older .tv5p is gone, and so is the scratch
    // directory.
    EXPECT_EQ(Entries(data.path()), (std::vector<std::string>{"wall.tv5d", "wall.tv5o"}));
    // The data file by its own path; the outputs as plain names in the scratch directory.
    EXPECT_EQ(test::ReadText(result.paths.report),
              "cwd=" + scratch.string() + "\n" +
                  RunFileText({dataFile, "wall.tv5o", "wall.tv5p", "wall.tv5r"}) + "     END OF ANALYSIS\n");
}

TEST_F(EngineRunTest, KeptScratchDirectoryIsNamedInTheMessage) {
    const auto dataFile = data.Write("wall.tv5d", "title\n");
    // With keepScratch the directory stays, still holding the run file names.dat, and the message
    // names it.
    const EngineRunResult result = RunEngine(dataFile, kFakeEngineDir, RunOptions{.keepScratch = true});
    ASSERT_EQ(result.status, RunStatus::Ok) << result.message;
    EXPECT_EQ(result.keptScratch, fs::path(EngineDirectory(result.paths.report)));
    EXPECT_TRUE(fs::exists(result.keptScratch / "names.dat"));
    EXPECT_NE(result.message.find("Scratch files kept in " + result.keptScratch.string()), std::string::npos);
}

TEST_F(EngineRunTest, PathsTheRunFileCannotCarryReachTheEngineThroughALink) {
    // A newline would split the run file's line and hand the engine the file
    // after it as its report; a path over 255 characters would be cut.
    const std::string names[] = {"wall\nvictim.tv5d", std::string(250, 'w') + ".tv5d"};
    // 250 + 5 gives a name of 255 characters, and under the 200-character directory its full path
    // is far longer still.
    const fs::path dir = data.path() / std::string(200, 'd');
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        fs::create_directories(dir);
        const auto victim = dir / "victim.tv5d";
        std::ofstream(victim) << "precious\n";
        const auto dataFile = dir / name;
        std::ofstream(dataFile) << "title\n";

        const EngineRunResult result = RunEngine(dataFile, kFakeEngineDir);

        ASSERT_EQ(result.status, RunStatus::Ok) << result.message;
        EXPECT_EQ(test::ReadText(victim), "precious\n");
        // A name that cannot go on a run file line reaches the engine under the link name
        // input.tv5d, so the report shows that name instead.
        const std::string shown = FitsRunFileLine(name) ? name : "input.tv5d";
        const std::string report = test::ReadText(result.paths.report);
        EXPECT_NE(report.find("\n" + shown + "\n"), std::string::npos) << report;
        // Afterwards the directory holds only the data file, its report under the same stem and
        // the untouched victim, with no link left. For "wall\nvictim.tv5d" the report is
        // "wall\nvictim.tv5o".
        std::vector<std::string> expected = {name, fs::path(name).replace_extension(".tv5o").string(), "victim.tv5d"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Entries(dir), expected);
        fs::remove_all(dir);
    }
}

TEST_F(EngineRunTest, OutputsReplaceLinksAndNeverWriteThroughThem) {
    const auto dataFile = data.Write("wall.tv5d", "title\n");
    const auto outside = elsewhere.Write("kept.txt", "outside\n");
    // The report name is a link to a file outside, and the plot data name is a link whose target
    // does not exist.
    fs::create_symlink(outside, data.path() / "wall.tv5o");
    fs::create_symlink(elsewhere.path() / "created.txt", data.path() / "wall.tv5p");  // dangling

    const EngineRunResult result = RunEngine(dataFile, kFakeEngineDir);

    ASSERT_EQ(result.status, RunStatus::Ok) << result.message;
    EXPECT_EQ(test::ReadText(outside), "outside\n");
    EXPECT_EQ(Entries(elsewhere.path()), (std::vector<std::string>{"kept.txt"}));
    // symlink_status looks at the name itself: the report is now a plain file, and the plot link
    // is gone because the fake engine writes no plot data.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(result.paths.report)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(result.paths.plot)));
}

TEST_F(EngineRunTest, AnOutputThatCannotBePlacedKeepsTheScratchDirectory) {
    const auto dataFile = data.Write("wall.tv5d", "title\n");
    // A directory at the report's name cannot be replaced, so placing the report fails and the
    // scratch directory is kept with the report inside.
    fs::create_directory(data.path() / "wall.tv5o");
    const EngineRunResult result = RunEngine(dataFile, kFakeEngineDir);
    EXPECT_EQ(result.status, RunStatus::OutputsNotPlaced);
    EXPECT_NE(result.message.find("wall.tv5o"), std::string::npos) << result.message;
    ASSERT_FALSE(result.keptScratch.empty());
    EXPECT_TRUE(fs::exists(result.keptScratch / "wall.tv5o"));
}

TEST_F(EngineRunTest, RelativeDataFileIsTakenFromTheCurrentDirectory) {
    data.Write("wall.tv5d", "title\n");
    fs::current_path(data.path());
    const EngineRunResult result = RunEngine("wall.tv5d", kFakeEngineDir);
    ASSERT_EQ(result.status, RunStatus::Ok) << result.message;
    // The relative name is resolved against the current directory at the time of the call, giving
    // an absolute report path.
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
    // Each case fails at a different step: no data file, no engine library in the given directory,
    // or the fake engine refusing with 7.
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
        // The data directory is emptied before each case, so the expected listing holds for every
        // case.
        for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry);
        if (failure.dataExists) data.Write(dataFile.filename().string(), failure.dataText);
        fs::current_path(elsewhere.path());

        const EngineRunResult result = RunEngine(dataFile, failure.engineDir);

        EXPECT_EQ(result.status, failure.status);
        EXPECT_NE(result.message.find(failure.messagePart), std::string::npos) << result.message;
        EXPECT_EQ(fs::current_path(), elsewhere.path());
        // Only the data file, if there was one, may remain.
        const std::vector<std::string> left = failure.dataExists ? std::vector<std::string>{dataFile.filename().string()}
                                                                 : std::vector<std::string>{};
        EXPECT_EQ(Entries(data.path()), left);
    }
}

// A data file named as a file the run writes would be deleted or truncated
// before the engine read it: it is refused before anything is written.
TEST_F(EngineRunTest, ADataFileNamedAsAFileTheRunWritesIsRefused) {
    // The first four are fixed names the run writes. The last three clash through the data file's
    // own stem: the data file wall.tv5p would get its plot data file written as wall.tv5p itself.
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
        // The refused file keeps its text, and nothing else appears beside it.
        EXPECT_EQ(torven::test::ReadText(file), "title\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

TEST_F(EngineRunTest, DirectoryAsDataFileIsUnreadable) {
    // A directory passed as the data file is refused as unreadable.
    EXPECT_EQ(RunEngine(data.path(), kFakeEngineDir).status, RunStatus::DataFileUnreadable);
}

}  // namespace
}  // namespace torven::run
