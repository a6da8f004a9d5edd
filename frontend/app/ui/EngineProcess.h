#pragma once
// The desktop program's runs: the engine is called by the host program in a
// process of its own, so a crash of the engine cannot take the window with it
// and the window's process never changes its current directory.
#include <filesystem>

#include "frontend/run/EngineRun.h"

class QProcess;

namespace torven::ui {

// The person's way to end a run under way: Stop kills the engine's child
// process, or the one about to start. The run then ends abnormally, so
// nothing the engine wrote is kept.
class EngineStop {
public:
    void Stop();
    bool Requested() const { return requested_; }
    // The child process of the run under way, nullptr when none runs.
    void Watch(QProcess* process);

private:
    QProcess* process_ = nullptr;
    bool requested_ = false;
};

// Calls the engine in engineDirectory through the host program, with scratch
// as the host's working directory. Waits in an event loop, so the windows
// keep painting and the caller must keep the user's input away meanwhile.
run::EngineCall CallEngineInChildProcess(const std::filesystem::path& scratch,
                                         const std::filesystem::path& engineDirectory, EngineStop* stop = nullptr);

// One analysis of dataFile with the engine called in a child process.
run::EngineRunResult RunEngineInChildProcess(const std::filesystem::path& dataFile,
                                             const std::filesystem::path& engineDirectory,
                                             EngineStop* stop = nullptr);

}  // namespace torven::ui
