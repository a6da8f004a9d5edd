// A study through Slurm as the study window runs it. SlurmCluster runs only
// inside tests/tools/study_slurm_test.sh, which starts a one-node cluster with
// the partition "torventest" and names its study folder (mc.json, and the
// local run's results in local/) in TORVEN_SLURM_STUDY; the other cases need
// no cluster.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "frontend/project/TextFile.h"
#include "frontend/study/ClusterStudy.h"
#include "frontend/study/StudyError.h"
#include "tests/frontend/run/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace torven;
using namespace std::chrono_literals;

// PATH set for the life of the object.
class PathSetTo {
public:
    // Saves PATH, or an empty string when PATH is unset. It then makes the given directory the
    // whole PATH, so only the test's own programs are found.
    explicit PathSetTo(const fs::path& directory) : previous_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", directory.c_str(), 1);
    }
    // Puts the saved value back; a PATH that was unset comes back empty.
    ~PathSetTo() { ::setenv("PATH", previous_.c_str(), 1); }

private:
    std::string previous_;
};

// Writes a shell script under the given name and makes it executable (0755), so the script runs
// when looked up on PATH.
void WriteProgram(const test::TempDir& dir, const std::string& name, const std::string& script) {
    ::chmod(dir.Write(name, "#!/bin/sh\n" + script + "\n").c_str(), 0755);
}

TEST(SlurmCommands, SlurmIsAvailableOnlyWithSbatchOnThePath) {
    const test::TempDir withSbatch, without;
    WriteProgram(withSbatch, "sbatch", "exit 0");
    {
        // Scoped, so PATH is restored before the next PathSetTo saves it.
        const PathSetTo path(withSbatch.path());
        EXPECT_TRUE(study::SlurmAvailable());
    }
    const PathSetTo path(without.path());
    EXPECT_FALSE(study::SlurmAvailable());
    // With PATH holding only an empty directory, no partitions are listed either.
    EXPECT_TRUE(study::SlurmPartitions().empty());
}

TEST(SlurmCommands, PartitionsAsSinfoListsThemTheDefaultFirst) {
    const struct {
        const char* sinfo;
        std::vector<std::string> partitions;
    } cases[] = {
        {"printf 'big\\ndebug*\\nbig\\n'", {"debug", "big"}},
        {"echo 'sinfo: error: cannot reach the controller'; exit 1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sinfo);
        const test::TempDir dir;
        WriteProgram(dir, "sinfo", c.sinfo);
        const PathSetTo path(dir.path());
        EXPECT_EQ(study::SlurmPartitions(), c.partitions);
    }
}

study::StudyDefinition SeededMonteCarlo(const fs::path& folder) {
    // The study text names wall.tv5d, so the example is copied under that name. The parsed study
    // has 20 runs with a fixed seed.
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples/anchored-wall.tv5d", folder / "wall.tv5d");
    return study::ParseStudy(R"({"project": "wall.tv5d", "method": "monte-carlo", "runs": 20, "seed": 3,
        "parameters": [{"name": "tieback[1].prestress", "distribution": "normal", "mean": 20000, "cov": 0.1}]})",
                             folder / "mc.json");
}

// Refused before Slurm is asked, and before anything is written.
TEST(ClusterStudyRefuses, WhatAJobScriptCannotCarry) {
    // noProgram is an empty directory, so it holds no study program.
    const test::TempDir dir, noProgram;
    study::StudySession session(SeededMonteCarlo(dir.path()), TORVEN_BIN_DIR);
    const struct {
        const char* partition;
        const char* folder;
        fs::path programDirectory;
        const char* message;
    } cases[] = {
        {"two words", "out", TORVEN_BIN_DIR, "is not a Slurm partition name"},
        {"debug\n#SBATCH --time=1", "out", TORVEN_BIN_DIR, "is not a Slurm partition name"},
        {"a;b", "out", TORVEN_BIN_DIR, "is not a Slurm partition name"},
        {"", "line\nbreak", TORVEN_BIN_DIR, "holds a line break or a double quote"},
        {"", "say \"x\"", TORVEN_BIN_DIR, "holds a line break or a double quote"},
        {"", "out", noProgram.path(), "which the cluster's nodes run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.partition) + " | " + c.folder);
        try {
            study::ClusterStudy cluster(session, dir.path() / c.folder, {c.partition, c.programDirectory});
            // Reaching here means the constructor accepted the settings.
            ADD_FAILURE() << "accepted";
        } catch (const study::StudyError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // Each refusal leaves no output folder behind.
        EXPECT_FALSE(fs::exists(dir.path() / c.folder));
    }
}

// These cases need the real cluster; SetUp skips them unless TORVEN_SLURM_STUDY names the study
// folder.
class SlurmCluster : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("TORVEN_SLURM_STUDY");
        if (folder == nullptr) GTEST_SKIP() << "runs in study_slurm_test.sh, with its cluster";
        study_ = folder;
    }

    study::StudySession FromStudyFile() const {
        return study::StudySession(study::ReadStudyFile(study_ / "mc.json"), TORVEN_BIN_DIR);
    }
    // The same study as a window builds it: no file of its own.
    study::StudySession BuiltInAWindow() const {
        study::StudyDefinition definition = study::ReadStudyFile(study_ / "mc.json");
        definition.file.clear();
        definition.canonicalText.clear();
        return study::StudySession(std::move(definition), TORVEN_BIN_DIR);
    }
    // The third value is the chunk size: 25, 10 and 100 in the cases below.
    static study::ClusterSettings OnTestPartition(std::size_t chunkSize) {
        return {"torventest", TORVEN_BIN_DIR, chunkSize};
    }
    // Checks Running every 200 ms with no timeout, so a job that never ends hangs the test.
    static void WaitForTheJob(study::ClusterStudy& cluster) {
        while (cluster.Running()) std::this_thread::sleep_for(200ms);
    }
    // The local run's results, which a cluster run of the same study must match byte for byte.
    std::string LocalResults() const { return data::ReadFileText(study_ / "local/results.csv"); }

    fs::path study_;
};

