#include "tools/batch_runner.h"

#include <algorithm>
#include <deque>
#include <sstream>

#include "frontend/run/WorkerPool.h"
#include "tools/run_outcome.h"
#include "tools/summary_printer.h"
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

std::string AnalysisBlock(const std::string& file, run::LoadedEngine& engine, const run::RunOptions& options,
                          int& status) {
    status = kExitEngineProblem;
    std::ostringstream block;
    try {
        const FileOutcome outcome = AnalyseFile(file, engine, options);
        PrintSummary(block, outcome);
        status = outcome.exitStatus;
    } catch (const std::exception& error) {
        block << "== " << VisibleText(file) << "\n  " << VisibleText(error.what()) << "\n  status " << status
              << ": engine problem\n";
    }
    return block.str();
}

// The options' line, then the file.
constexpr char kKeepScratch = 'k', kDropScratch = '-';

std::string BatchRequest(const std::string& file, const run::RunOptions& options) {
    return std::string(1, options.keepScratch ? kKeepScratch : kDropScratch) + "\n" + file;
}

class Batch {
public:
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
        int worst = kExitOk;
        std::size_t nextPrint = 0;
        std::deque<std::size_t> files;
        for (std::size_t i = 0; i < files_.size(); ++i) files.push_back(i);
        pool_.Run(std::move(files), [&](run::WorkerAnswer answer) {
            Finish(answer);
            for (; nextPrint < jobs_.size() && jobs_[nextPrint].done; ++nextPrint) {
                Job& job = jobs_[nextPrint];
                out << job.block;
                // Flushed, so that a worker started next does not write it again.
                out.flush();
                worst = std::max(worst, job.exitStatus);
                std::string().swap(job.block);
            }
        });
        return worst;
    }

private:
    void Finish(const run::WorkerAnswer& answer) {
        Job& job = jobs_[answer.item];
        job.done = true;
        if (answer.status) {
            // An abnormal end shows what the engine said, verbose or not.
            job.exitStatus = std::min(*answer.status, static_cast<int>(kExitEngineProblem));
            const bool showConsole = verbose_ || job.exitStatus == kExitEngineProblem;
            job.block = showConsole ? WithConsoleText(answer.text, answer.console) : answer.text;
            return;
        }
        job.exitStatus = kExitEngineProblem;
        job.block = WithConsoleText(AbnormalEndBlock(files_[answer.item], answer.ending), answer.console);
    }

    const std::vector<std::string>& files_;
    bool verbose_;
    std::vector<Job> jobs_;
    run::WorkerPool pool_;
};

}  // namespace

std::string BatchWork(const std::string& request, run::LoadedEngine& engine, int& status) {
    run::RunOptions options;
    options.keepScratch = request.starts_with(kKeepScratch);
    const std::size_t fileStart = request.find('\n');
    return AnalysisBlock(fileStart == std::string::npos ? request : request.substr(fileStart + 1), engine, options,
                         status);
}

int RunBatch(const std::vector<std::string>& files, const std::filesystem::path& engineDirectory,
             const BatchOptions& options, std::ostream& out) {
    return Batch(files, engineDirectory, options).Run(out);
}

}  // namespace torven::cli
