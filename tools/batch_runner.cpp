#include "tools/batch_runner.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string_view>

#include "tools/run_outcome.h"
#include "tools/summary_printer.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace {

// One file's analysis. Its summary block and the engine's console text go to
// two anonymous in-memory files that the runner reads once the process ends,
// so nothing waits on a pipe and nothing interleaves.
struct Job {
    std::string file;
    pid_t pid = -1;
    int blockFd = -1;
    int consoleFd = -1;
    bool done = false;
    int exitStatus = kExitOk;
    std::string block;
};

int MemoryFile(const char* name) { return ::memfd_create(name, MFD_CLOEXEC); }

std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
    return text;
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(put));
    }
}

void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

[[noreturn]] void RunChild(const Job& job, const std::filesystem::path& engineDirectory,
                           const BatchOptions& options) {
    ::dup2(job.consoleFd, STDOUT_FILENO);
    ::dup2(job.consoleFd, STDERR_FILENO);
    // Unbuffered, so the engine's lines keep the order it wrote them in.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    int status = kExitEngineProblem;
    std::ostringstream block;
    try {
        const FileOutcome outcome = AnalyseFile(job.file, engineDirectory, options.run);
        PrintSummary(block, outcome);
        status = outcome.exitStatus;
    } catch (const std::exception& error) {
        block << "== " << VisibleText(job.file) << "\n  " << VisibleText(error.what()) << "\n  status " << status << ": engine problem\n";
    }
    WriteAll(job.blockFd, block.str());
    std::cout.flush();
    std::fflush(nullptr);
    ::_exit(status);
}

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

class Batch {
public:
    Batch(const std::vector<std::string>& files, const std::filesystem::path& engineDirectory,
          const BatchOptions& options)
        : engineDirectory_(engineDirectory), options_(options) {
        for (const std::string& file : files) {
            Job job;
            job.file = file;
            jobs_.push_back(std::move(job));
        }
    }

    int Run(std::ostream& out) {
        int worst = kExitOk;
        std::size_t nextStart = 0;
        std::size_t nextPrint = 0;
        const std::size_t limit = static_cast<std::size_t>(std::max(1, options_.jobs));
        while (nextPrint < jobs_.size()) {
            while (running_ < limit && nextStart < jobs_.size()) {
                // Unwritten output would be written again by the child.
                out.flush();
                std::fflush(nullptr);
                if (!Start(jobs_[nextStart]) && running_ > 0) break;  // retry once one has ended
                ++nextStart;
            }
            if (running_ > 0) WaitForOne();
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
    // False when no process could be started; the job is then finished with
    // the reason unless others are still running (it is tried again later).
    bool Start(Job& job) {
        job.blockFd = MemoryFile("torven-run-summary");
        job.consoleFd = MemoryFile("torven-run-console");
        const pid_t pid = (job.blockFd >= 0 && job.consoleFd >= 0) ? ::fork() : -1;
        if (pid == 0) RunChild(job, engineDirectory_, options_);
        if (pid < 0) {
            const std::string reason = std::strerror(errno);
            Close(job.blockFd);
            Close(job.consoleFd);
            if (running_ > 0) return false;
            Finish(job, AbnormalEndBlock(job.file, "cannot start the analysis: " + reason), kExitEngineProblem);
            return true;
        }
        job.pid = pid;
        ++running_;
        return true;
    }

    void WaitForOne() {
        int status = 0;
        pid_t pid;
        do {
            pid = ::waitpid(-1, &status, 0);
        } while (pid < 0 && errno == EINTR);
        if (pid < 0) return;
        const auto job = std::find_if(jobs_.begin(), jobs_.end(), [pid](const Job& j) { return j.pid == pid; });
        if (job == jobs_.end()) return;
        --running_;
        std::string block = ReadAll(job->blockFd);
        const std::string console = ReadAll(job->consoleFd);
        int exitStatus = kExitEngineProblem;
        if (WIFEXITED(status) && !block.empty()) {
            exitStatus = std::min(WEXITSTATUS(status), static_cast<int>(kExitEngineProblem));
        } else if (WIFSIGNALED(status)) {
            block = AbnormalEndBlock(job->file, "the analysis ended abnormally: signal " +
                                                    std::to_string(WTERMSIG(status)) + " (" +
                                                    strsignal(WTERMSIG(status)) + ")");
        } else {
            block = AbnormalEndBlock(job->file, "the analysis ended without a summary");
        }
        // An abnormal end shows what the engine said, verbose or not.
        const bool showConsole = options_.verbose || exitStatus == kExitEngineProblem;
        Finish(*job, showConsole ? WithConsoleText(block, console) : block, exitStatus);
    }

    void Finish(Job& job, std::string block, int exitStatus) {
        Close(job.blockFd);
        Close(job.consoleFd);
        job.pid = -1;
        job.block = std::move(block);
        job.exitStatus = exitStatus;
        job.done = true;
    }

    std::filesystem::path engineDirectory_;
    BatchOptions options_;
    std::vector<Job> jobs_;
    std::size_t running_ = 0;
};

}  // namespace

int RunBatch(const std::vector<std::string>& files, const std::filesystem::path& engineDirectory,
             const BatchOptions& options, std::ostream& out) {
    return Batch(files, engineDirectory, options).Run(out);
}

}  // namespace torven::cli