// In a folder whose name has a space, as a desktop's folders often have.
TEST_F(SlurmCluster, AStudyWithoutAFileGivesTheLocalRunsResults) {
    study::StudySession session = BuiltInAWindow();
    // The folder name has a space; the study's 200 analyses go in chunks of 25.
    study::ClusterStudy cluster(session, study_ / "window study", OnTestPartition(25));
    WaitForTheJob(cluster);
    EXPECT_EQ(cluster.Poll().done, 200u);
    ASSERT_EQ(cluster.Finish(), study::StudyEnd::Complete);
    EXPECT_EQ(cluster.Unfinished(), "");
    // Rows from every task are merged into one results.csv identical to the local run's.
    EXPECT_EQ(data::ReadFileText(study_ / "window study/results.csv"), LocalResults());
    EXPECT_TRUE(fs::exists(study_ / "window study/summary.json"));
    // Task 0 writes its log under slurm/.
    EXPECT_TRUE(fs::exists(study_ / "window study/slurm/task-0.log"));
}

TEST_F(SlurmCluster, CancelKeepsTheRowsAndANewClusterStudyFinishesLikeAnUninterruptedRun) {
    study::StudySession session = FromStudyFile();
    std::size_t kept = 0;
    {
        // The scope destroys this ClusterStudy before a second one opens the same folder.
        study::ClusterStudy cluster(session, study_ / "cancelled", OnTestPartition(10));
        while (cluster.Poll().done == 0 && cluster.Running()) std::this_thread::sleep_for(100ms);
        // Cancel comes once at least one row is done, or after the job has stopped on its own.
        cluster.Cancel();
        WaitForTheJob(cluster);
        kept = cluster.Poll().done;
        // If all 200 finished first, the cancel tested nothing, so the test stops here.
        ASSERT_LT(kept, 200u) << "the job ended before it was cancelled";
        EXPECT_EQ(cluster.Finish(), study::StudyEnd::Stopped);
        // A stopped study keeps its rows but writes no merged results.csv.
        EXPECT_FALSE(fs::exists(study_ / "cancelled/results.csv"));
    }
    study::ClusterStudy again(session, study_ / "cancelled", OnTestPartition(10));
    // The new study counts the kept rows as done at start, and its finished results still match
    // the local run's.
    EXPECT_EQ(again.Poll().doneAtStart, kept);
    WaitForTheJob(again);
    ASSERT_EQ(again.Finish(), study::StudyEnd::Complete);
    EXPECT_EQ(data::ReadFileText(study_ / "cancelled/results.csv"), LocalResults());
}

TEST_F(SlurmCluster, AJobWhoseTasksFailSaysWhy) {
    const fs::path program = study_ / "failing-program";
    fs::create_directories(program);
    // This study program writes a message to stderr and exits 2, so every task fails.
    data::SaveOutputFile(program / study::kStudyProgram,
                         "#!/bin/sh\necho 'torven-study: the nodes cannot read the folder' >&2\nexit 2\n");
    fs::permissions(program / study::kStudyProgram, fs::perms::owner_all);
    study::StudySession session = FromStudyFile();
    study::ClusterStudy cluster(session, study_ / "failing", {"torventest", program, 100});
    WaitForTheJob(cluster);
    EXPECT_EQ(cluster.Finish(), study::StudyEnd::Stopped);
    // Unfinished names the job, the count done out of 200, and the message in task 0's log.
    EXPECT_EQ(cluster.Unfinished(), "Slurm job " + cluster.Job() + " ended with 0 of 200 analyses done; "
                                    "slurm/task-0.log: torven-study: the nodes cannot read the folder");
}

TEST_F(SlurmCluster, APartitionSlurmRefusesIsToldInSbatchsWordsAndTheFolderMadeForItGoes) {
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile ? "study file" : "built in a window");
        study::StudySession session = withFile ? FromStudyFile() : BuiltInAWindow();
        try {
            // The partition "nosuch" is passed through to sbatch, so its refusal text shows up in
            // the StudyError.
            study::ClusterStudy cluster(session, study_ / "refused", {"nosuch", TORVEN_BIN_DIR});
            ADD_FAILURE() << "submitted";
        } catch (const study::StudyError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Slurm refused the study"), std::string::npos) << message;
            EXPECT_NE(message.find("Invalid partition name"), std::string::npos) << message;
        }
        // In both cases the folder made for the job is removed again.
        EXPECT_FALSE(fs::exists(study_ / "refused"));
    }
}

}  // namespace
