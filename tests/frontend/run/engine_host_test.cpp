// The engine in a process of its own: the host program's answer, and runs
// through the built host against the stand-in engine, a crash among them.
#include "frontend/run/EngineHost.h"
#include "frontend/run/EngineHostProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace torven::run {
namespace {

namespace fs = std::filesystem;

const fs::path kFakeEngineDir = TORVEN_FAKE_ENGINE_DIR;
// The built host program, found in the build's program directory under the name the run code uses.
const fs::path kHost = fs::path(TORVEN_BIN_DIR) / kEngineHostName;

TEST(EngineHostAnswer, ACallThatReturnedIsReadBackAsItWas) {
    const EngineCall calls[] = {
        {RunStatus::Ok, "The analysis ran; see the report.", 0},
        {RunStatus::EntryRefused, "The engine refused the call (result 7).", 7},
        {RunStatus::EngineNotLoadable, "Cannot load the library /x/Torven2015_DLL.so:\nno such file", 0},
    };
    for (const EngineCall& call : calls) {
        SCOPED_TRACE(call.message);
        // Every field but the answer is left at its default, which stands for a host that started
        // and exited normally, so only the answer text decides the call. The multi-line message
        // must survive the round trip.
        const EngineCall read = EngineCallFromHost({.answer = EngineHostAnswer(call)});
        EXPECT_EQ(read.status, call.status);
        EXPECT_EQ(read.entryResult, call.entryResult);
        EXPECT_EQ(read.message, call.message);
    }
}

// An answer counts only from a host that was not signalled and exited with code 0. A signal (its
// number carried in exitCode and named with its description) or a non-zero exit outweighs an
// answer that looks right. An answer in another form, or with a status a call cannot carry, reads
// as no answer.
TEST(EngineHostAnswer, AHostThatDidNotAnswerEndedAbnormally) {
    const std::string ran = EngineHostAnswer({RunStatus::Ok, "ran", 0});
    struct Case {
        const char* name;
        EngineHostEnd end;
        RunStatus status;
        std::string message;
    };
    const Case cases[] = {
        {"killed by a signal", {.signalled = true, .exitCode = SIGSEGV, .answer = ran}, RunStatus::EndedAbnormally,
         "signal 11 (Segmentation fault)"},
        {"failed with an exit status", {.exitCode = 1, .answer = ran}, RunStatus::EndedAbnormally, "exit status 1"},
        // The engine ended the process itself before the host could answer.
        {"ended without an answer", {}, RunStatus::EndedAbnormally, "no answer from the engine"},
        {"answered something else", {.answer = "ran 0\n"}, RunStatus::EndedAbnormally, "no answer from the engine"},
        {"answered a status a call cannot have", {.answer = "torven-engine-host 2 0\n"}, RunStatus::EndedAbnormally,
         "no answer from the engine"},
        {"could not be started", {.started = false, .startProblem = "No such file or directory"},
         RunStatus::EngineNotLoadable, "Cannot start torven-engine-host: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineCall call = EngineCallFromHost(c.end);
        EXPECT_EQ(call.status, c.status);
        EXPECT_EQ(call.message, c.message);
    }
}

TEST(EngineHostProgram, RunsTheEngineInTheScratchDirectoryAndKeepsNothingOfACrash) {
    struct Case {
        const char* title;
        fs::path engineDirectory;
        RunStatus status;
        const char* messagePart;
        bool reportPlaced;
    };
    // Each title becomes the data file's first line, which picks the fake engine's behaviour:
    // "crash" aborts, hence signal 6, "refuse" returns 7, and the other titles run normally. The
    // last case points the host at a directory with no engine.
    const Case cases[] = {
        {"wall", kFakeEngineDir, RunStatus::Ok, "The analysis ran", true},
        // The engine's console text stays off the answer.
        {"chatty", kFakeEngineDir, RunStatus::Ok, "The analysis ran", true},
        {"refuse", kFakeEngineDir, RunStatus::EntryRefused, "result 7", false},
        {"crash", kFakeEngineDir, RunStatus::EndedAbnormally, "signal 6", false},
        {"wall", "/nonexistent-engine-dir", RunStatus::EngineNotLoadable, "Torven2015_DLL.so", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.engineDirectory.string());
        test::TempDir data;
        const fs::path dataFile = data.Write("wall.tv5d", std::string(c.title) + "\n");
        data.Write("wall.tv5o", "older report\n");

        const EngineRunResult result = RunEngineWith(dataFile, [&c](const fs::path& scratch) {
            // RunEngineWith hands the callback the scratch directory it made. Here the engine call
            // goes through the host process rather than this one.
            return CallEngineInHostProcess(scratch, kHost, c.engineDirectory);
        });

        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << result.message;
        const std::string report = test::ReadText(data.path() / "wall.tv5o");
        if (c.reportPlaced) {
            // The report's cwd line shows the engine ran inside a torven-scratch- directory beside
            // the data file.
            EXPECT_NE(report.find("cwd=" + data.path().string() + "/torven-scratch-"), std::string::npos) << report;
        } else {
            // Nothing half-written passes for this run's: the older report stays, the scratch directory goes.
            EXPECT_EQ(report, "older report\n");
        }
        // In every case two entries remain, the data file and the report: the scratch directory is
        // gone even after a crash.
        EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), fs::directory_iterator()), 2);
    }
}

}  // namespace
}  // namespace torven::run
