// Runs the built command-line runner as a separate process.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runner_process.h"
#include "tests/frontend/run/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using torven::test::kRunner;
using torven::test::Quoted;

// The runner's combined output goes to out.txt in the given temporary directory; the shared
// helper's return value is passed on.
int RunRunner(const fs::path& runner, const std::string& args, const torven::test::TempDir& dir) {
    return torven::test::RunRunner(runner, args, dir.path() / "out.txt");
}

// Prefers anchored-wall.tv5d; otherwise takes the lexicographically first .tv5d, so the choice
// does not depend on directory order. Returns an empty optional when there is none, and the caller
// then skips.
std::optional<fs::path> ExampleDataFile() {
    const fs::path examples = fs::path(TORVEN_SOURCE_DIR) / "examples";
    if (fs::exists(examples / "anchored-wall.tv5d")) return examples / "anchored-wall.tv5d";
    std::vector<fs::path> found;
    if (fs::is_directory(examples)) {
        for (const auto& entry : fs::directory_iterator(examples)) {
            if (entry.path().extension() == ".tv5d") found.push_back(entry.path());
        }
    }
    if (found.empty()) return std::nullopt;
    return *std::min_element(found.begin(), found.end());
}

TEST(TorvenRun, RunsAnExampleAndWritesItsOutputsBesideTheCopy) {
    const auto example = ExampleDataFile();
    if (!example) GTEST_SKIP() << "no example data file yet";
    torven::test::TempDir dir;
    const fs::path copy = dir.path() / example->filename();
    // The run uses a copy, so its outputs go to the temporary directory.
    fs::copy_file(*example, copy);

    const int status = RunRunner(kRunner, Quoted(copy), dir);

    EXPECT_EQ(status, 0) << torven::test::ReadText(dir.path() / "out.txt");
    // The output file sits beside the data, with its extension changed to .tv5o.
    EXPECT_TRUE(fs::exists(fs::path(copy).replace_extension(".tv5o")));
    // The run must leave no names.dat in the data's directory.
    EXPECT_FALSE(fs::exists(dir.path() / "names.dat"));
}

TEST(TorvenRun, ResultsOutOfEquilibriumExitWith1AndNeverReadAsClosed) {
    // A wall with a load at its top and nothing to hold it: the same wrong
    // solution twice, so it closes.
    torven::test::TempDir dir;
    // Lines end in CR LF. The run must end with status 1 and mark its results as not in
    // equilibrium, while still saying the solution closed.
    const auto data = dir.Write("wall.tv5d",
                                "Free wall\r\n1 0\t1\t0\t0\t0 0 1 0 0\r\n40 6\t1E9\t1E-5\t120\t12\r\n"
                                "0\t40\t1\t29000000\r\n1\r\n1\t0\t0\t1000\t0\t0\r\n0\r\n0\r\n");

    EXPECT_EQ(RunRunner(kRunner, Quoted(data), dir), 1);
    const std::string out = torven::test::ReadText(dir.path() / "out.txt");
    EXPECT_NE(out.find("ERROR -- THE RESULTS BELOW ARE NOT IN EQUILIBRIUM AND MUST NOT BE USED"), std::string::npos)
        << out;
    EXPECT_NE(out.find("solution closed, but see the error below"), std::string::npos) << out;
}

TEST(TorvenRun, ExitStatusForCommandLineAndFileProblems) {
    torven::test::TempDir dir;
    // Status 0 for --help; status 2 for no arguments, for --convert with these arguments, and for
    // a data file that does not exist.
    EXPECT_EQ(RunRunner(kRunner, "--help", dir), 0);
    EXPECT_EQ(RunRunner(kRunner, "", dir), 2);
    EXPECT_EQ(RunRunner(kRunner, "--convert a.tvd a.tv5d", dir), 2);
    EXPECT_EQ(RunRunner(kRunner, Quoted(dir.path() / "missing.tv5d"), dir), 2);
}

TEST(TorvenRun, RunnerWithoutAnEngineBesideItExitsWith3) {
    torven::test::TempDir dir;
    // Only the runner and the worker are copied here, without the engine library, so the run must
    // end with status 3 and name the library.
    const fs::path lonelyRunner = dir.path() / "torven-run";
    fs::copy_file(kRunner, lonelyRunner);
    fs::copy_file(kRunner.parent_path() / "torven-analysis-worker", dir.path() / "torven-analysis-worker");
    const auto data = dir.Write("wall.tv5d", "title\n");
    EXPECT_EQ(RunRunner(lonelyRunner, Quoted(data), dir), 3);
    EXPECT_NE(torven::test::ReadText(dir.path() / "out.txt").find("Torven2015_DLL.so"),
              std::string::npos);
}

}  // namespace

