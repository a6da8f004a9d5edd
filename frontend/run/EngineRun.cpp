/*
 * Runs one analysis in three steps: PrepareRun checks the data file, makes the scratch directory
 * beside it and chooses the engine's names; an EngineCaller calls the engine with scratch as its
 * directory; FinishRun moves the outputs and decides whether scratch stays. LoadedEngine is the
 * in-process caller, which loads the library at its first call and keeps it. RunEngine chooses, by
 * options.keepScratch, between writing the run file into scratch and handing its text to the
 * engine.
 */
#include "frontend/run/EngineRun.h"

#include <memory>
#include <stdexcept>
#include <system_error>

#include "contract/engine_contract.h"
#include "frontend/data/InputFile.h"
#include "frontend/run/EngineFileNames.h"
#include "frontend/run/OutputPlacement.h"
#include "frontend/run/RunFile.h"
#include "frontend/run/ScopedCurrentDirectory.h"
#include "frontend/run/ScratchDirectory.h"
#include "frontend/run/TDynamicLibrary.h"

namespace torven::run {

namespace {

using EngineEntry = int(int);
using TextEntry = int(int, const char*);

// Sets the failure in place: a message built from the result's own paths is
// read before anything of the result moves.
void Fail(EngineRunResult& result, RunStatus status, std::string message) {
    result.status = status;
    result.message = std::move(message);
}

// A run up to the engine call.
struct PreparedRun {
    EngineRunResult result;                     // status not Ok: the run cannot start
    std::unique_ptr<ScratchDirectory> scratch;  // set when status is Ok
    RunPaths engineNames;                       // the files as the run file names them
};

// The run file is written into the scratch directory only when the engine
// is to read it from there.
PreparedRun PrepareRun(const std::filesystem::path& dataFile, bool writeRunFile) {
    PreparedRun run;
    run.result.paths = RunPathsFor(dataFile);
    // Also keeps the link of EngineFileNames clear of the engine's scratch names.
    if (const auto problem = ReservedNameProblem(run.result.paths)) {
        Fail(run.result, RunStatus::DataFileUnreadable, *problem);
        return run;
    }
    if (const std::string problem = data::InputFileProblem(run.result.paths.data); !problem.empty()) {
        Fail(run.result, RunStatus::DataFileUnreadable,
             "Cannot read the data file " + run.result.paths.data.string() + ": " + problem);
        return run;
    }
    // Any failure here, whether in making the scratch directory, the link or the run file, is
    // reported as RunFileNotWritten, and scratch is dropped so that no caller gets a half-made
    // run.
    try {
        run.scratch = std::make_unique<ScratchDirectory>(run.result.paths.data.parent_path());
        run.engineNames = EngineFileNames(run.result.paths, run.scratch->path());
        if (writeRunFile) WriteRunFile(run.scratch->path(), run.engineNames);
    } catch (const std::exception& error) {
        run.scratch.reset();
        Fail(run.result, RunStatus::RunFileNotWritten, error.what());
    }
    return run;
}

// Reached only for a prepared run with Ok status, so run.scratch is set; the call's status and
// message replace the prepared ones.
EngineRunResult FinishRun(PreparedRun run, const EngineCall& call, const RunOptions& options) {
    EngineRunResult result = std::move(run.result);
    result.status = call.status;
    result.message = call.message;
    result.entryResult = call.entryResult;
    ScratchDirectory& scratch = *run.scratch;
    // Outputs move only after a call that ran; when one cannot be placed, scratch is kept so that
    // what the engine wrote is not lost.
    if (result.status == RunStatus::Ok) {
        const std::string problems = PlaceOutputs(scratch.path(), run.engineNames, result.paths);
        if (!problems.empty()) {
            result.status = RunStatus::OutputsNotPlaced;
            result.message = problems;
            scratch.Keep();
        }
    }
    if (options.keepScratch) scratch.Keep();
    if (scratch.kept()) {
        result.keptScratch = scratch.path();
        // A message "done" becomes "done", a newline and "Scratch files kept in" with the path;
        // the newline is added only when it is missing.
        if (!result.message.empty() && result.message.back() != '\n') result.message += '\n';
        result.message += "Scratch files kept in " + scratch.path().string();
    }
    return result;
}

// A prepared run through call, with its outputs put in place.
EngineRunResult CallAndFinish(PreparedRun run, const EngineCaller& call, const RunOptions& options) {
    EngineCall called;
    try {
        // A filesystem_error from the caller is reported as RunFileNotWritten, and no output is
        // moved.
        called = call(run.scratch->path());
    } catch (const std::filesystem::filesystem_error& error) {
        Fail(run.result, RunStatus::RunFileNotWritten, error.what());
        return std::move(run.result);
    }
    return FinishRun(std::move(run), called, options);
}

}  // namespace

LoadedEngine::LoadedEngine(std::filesystem::path engineDirectory)
    : engineDirectory_(std::move(engineDirectory)) {}

std::optional<EngineCall> LoadedEngine::Load() {
    // A failed load leaves entry_ null, so the next call tries again.
    if (entry_ != nullptr) return std::nullopt;
    const auto libraryPath = std::filesystem::absolute(engineDirectory_) / kEngineLibraryName;
    try {
        library_.Load(libraryPath.string());
        entry_ = library_.Proc<EngineEntry>(kEngineEntryName);
        // The text entry may be missing; only a missing main entry is a load failure.
        textEntry_ = library_.Proc<TextEntry>(contract::kTextEntryName);
    } catch (const EDLLError& error) {
        library_.Unload();
        return EngineCall{RunStatus::EngineNotLoadable, error.what()};
    }
    if (entry_ == nullptr) {
        library_.Unload();
        textEntry_ = nullptr;
        return EngineCall{RunStatus::EngineNotLoadable,
                          "The library " + libraryPath.string() + " has no entry " + kEngineEntryName};
    }
    return std::nullopt;
}

EngineCall LoadedEngine::Call() {
    if (auto failed = Load()) return *failed;
    return Answer(entry_(contract::kHandshake));
}

EngineCall LoadedEngine::Call(const std::string& runFileText) {
    if (auto failed = Load()) return *failed;
    // With the text entry the run file is never written to disk; otherwise it is written into the
    // current directory, which RunEngine has made the scratch directory.
    if (textEntry_ != nullptr) return Answer(textEntry_(contract::kHandshake, runFileText.c_str()));
    try {
        WriteRunFile(std::filesystem::current_path(), runFileText);
    } catch (const std::runtime_error& error) {
        return EngineCall{RunStatus::RunFileNotWritten, error.what()};
    }
    return Answer(entry_(contract::kHandshake));
}

EngineCall LoadedEngine::Answer(int entryResult) const {
    EngineCall call;
    call.entryResult = entryResult;
    // Any non-zero result, for example 5, means the handshake was refused.
    if (call.entryResult != 0) {
        call.status = RunStatus::EntryRefused;
        call.message = "The engine refused the call (result " + std::to_string(call.entryResult) +
                       "): the engine and this program do not belong together.";
        return call;
    }
    call.message = "The analysis ran; see the report for results or error messages.";
    return call;
}

EngineCall CallEngine(const std::filesystem::path& engineDirectory) {
    return LoadedEngine(engineDirectory).Call();
}

EngineRunResult RunEngineWith(const std::filesystem::path& dataFile, const EngineCaller& call,
                              const RunOptions& options) {
    PreparedRun run = PrepareRun(dataFile, true);
    if (run.result.status != RunStatus::Ok) return std::move(run.result);
    return CallAndFinish(std::move(run), call, options);
}

EngineRunResult RunEngine(const std::filesystem::path& dataFile,
                          const std::filesystem::path& engineDirectory, const RunOptions& options) {
    LoadedEngine engine(engineDirectory);
    return RunEngine(dataFile, engine, options);
}

EngineRunResult RunEngine(const std::filesystem::path& dataFile, LoadedEngine& engine,
                          const RunOptions& options) {
    // Kept scratch directories show the run file and the scratch files as
    // the desktop program's runs leave them.
    if (options.keepScratch) {
        return RunEngineWith(
            dataFile,
            [&engine](const std::filesystem::path& scratch) {
                // Scratch is the current directory only for this call; PrepareRun has already
                // written the run file there.
                const ScopedCurrentDirectory inScratch(scratch);
                return engine.Call();
            },
            options);
    }
    PreparedRun run = PrepareRun(dataFile, false);
    if (run.result.status != RunStatus::Ok) return std::move(run.result);
    // Built before the call and captured by reference; it lives until CallAndFinish returns.
    const std::string runFileText = RunFileText(run.engineNames);
    return CallAndFinish(
        std::move(run),
        [&engine, &runFileText](const std::filesystem::path& scratch) {
            const ScopedCurrentDirectory inScratch(scratch);
            return engine.Call(runFileText);
        },
        options);
}

}  // namespace torven::run
