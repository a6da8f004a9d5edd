#pragma once
// Ctrl-C (and SIGTERM, as Slurm ends a task) while a StopOnInterrupt lives
// sets a flag instead of ending the process: no further analysis starts,
// those under way end, and the command leaves by its own way out, which
// removes its private folders. The workers inherit the handler, so the same
// Ctrl-C does not end them mid-analysis.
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

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace torven::cli
