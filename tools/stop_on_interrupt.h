#pragma once
// Ctrl-C (and SIGTERM, as Slurm ends a task) while a StopOnInterrupt lives
// sets a flag instead of ending the process: no further analysis starts,
// those under way end, and the command leaves by its own way out, which
// removes its private folders. The workers ignore Ctrl-C, so the same
// Ctrl-C does not end them mid-analysis. A second one, for an analysis that
// hangs, ends the process at once, and its workers with it.
#include <atomic>
#include <csignal>

namespace torven::cli {

const std::atomic<bool>& StopRequested();

class StopOnInterrupt {
public:
    StopOnInterrupt();
    ~StopOnInterrupt();
    StopOnInterrupt(const StopOnInterrupt&) = delete;
    StopOnInterrupt& operator=(const StopOnInterrupt&) = delete;

    // For a command that has nothing of its own to tidy: once a stop was
    // asked for, the process ends as the signal ends it (the shell then
    // knows it was interrupted); otherwise nothing happens.
    void EndIfInterrupted();

private:
    void Restore();

    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
    bool restored_ = false;
};

}  // namespace torven::cli
