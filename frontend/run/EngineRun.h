#pragma once
// One analysis: in a private scratch directory beside the data file, write the
// run file, load the engine, call it once, unload it; then move the outputs
// beside the data file. Runs of different data files in one directory cannot
// meet, and no run writes through a link.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "frontend/run/RunPaths.h"
#include "frontend/run/TDynamicLibrary.h"

namespace torven::run {

inline constexpr const char* kEngineLibraryName = "Torven2015_DLL.so";
inline constexpr const char* kEngineEntryName = "_ITORVEN";

enum class RunStatus {
    Ok,                  // the engine ran; its own errors are in the report
    DataFileUnreadable,  // missing, unreadable, or named as a file the run writes
    RunFileNotWritten,   // no scratch directory or run file in the data file's directory
    EngineNotLoadable,   // library missing, not loadable or without the entry
    EntryRefused,        // the entry answered something other than 0
    OutputsNotPlaced,    // the engine ran, but an output could not be moved beside the data file
    EndedAbnormally,     // the engine's process ended without answering (a crash); nothing was kept
};

struct RunOptions {
    bool keepScratch = false;   // leave the scratch directory for inspection
};

struct EngineRunResult {
    RunStatus status = RunStatus::Ok;
    std::string message;
    RunPaths paths;
    int entryResult = 0;
    std::filesystem::path keptScratch;   // set when the scratch directory was left in place
};

// One call of the engine: Ok, EngineNotLoadable, EntryRefused,
// RunFileNotWritten or, when it ran in a process of its own, EndedAbnormally.
struct EngineCall {
    RunStatus status = RunStatus::Ok;
    std::string message;
    int entryResult = 0;
};

// The engine found in engineDirectory, loaded at its first call and kept
// for every later one, for a process that runs analysis after analysis (the
// engine keeps nothing between calls). A load that fails is tried again at
// the next call. The engine reads the run file from, and leaves its scratch
// files in, the process's current directory.
class LoadedEngine {
public:
    explicit LoadedEngine(std::filesystem::path engineDirectory);

    EngineCall Call();
    // The run file handed over as text, and the engine's scratch files kept
    // in memory, when the engine has the runner's entry; an engine without
    // it reads the text from the run file written in the current directory.
    EngineCall Call(const std::string& runFileText);

    // For a process that ends after its analyses: the engine stays loaded.
    void KeepToProcessEnd() { library_.KeepToProcessEnd(); }

private:
    std::optional<EngineCall> Load();
    EngineCall Answer(int entryResult) const;

    std::filesystem::path engineDirectory_;
    TDynamicLibrary library_;
    int (*entry_)(int) = nullptr;
    int (*textEntry_)(int, const char*) = nullptr;
};

// Loads the engine found in engineDirectory, calls it once and unloads it.
EngineCall CallEngine(const std::filesystem::path& engineDirectory);

// How a run calls the engine: with scratch, which holds the run file, as the
// engine's current directory, in this process or another.
using EngineCaller = std::function<EngineCall(const std::filesystem::path& scratch)>;

// One analysis of dataFile with the engine called by call: the data file is
// checked, the scratch directory made and the run file written in it; after
// a call that ran, the outputs are moved beside the data file. After any
// other call nothing is moved, and the scratch directory, with whatever the
// engine half wrote, is removed unless options.keepScratch is set.
EngineRunResult RunEngineWith(const std::filesystem::path& dataFile, const EngineCaller& call,
                              const RunOptions& options = {});

// RunEngineWith, calling the engine found in engineDirectory in this
// process. During the call the current directory is a new scratch directory
// inside the data file's directory, holding the run file and the engine's
// scratch files; it is removed afterwards unless options.keepScratch is set
// or an output could not be put in place (the message then names it). The
// outputs are result.paths.
// Not re-entrant: the call changes the process's current directory.
EngineRunResult RunEngine(const std::filesystem::path& dataFile,
                          const std::filesystem::path& engineDirectory, const RunOptions& options = {});

// RunEngine with an engine that stays loaded between runs. Without
// options.keepScratch the run file and the engine's scratch files stay in
// memory when the engine allows it: the scratch directory holds the outputs
// only.
EngineRunResult RunEngine(const std::filesystem::path& dataFile, LoadedEngine& engine,
                          const RunOptions& options = {});

}  // namespace torven::run