namespace {

TEST(TorvenRun, EchoedDataFileTextReachesTheTerminalEscaped) {
    torven::test::TempDir dir;
    // A bad word in the data file, quoted by the engine's message, and a file
    // name, both carrying terminal control sequences and a NUL byte.
    const std::string word = std::string("\x1b]0;pwned\x07\0x", 12);
    const auto data = dir.Write("bad\x1b[31mname.tv5d",
                                "Title\n1 0 1 0 0 0 0 1 0 0\n40 6 10 1E-5 " + word + " 12\n");
    // The same file is given twice, with one job and with two. The output may hold no control byte
    // except newline, and no DEL: the file name shows its escape as the text \x1b, and the
    // engine's quoted word shows each control byte as <hex>.
    for (const char* jobs : {"-j1", "-j2"}) {
        EXPECT_EQ(RunRunner(kRunner, std::string(jobs) + " " + Quoted(data) + " " + Quoted(data), dir), 1);
        const std::string out = torven::test::ReadText(dir.path() / "out.txt");
        EXPECT_EQ(std::count_if(out.begin(), out.end(),
                                [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f; }),
                  0)
            << out;
        EXPECT_NE(out.find("== " + dir.path().string() + "/bad\\x1b[31mname.tv5d\n"), std::string::npos) << out;
        // The engine's report shows the word's bytes by their codes, whole.
        EXPECT_NE(out.find("FOUND \"<1b>]0;pwned<07><00>x\""), std::string::npos) << out;
    }
}

}  // namespace

namespace {

// The runner beside the stand-in engine, which talks on the console or
// crashes when its data file says so.
class RunnerWithFakeEngine : public ::testing::Test {
protected:
    // Builds a bin directory with the runner, the worker program and the engine library from
    // TORVEN_FAKE_ENGINE_DIR. The tests below pick the engine's behaviour through the data file's
    // text: chatty, crash, talk-crash, wait or title.
    void SetUp() override {
        fs::copy_file(kRunner, bin.path() / "torven-run");
        fs::copy_file(kRunner.parent_path() / "torven-analysis-worker", bin.path() / "torven-analysis-worker");
        fs::copy_file(fs::path(TORVEN_FAKE_ENGINE_DIR) / "Torven2015_DLL.so", bin.path() / "Torven2015_DLL.so");
    }
    // Runs the runner from bin with output in data's out.txt, so data files and results stay apart
    // from the programs.
    int Run(const std::string& args) { return RunRunner(bin.path() / "torven-run", args, data); }
    std::string Output() const { return torven::test::ReadText(data.path() / "out.txt"); }

