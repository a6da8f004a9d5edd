/*
 * Runs the analysis engine on one saved data file and reports the outcome as an EngineRunResult
 * with a status and a message. RunEngine checks the file names and the data file, makes a scratch
 * directory beside the data file and writes the run file there. It then calls the engine's entry
 * once, with the handshake value, from inside that directory, and places the outputs. Each failing
 * step returns at once with its own status. The scratch directory is kept when outputs cannot be
 * placed or the options ask for it, and its path is added to the message.
 */
#include "frontend/main/EngineRun.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include "frontend/data/InputFile.h"
#include "frontend/main/EngineFileNames.h"
#include "frontend/main/OutputPlacement.h"
#include "frontend/main/RunFile.h"
#include "frontend/main/ScopedCurrentDirectory.h"
#include "frontend/main/ScratchDirectory.h"
#include "frontend/main/TDynamicLibrary.h"

namespace torven::run {

namespace {

using EngineEntry = int(int);

// Takes the result by value, so fields set earlier, such as paths, are carried into the failure
// returned.
EngineRunResult Fail(EngineRunResult result, RunStatus status, std::string message) {
    result.status = status;
    result.message = std::move(message);
    return result;
}

// Loads the engine, calls it once and unloads it, in the current directory.
EngineRunResult CallEngine(EngineRunResult result, const std::filesystem::path& engineDirectory) {
    // Made absolute because loading happens after the current directory has moved into the scratch
    // directory, where a relative engine directory would resolve elsewhere.
    const auto libraryPath = std::filesystem::absolute(engineDirectory) / kEngineLibraryName;
    TDynamicLibrary engine;
    EngineEntry* entry = nullptr;
    try {
        engine.Load(libraryPath.string());
        entry = engine.Proc<EngineEntry>(kEngineEntryName);
    } catch (const EDLLError& error) {
        return Fail(result, RunStatus::EngineNotLoadable, error.what());
    }
    if (entry == nullptr) {
        return Fail(result, RunStatus::EngineNotLoadable,
                    "The library " + libraryPath.string() + " has no entry " + kEngineEntryName);
    }
    // Any nonzero handshake return counts as a refusal; the value is kept in entryResult and
    // quoted in the message.
    result.entryResult = entry(kEngineHandshake);
    if (result.entryResult != 0) {
        return Fail(result, RunStatus::EntryRefused,
                    "The engine refused the call (result " + std::to_string(result.entryResult) +
                        "): the engine and this program do not belong together.");
    }
    result.message = "The analysis ran; see the report for results or error messages.";
    return result;
}

}  // namespace

EngineRunResult RunEngine(const std::filesystem::path& dataFile,
                          const std::filesystem::path& engineDirectory, const RunOptions& options) {
    EngineRunResult result;
    result.paths = RunPathsFor(dataFile);
    // Also keeps the link of EngineFileNames clear of the engine's scratch names.
    if (const auto problem = ReservedNameProblem(result.paths)) {
        return Fail(result, RunStatus::DataFileUnreadable, *problem);
    }
    if (const std::string problem = data::InputFileProblem(result.paths.data); !problem.empty()) {
        return Fail(result, RunStatus::DataFileUnreadable,
                    "Cannot read the data file " + result.paths.data.string() + ": " + problem);
    }

    // Optional because the ScratchDirectory constructor may throw inside the try block, yet the
    // object must be used after it.
    std::optional<ScratchDirectory> scratch;
    RunPaths names;
    try {
        scratch.emplace(result.paths.data.parent_path());
        names = EngineFileNames(result.paths, scratch->path());
        WriteRunFile(scratch->path(), names);
    } catch (const std::exception& error) {
        return Fail(result, RunStatus::RunFileNotWritten, error.what());
    }

    try {
        // Scoped, so the previous current directory comes back once the call returns or an
        // exception leaves the block; a filesystem error here is reported as RunFileNotWritten.
        const ScopedCurrentDirectory inScratch(scratch->path());
        result = CallEngine(std::move(result), engineDirectory);
    } catch (const std::filesystem::filesystem_error& error) {
        return Fail(result, RunStatus::RunFileNotWritten, error.what());
    }
    if (result.status == RunStatus::Ok) {
        // Outputs are placed only after a successful call. If any cannot be placed, the scratch
        // directory is kept so its files can still be found.
        const std::string problems = PlaceOutputs(scratch->path(), names, result.paths);
        if (!problems.empty()) {
            result.status = RunStatus::OutputsNotPlaced;
            result.message = problems;
            scratch->Keep();
        }
    }
    if (options.keepScratch) scratch->Keep();
    if (scratch->kept()) {
        result.keptScratch = scratch->path();
        // Adds a newline only when the message is non-empty and lacks one, so the
        // scratch-directory note starts on its own line.
        if (!result.message.empty() && result.message.back() != '\n') result.message += '\n';
        result.message += "Scratch files kept in " + scratch->path().string();
    }
    return result;
}

}  // namespace torven::run
