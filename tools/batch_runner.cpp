#include "tools/batch_runner.h"

#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>

#include "tools/batch_worker.h"
#include "tools/run_outcome.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace {

struct Job {
    bool done = false;
    int exitStatus = kExitOk;
    std::string block;
};

std::string AbnormalEndBlock(const std::string& file, const std::string& why) {
    return "== " + VisibleText(file) + "\n  " + why +
           "\n  its scratch files may remain in a torven-scratch- directory beside the data file\n"
           "  status " + std::to_string(kExitEngineProblem) + ": engine problem\n";
}

// The engine's console lines, marked, after the block's first line.
std::string WithConsoleText(const std::string& block, const std::string& console) {
    if (console.empty()) return block;
    const std::size_t header = block.find('\n') == std::string::npos ? block.size() : block.find('\n') + 1;
    std::string text = block.substr(0, header);
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);) text += "  engine> " + VisibleText(line) + "\n";
    return text + block.substr(header);
}

// A worker and the analysis it is running, if any.
struct Slot {
    BatchWorker worker;
    std::optional<std::size_t> job;
};

class Batch {
public:
    Batch(const std::vector<std::string>& files, const std::filesystem::path& engineDirectory,
          const BatchOptions& options)
        : files_(files), task_{files, engineDirectory, options.run}, verbose_(options.verbose), jobs_(files.size()) {
        const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(1, options.jobs)),
                                                          std::max<std::size_t>(1, files.size()));
        for (std::size_t i = 0; i < workers; ++i) slots_.push_back(std::make_unique<Slot>());
        for (std::size_t i = 0; i < files.size(); ++i) waiting_.push_back(i);
    }

    int Run(std::ostream& out) {
        int worst = kExitOk;
        std::size_t nextPrint = 0;
        while (nextPrint < jobs_.size()) {
            GiveWaitingJobs(out);
            WaitForAnswers();
            for (; nextPrint < jobs_.size() && jobs_[nextPrint].done; ++nextPrint) {
                Job& job = jobs_[nextPrint];
                out << job.block;
                out.flush();
                worst = std::max(worst, job.exitStatus);
                std::string().swap(job.block);
            }
        }
        return worst;
    }

private:
    std::size_t Busy() const {
        return static_cast<std::size_t>(
            std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->job.has_value(); }));
    }

    // Idle workers get the next analyses; a slot without a worker gets a new
    // one. When no worker at all can be started, the next analysis is
    // finished with the reason.
    void GiveWaitingJobs(std::ostream& out) {
        for (auto& slot : slots_) {
            if (waiting_.empty()) return;
            if (slot->job) continue;
            if (!slot->worker.Running()) {
                // Unwritten output would be written again by the worker.
                out.flush();
                std::fflush(nullptr);
                if (const auto reason = slot->worker.Start(task_, OtherWorkers(*slot))) {
                    if (Busy() == 0) {
                        const std::size_t file = waiting_.front();
                        waiting_.pop_front();
                        Finish(file, AbnormalEndBlock(files_[file], "cannot start the analysis: " + *reason),
                               kExitEngineProblem);
                    }
                    continue;
                }
            }
            slot->job = waiting_.front();
            waiting_.pop_front();
            // Sent to a worker that has ended: its end is seen below and
            // charged to this analysis, as a worker that ends before its
            // first answer may have been ended by the engine's loading.
            slot->worker.Give(*slot->job);
        }
    }

    std::vector<const BatchWorker*> OtherWorkers(const Slot& self) const {
        std::vector<const BatchWorker*> others;
        for (const auto& slot : slots_) {
            if (slot.get() != &self && slot->worker.Running()) others.push_back(&slot->worker);
        }
        return others;
    }

    void WaitForAnswers() {
        std::vector<pollfd> waits;
        std::vector<Slot*> waiting;
        for (auto& slot : slots_) {
            if (!slot->job) continue;
            waits.push_back({slot->worker.Channel(), POLLIN, 0});
            waiting.push_back(slot.get());
        }
        if (waits.empty()) return;
        while (::poll(waits.data(), waits.size(), -1) < 0) {
            if (errno != EINTR) return;
        }
        for (std::size_t i = 0; i < waits.size(); ++i) {
            if (waits[i].revents != 0) TakeAnswer(*waiting[i]);
        }
    }

    void TakeAnswer(Slot& slot) {
        const std::size_t file = *slot.job;
        slot.job.reset();
        if (const auto status = slot.worker.Answer()) {
            // An abnormal end shows what the engine said, verbose or not.
            const int exitStatus = std::min(*status, static_cast<int>(kExitEngineProblem));
            const bool showConsole = verbose_ || exitStatus == kExitEngineProblem;
            const std::string block = slot.worker.Block();
            Finish(file, showConsole ? WithConsoleText(block, slot.worker.Console()) : block, exitStatus);
            return;
        }
        const int status = slot.worker.Reap();
        const std::string why =
            WIFSIGNALED(status) ? "the analysis ended abnormally: signal " + std::to_string(WTERMSIG(status)) +
                                      " (" + strsignal(WTERMSIG(status)) + ")"
                                : std::string("the analysis ended without a summary");
        Finish(file, WithConsoleText(AbnormalEndBlock(files_[file], why), slot.worker.Console()), kExitEngineProblem);
    }

    void Finish(std::size_t file, std::string block, int exitStatus) {
        Job& job = jobs_[file];
        job.block = std::move(block);
        job.exitStatus = exitStatus;
        job.done = true;
    }

    const std::vector<std::string>& files_;
    WorkerTask task_;
    bool verbose_;
    std::vector<Job> jobs_;
    std::deque<std::size_t> waiting_;
    std::vector<std::unique_ptr<Slot>> slots_;
};

}  // namespace

int RunBatch(const std::vector<std::string>& files, const std::filesystem::path& engineDirectory,
             const BatchOptions& options, std::ostream& out) {
    return Batch(files, engineDirectory, options).Run(out);
}

}  // namespace torven::cli
