/*
 * Runs a batch of data files through a worker pool and prints their blocks in the order of the
 * files. RunBatch analyses a single file in this process; otherwise a Batch queues every file's
 * index, and the pool turns each index into a request with BatchRequest, which a worker decodes
 * with BatchWork. Finish stores each answer in that file's Job, and Print then writes every
 * finished block at the head of the order, so a slow early file holds back later ones. The worst
 * exit status printed is returned.
 */
#include "tools/batch_runner.h"

#include <algorithm>
#include <deque>

#include "frontend/run/WorkerPool.h"
#include "tools/analysis_block.h"
#include "tools/run_outcome.h"
#include "tools/single_analysis.h"
#include "tools/stop_on_interrupt.h"

namespace torven::cli {

namespace {

// One file's outcome, kept until every earlier file has printed.
struct Job {
    bool done = false;
    int exitStatus = kExitOk;
    std::string block;
};

// The options' line, then the file.
constexpr char kKeepScratch = 'k', kDropScratch = '-';

// The first character carries keepScratch and the file follows the first newline; for example,
// "k\nwall.tv5d" keeps the scratch directory for wall.tv5d.
std::string BatchRequest(const std::string& file, const run::RunOptions& options) {
    return std::string(1, options.keepScratch ? kKeepScratch : kDropScratch) + "\n" + file;
}

class Batch {
public:
    // The pool gets options.jobs workers, raised to at least 1 and capped by the file count: jobs
    // 8 with 3 files gives 3 workers.
    Batch(const std::vector<std::string>& files, const std::filesystem::path& engineDirectory,
          const BatchOptions& options)
        : files_(files),
          verbose_(options.verbose),
          jobs_(files.size()),
          pool_({kBatchWork, engineDirectory,
                 [&files, run = options.run](std::size_t file) { return BatchRequest(files[file], run); }},
                static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(1, options.jobs)),
                                                       std::max<std::size_t>(1, files.size())))) {}

    int Run(std::ostream& out) {
        std::deque<std::size_t> files;
        for (std::size_t i = 0; i < files_.size(); ++i) files.push_back(i);
        StopOnInterrupt interrupts;
        // The pool gives out no more files once StopRequested is set.
        pool_.Run(
            std::move(files), [&](run::WorkerAnswer answer) { Print(answer, out); },
            [] { return StopRequested().load(); });
        interrupts.EndIfInterrupted();
        return worst_;
    }

private:
    // The blocks go out in the order of the files, each once those before it are done.
    void Print(const run::WorkerAnswer& answer, std::ostream& out) {
        Finish(answer);
        for (; nextPrint_ < jobs_.size() && jobs_[nextPrint_].done; ++nextPrint_) {
            Job& job = jobs_[nextPrint_];
            out << job.block;
            // Flushed, so that a worker started next does not write it again.
            out.flush();
            worst_ = std::max(worst_, job.exitStatus);
            // Swapping with an empty string frees the block's memory, not just its length.
            std::string().swap(job.block);
        }
    }

    void Finish(const run::WorkerAnswer& answer) {
        Job& job = jobs_[answer.item];
        job.done = true;
        if (answer.status) {
            // A status above kExitEngineProblem is cut down to it, so worst_ never exceeds
            // kExitEngineProblem.
            job.exitStatus = std::min(*answer.status, static_cast<int>(kExitEngineProblem));
            job.block = ShownBlock(answer.text, answer.console, verbose_, job.exitStatus);
            return;
        }
        // With no status, the worker ended before answering; answer.ending says how, and the file
        // counts as an engine problem.
        job.exitStatus = kExitEngineProblem;
        job.block = WithConsoleText(AbnormalEndBlock(files_[answer.item], answer.ending), answer.console);
    }

    const std::vector<std::string>& files_;
    bool verbose_;
    std::vector<Job> jobs_;
    std::size_t nextPrint_ = 0;
    int worst_ = kExitOk;
    run::WorkerPool pool_;
};

}  // namespace

std::string BatchWork(const std::string& request, run::LoadedEngine& engine, int& status) {
    run::RunOptions options;
    // Only the first character is checked; a request with no newline is taken whole as the file
    // name.
    options.keepScratch = request.starts_with(kKeepScratch);
    const std::size_t fileStart = request.find('\n');
    return AnalysisBlock(fileStart == std::string::npos ? request : request.substr(fileStart + 1), engine, options,
                         status);
}

int RunBatch(const std::vector<std::string>& files, const std::filesystem::path& engineDirectory,
             const BatchOptions& options, std::ostream& out) {
    // One file costs no worker process: it is analysed here.
    if (files.size() == 1) return AnalyseInThisProcess(files.front(), engineDirectory, options, out);
    return Batch(files, engineDirectory, options).Run(out);
}

}  // namespace torven::cli
