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

PreparedRun PrepareRun(const std::filesystem::path& dataFile) {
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
    try {
        run.scratch = std::make_unique<ScratchDirectory>(run.result.paths.data.parent_path());
        run.engineNames = EngineFileNames(run.result.paths, run.scratch->path());
        WriteRunFile(run.scratch->path(), run.engineNames);
    } catch (const std::exception& error) {
        run.scratch.reset();
        Fail(run.result, RunStatus::RunFileNotWritten, error.what());
    }
    return run;
}

EngineRunResult FinishRun(PreparedRun run, const EngineCall& call, const RunOptions& options) {
    EngineRunResult result = std::move(run.result);
    result.status = call.status;
    result.message = call.message;
    result.entryResult = call.entryResult;
    ScratchDirectory& scratch = *run.scratch;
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
        if (!result.message.empty() && result.message.back() != '\n') result.message += '\n';
        result.message += "Scratch files kept in " + scratch.path().string();
    }
    return result;
}

}  // namespace

LoadedEngine::LoadedEngine(std::filesystem::path engineDirectory)
    : engineDirectory_(std::move(engineDirectory)) {}

EngineCall LoadedEngine::Call() {
    if (entry_ == nullptr) {
        const auto libraryPath = std::filesystem::absolute(engineDirectory_) / kEngineLibraryName;
        try {
            library_.Load(libraryPath.string());
            entry_ = library_.Proc<EngineEntry>(kEngineEntryName);
        } catch (const EDLLError& error) {
            library_.Unload();
            return {RunStatus::EngineNotLoadable, error.what()};
        }
        if (entry_ == nullptr) {
            library_.Unload();
            return {RunStatus::EngineNotLoadable,
                    "The library " + libraryPath.string() + " has no entry " + kEngineEntryName};
        }
    }
    EngineCall call;
    call.entryResult = entry_(contract::kHandshake);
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
    PreparedRun run = PrepareRun(dataFile);
    if (run.result.status != RunStatus::Ok) return std::move(run.result);
    EngineCall called;
    try {
        called = call(run.scratch->path());
    } catch (const std::filesystem::filesystem_error& error) {
        Fail(run.result, RunStatus::RunFileNotWritten, error.what());
        return std::move(run.result);
    }
    return FinishRun(std::move(run), called, options);
}

EngineRunResult RunEngine(const std::filesystem::path& dataFile,
                          const std::filesystem::path& engineDirectory, const RunOptions& options) {
    LoadedEngine engine(engineDirectory);
    return RunEngine(dataFile, engine, options);
}

EngineRunResult RunEngine(const std::filesystem::path& dataFile, LoadedEngine& engine,
                          const RunOptions& options) {
    return RunEngineWith(
        dataFile,
        [&engine](const std::filesystem::path& scratch) {
            const ScopedCurrentDirectory inScratch(scratch);
            return engine.Call();
        },
        options);
}

}  // namespace torven::run
