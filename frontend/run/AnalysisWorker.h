#pragma once
// A worker process: it loads the engine once and runs the items it is sent
// one after another, so that many analyses are not bound by starting
// processes and loading the engine. Each item's text and the engine's
// console text while it ran go to two in-memory files that the parent reads,
// so a worker that ends abnormally still shows what the engine said.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/run/EngineRun.h"

namespace torven::run {

// What a worker runs: item after item, with the engine it loaded. The task
// runs in the worker's process (a copy of the parent's at its start), so it
// may use anything the parent set up before; it returns the item's text and
// sets its status. It catches its own errors: one that escapes ends the
// worker, which the parent sees as an abnormal end.
struct WorkerTask {
    std::filesystem::path engineDirectory;
    std::function<std::string(std::size_t item, LoadedEngine& engine, int& status)> run;
};

class AnalysisWorker {
public:
    AnalysisWorker() = default;
    ~AnalysisWorker();
    AnalysisWorker(const AnalysisWorker&) = delete;
    AnalysisWorker& operator=(const AnalysisWorker&) = delete;

    // Starts the process; the parent's ends of the other workers (others)
    // are closed in it, so each worker's end is seen when that worker ends.
    // Returns the reason when it cannot be started.
    std::optional<std::string> Start(const WorkerTask& task, const std::vector<const AnalysisWorker*>& others);
    bool Running() const { return pid_ > 0; }

    // Sends an item; false when the worker is gone.
    bool Give(std::size_t item);
    // The parent's end to wait on for the answer.
    int Channel() const { return channel_; }
    // The status of the item given, or none when the worker ended before
    // answering.
    std::optional<int> Answer();
    // Waits for the ended worker and returns its wait status.
    int Reap();

    std::string Text() const;
    std::string Console() const;

private:
    void CloseEnds();

    pid_t pid_ = -1;
    int channel_ = -1;
    int textFd_ = -1;
    int consoleFd_ = -1;
};

}  // namespace torven::run