    torven::test::TempDir bin;
    torven::test::TempDir data;
};

TEST_F(RunnerWithFakeEngine, EngineConsoleTextOnlyWhenVerboseAndNeverInterleaved) {
    const auto first = data.Write("first.tv5d", "chatty\n");
    const auto second = data.Write("second.tv5d", "chatty\n");
    // Two files go to workers; one is analysed in the runner's own process.
    for (const std::vector<fs::path>& files : {std::vector{first, second}, std::vector{first}}) {
        std::string arguments;
        for (const fs::path& file : files) arguments += " " + Quoted(file);
        SCOPED_TRACE(arguments);
        // The stand-in writes no plot data file: status 1.
        EXPECT_EQ(Run("-j 2" + arguments), 1);
        // Without --verbose, no engine console text reaches the output.
        EXPECT_EQ(Output().find("READ SOIL DATA"), std::string::npos) << Output();

        EXPECT_EQ(Run("--verbose -j 2" + arguments), 1);
        const std::string out = Output();
        for (const fs::path& file : files) {
            // With --verbose, each file's two engine lines must follow its own header line
            // directly with the engine> prefix, so the two analyses' text cannot be mixed.
            EXPECT_NE(out.find("== " + file.string() +
                               "\n  engine> READ SOIL DATA....\n  engine> WARNING FROM THE SOIL GENERATOR\n"),
                      std::string::npos)
                << out;
        }
    }
}

TEST_F(RunnerWithFakeEngine, AnalysisThatCrashesIsReportedAndTheOthersGoOn) {
    const auto crash = data.Write("crash.tv5d", "crash\n");
    const auto fine = data.Write("fine.tv5d", "title\n");
    // The crash makes the status 3, yet the other file is still analysed and writes its .tv5o.
    EXPECT_EQ(Run("-j 2 " + Quoted(crash) + " " + Quoted(fine)), 3);
    const std::string out = Output();
    const auto crashBlock = out.find("== " + crash.string() + "\n  the analysis ended abnormally: signal 6");
    const auto fineBlock = out.find("== " + fine.string() + "\n");
    EXPECT_NE(crashBlock, std::string::npos) << out;
    EXPECT_NE(fineBlock, std::string::npos) << out;
    // crash is given first, and its block must come first in the output.
    EXPECT_LT(crashBlock, fineBlock);
    EXPECT_TRUE(fs::exists(data.path() / "fine.tv5o"));
}

// One file is analysed in the runner's own process; a crash there must
// still give the block and status a crashed worker gives.
TEST_F(RunnerWithFakeEngine, ACrashOfTheOnlyFileGivesTheBlockAWorkerCrashGives) {
    const auto crash = data.Write("crash.tv5d", "talk-crash\n");
    const auto fine = data.Write("fine.tv5d", "title\n");
    // The full expected output of the one-file run: the engine's escape shown as text, the signal,
    // where scratch files may remain, and the status line.
    const std::string block = "== " + crash.string() +
                              "\n  engine> READ SOIL DATA....\n  engine> \\x1b[31mGIVING UP\n"
                              "  the analysis ended abnormally: signal 6 (Aborted)\n"
                              "  its scratch files may remain in a torven-scratch- directory beside the data file\n"
                              "  status 3: engine problem\n";
    EXPECT_EQ(Run(Quoted(crash)), 3);
    // The output must be exactly this text, with nothing added.
    EXPECT_EQ(Output(), block);
    EXPECT_EQ(Run("-j 2 " + Quoted(crash) + " " + Quoted(fine)), 3);
    // With two files, the crash block is the same and comes first, and the fine file's block
    // follows it.
    EXPECT_EQ(Output().substr(0, block.size()), block);
}

// The runner started in the background as from a terminal, on analyses
// that wait for a file "go", to be interrupted while they are under way.
class InterruptedRunner : public RunnerWithFakeEngine {
protected:
    // Runner options, the files that must be under way when Ctrl-C comes, and one file queued
    // behind them.
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> waiting;   // under way when interrupted
        std::string queued;                 // not started then, if any
    };

    static std::vector<Case> Cases() {
        // One file with no options; and two files under way with -j 2, plus a third still queued.
        return {{{}, {"only"}, ""}, {{"-j", "2"}, {"first", "second"}, "queued"}};
    }

    void Start(const Case& c) {
        std::vector<std::string> args{(bin.path() / "torven-run").string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // Each waiting file holds wait and the queued file holds a plain title; the arguments are
        // absolute paths.
        for (const std::string& name : c.waiting) args.push_back(data.Write(name + ".tv5d", "wait\n").string());
        if (!c.queued.empty()) args.push_back(data.Write(c.queued + ".tv5d", "title\n").string());
        std::vector<char*> argv;
        // execv takes a null-terminated array of mutable char pointers, which here point into
        // args.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string out = (data.path() / "out.txt").string();
        // The child points stdout at out.txt and turns into the runner. _exit(127) ends it if
        // execv fails, without running the parent's atexit handlers or flushing its copied
        // buffers.
        pid_ = ::fork();
        if (pid_ == 0) {
            std::freopen(out.c_str(), "w", stdout);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        // Polls 1000 times every 10 ms, about 10 s, until there is one torven-scratch- entry per
        // waiting file. The assertion also shows the queued file has not started.
        for (int i = 0; i < 1000 && Scratches() < c.waiting.size(); ++i) Pause(10);
        ASSERT_EQ(Scratches(), c.waiting.size());
    }

    // Started afresh and sent one Ctrl-C while its analyses wait.
    void Interrupt(const Case& c) {
        // Removes any go file left by an earlier case, so the new analyses wait.
        fs::remove(data.path() / "go");
        Start(c);
        ::kill(pid_, SIGINT);
    }

    // The runner's wait status, or -1 when it has not ended within seconds.
    int Ended(int seconds) {
        int status = 0;
        // Polls without blocking every 10 ms, up to seconds * 100 + 1 times, so Ended(0) checks
        // once. Once the runner is reaped, pid_ is cleared so TearDown signals no process.
        for (int i = 0; i <= seconds * 100; ++i, Pause(10)) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status;
            }
        }
        return -1;
    }

    void TearDown() override {
        // A runner still alive after a failed test is killed and reaped, so it does not outlive
        // the fixture.
        if (pid_ > 0) ::kill(pid_, SIGKILL), Ended(5);
    }

