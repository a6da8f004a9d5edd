#pragma once
// A worker process of a batch: it loads the engine once and runs the
// analyses it is sent one after another, each in its own scratch directory,
// so that a batch is not bound by starting processes and loading the engine.
// The summary block and the engine's console text of the analysis under way
// go to two in-memory files that the runner reads, so a worker that ends
// abnormally still shows what the engine said.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/main/EngineRun.h"

namespace torven::cli {

// What a worker runs: the batch's data files, by their place in files.
struct WorkerTask {
    const std::vector<std::string>& files;
    std::filesystem::path engineDirectory;
    run::RunOptions options;
};

class BatchWorker {
public:
    BatchWorker() = default;
    ~BatchWorker();
    BatchWorker(const BatchWorker&) = delete;
    BatchWorker& operator=(const BatchWorker&) = delete;

    // Starts the process; the runner's ends of the other workers (others)
    // are closed in it, so each worker's end is seen when that worker ends.
    // Returns the reason when it cannot be started.
    std::optional<std::string> Start(const WorkerTask& task, const std::vector<const BatchWorker*>& others);
    bool Running() const { return pid_ > 0; }

    // Sends the analysis of files[file]; false when the worker is gone.
    bool Give(std::size_t file);
    // The runner's end to wait on for the answer.
    int Channel() const { return channel_; }
    // The exit status of the analysis given, or none when the worker ended
    // before answering.
    std::optional<int> Answer();
    // Waits for the ended worker and returns its wait status.
    int Reap();

    std::string Block() const;
    std::string Console() const;

private:
    void CloseEnds();

    pid_t pid_ = -1;
    int channel_ = -1;
    int blockFd_ = -1;
    int consoleFd_ = -1;
};

}  // namespace torven::cli
