#pragma once
// A worker process: the worker program, started once, loads the engine and
// runs the items it is sent one after another, so that many analyses are not
// bound by starting processes and loading the engine. It is started with
// posix_spawn, never by forking the caller, so a caller with threads (the
// desktop program's design and study windows) is safe. Each item's request,
// its answer and the engine's console text while it ran are in-memory files
// shared with the worker, so a worker that ends abnormally still shows what
// the engine said.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace torven::run {

// What the workers do: the kind of work the worker program knows by name
// (each a library's own: kEngineWork, the study's rows, the runner's
// blocks), the engine they load, and each item's request text.
struct WorkerTask {
    std::string kind;
    std::filesystem::path engineDirectory;
    std::function<std::string(std::size_t item)> request;
};

// The worker program: beside the engine (where an install puts it, and
// where the Python module finds it), else beside the running program or in
// the install's engine directory relative to it. Beside the engine when none
// holds it, so that a message names that place.
std::filesystem::path AnalysisWorkerProgram(const std::filesystem::path& engineDirectory);

class AnalysisWorker {
public:
    AnalysisWorker() = default;
    ~AnalysisWorker();
    AnalysisWorker(const AnalysisWorker&) = delete;
    AnalysisWorker& operator=(const AnalysisWorker&) = delete;

    // Starts the worker program for the task; returns the reason when it
    // cannot be started.
    std::optional<std::string> Start(const WorkerTask& task);
    bool Running() const { return pid_ > 0; }

    // Sends an item with its request; false when the worker is gone.
    bool Give(std::size_t item, const std::string& request);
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
    int requestFd_ = -1;
    int textFd_ = -1;
    int consoleFd_ = -1;
};

}  // namespace torven::run