    std::size_t Scratches() const {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(data.path()))
            count += entry.path().filename().string().starts_with("torven-scratch-");
        return count;
    }
    bool Analysed(const std::string& name) const { return fs::exists(data.path() / (name + ".tv5o")); }
    static void Pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

    pid_t pid_ = -1;
};

TEST_F(InterruptedRunner, AnInterruptLetsTheAnalysesUnderWayFinishAndStartsNoOther) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.waiting.size());
        Interrupt(c);
        Pause(100);
        // After 100 ms the runner must still be alive, waiting for the analyses under way.
        ASSERT_EQ(Ended(0), -1) << "the runner did not wait for the analyses under way";
        // Lets the waiting analyses finish.
        data.Write("go", "");
        const int status = Ended(30);
        // Once those analyses finish, the runner must end by SIGINT itself rather than exit with a
        // status.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
        for (const std::string& name : c.waiting) {
            EXPECT_TRUE(Analysed(name)) << name;
            EXPECT_NE(Output().find("== " + (data.path() / (name + ".tv5d")).string() + "\n"), std::string::npos);
        }
        if (!c.queued.empty()) EXPECT_FALSE(Analysed(c.queued));
        // No scratch directory may remain once the runner has ended.
        EXPECT_EQ(Scratches(), 0u);
    }
}

// An analysis that hangs is stopped by a second Ctrl-C, and no worker is
// left to finish it behind the runner's back.
TEST_F(InterruptedRunner, ASecondInterruptEndsTheRunnerAndItsWorkersAtOnce) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.waiting.size());
        Interrupt(c);
        Pause(50);
        ::kill(pid_, SIGINT);
        const int status = Ended(5);
        // The runner must end by SIGINT within 5 s, even though its analyses have not finished.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
        data.Write("go", "");
        // Gives any surviving worker time to finish once go exists; no .tv5o may appear.
        Pause(300);
        for (const std::string& name : c.waiting) EXPECT_FALSE(Analysed(name)) << name;
        for (const auto& entry : fs::directory_iterator(data.path())) {
            // Stopped analyses leave scratch directories. Removing them keeps the count in the
            // next case's Start, which waits for exactly its own entries, correct.
            if (entry.path().filename().string().starts_with("torven-scratch-")) fs::remove_all(entry.path());
        }
    }
}

TEST_F(RunnerWithFakeEngine, AMissingWorkerProgramIsNamedAndNothingRuns) {
    // Without the worker program, a two-file run must end with status 3 before any analysis,
    // naming the path and the system's error text.
    fs::remove(bin.path() / "torven-analysis-worker");
    const auto first = data.Write("first.tv5d", "title\n");
    const auto second = data.Write("second.tv5d", "title\n");
    EXPECT_EQ(Run("-j 2 " + Quoted(first) + " " + Quoted(second)), 3);
    const std::string out = Output();
    const std::string told = "cannot start an analysis process: " + (bin.path() / "torven-analysis-worker").string() +
                             ": No such file or directory";
    EXPECT_NE(out.find(told), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(data.path() / "first.tv5o"));
}

TEST_F(RunnerWithFakeEngine, CrashCostsOnlyItsAnalysisAndANewWorkerRunsTheRest) {
    const auto chatty = data.Write("chatty.tv5d", "chatty\n");
    const auto crash = data.Write("crash.tv5d", "crash\n");
    const auto fine = data.Write("fine.tv5d", "title\n");
    const auto last = data.Write("last.tv5d", "title\n");
    // The same four files are run with one job and with two.
    for (const std::string jobs : {"-j 1 ", "-j 2 "}) {
        SCOPED_TRACE(jobs);
        // Deletes the previous round's outputs, so the checks below see only this round's.
        fs::remove(data.path() / "fine.tv5o");
        fs::remove(data.path() / "last.tv5o");
        EXPECT_EQ(Run(jobs + Quoted(chatty) + " " + Quoted(crash) + " " + Quoted(fine) + " " + Quoted(last)), 3);
        const std::string out = Output();
        const auto crashBlock = out.find("== " + crash.string() + "\n  the analysis ended abnormally: signal 6");
        const auto fineBlock = out.find("== " + fine.string() + "\n");
        EXPECT_NE(crashBlock, std::string::npos) << out;
        EXPECT_LT(crashBlock, fineBlock) << out;
        // The crashed analysis shows its own console text, not the one before it in that worker.
        EXPECT_EQ(out.find("engine>", crashBlock), std::string::npos) << out;
        EXPECT_TRUE(fs::exists(data.path() / "fine.tv5o"));
        // Files after the crash must still be analysed.
        EXPECT_TRUE(fs::exists(data.path() / "last.tv5o"));
    }
}

}  // namespace
