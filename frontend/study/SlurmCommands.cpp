/*
 * Runs Slurm's programs straight from PATH and reads what they print. RunSlurmCommand is the only
 * place that spawns a process, with output and error merged into one pipe. The partition list, the
 * queue check and cancelling build argument lists for it and read its exit status and text.
 * Slurm's "Invalid job id" answer is taken as a job that has ended.
 */
#include "frontend/study/SlurmCommands.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "frontend/study/StudyError.h"

extern char** environ;

namespace torven::study {

namespace {

// Only trailing line ends and spaces are cut; leading ones stay.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

// An ended job is unknown to squeue and scancel.
bool UnknownJob(const CommandAnswer& answer) { return answer.output.find("Invalid job id") != std::string::npos; }

}  // namespace

CommandAnswer RunSlurmCommand(const std::vector<std::string>& args) {
    int pipeEnds[2];
    // O_CLOEXEC keeps both pipe ends out of the program; the dup2 copies that become its output
    // and error stay open, so it writes only there.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw StudyError("cannot start " + args[0] + ": " + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        // posix_spawnp returns its error number rather than setting errno.
        if (spawned == ENOENT) {
            throw StudyError(args[0] + " is not found: Slurm is not installed here, or not on PATH");
        }
        throw StudyError("cannot start " + args[0] + ": " + std::strerror(spawned));
    }
    CommandAnswer answer;
    char buffer[4096];
    // All output is read before waiting, so a program that prints more than the pipe holds is not
    // left blocked.
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        answer.output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal has no exit code and gets -1.
    answer.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    answer.output = Trimmed(std::move(answer.output));
    return answer;
}

bool SlurmAvailable() {
    const char* path = std::getenv("PATH");
    std::string directories = path ? path : "";
    // An empty PATH entry, at either end or between two colons, means the current directory. start
    // <= size lets a trailing empty entry be checked. Example: "/usr/bin:" checks /usr/bin/sbatch,
    // then ./sbatch; an unset PATH checks ./sbatch only.
    for (std::size_t start = 0; start <= directories.size();) {
        const std::size_t end = std::min(directories.find(':', start), directories.size());
        const std::string directory = end > start ? directories.substr(start, end - start) : ".";
        if (::access((directory + "/sbatch").c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::vector<std::string> SlurmPartitions() {
    CommandAnswer answer;
    try {
        answer = RunSlurmCommand({"sinfo", "-h", "-o", "%P"});
    } catch (const StudyError&) {
        return {};
    }
    if (answer.exitStatus != 0) return {};
    std::vector<std::string> partitions;
    std::size_t start = 0;
    while (start < answer.output.size()) {
        const std::size_t end = std::min(answer.output.find('\n', start), answer.output.size());
        std::string name = Trimmed(answer.output.substr(start, end - start));
        start = end + 1;
        // sinfo marks the default partition with a '*'.
        const bool isDefault = !name.empty() && name.back() == '*';
        if (isDefault) name.pop_back();
        // A name listed twice is kept once, and the default goes first. Example: the lines "debug"
        // and "batch*" give batch, then debug.
        if (name.empty() || std::find(partitions.begin(), partitions.end(), name) != partitions.end()) continue;
        partitions.insert(isDefault ? partitions.begin() : partitions.end(), name);
    }
    return partitions;
}

std::optional<bool> AskQueued(const std::string& jobId) {
    CommandAnswer queue;
    try {
        queue = RunSlurmCommand({"squeue", "-h", "-j", jobId, "-o", "%i"});
    } catch (const StudyError&) {
        return std::nullopt;
    }
    // A zero exit with empty output means squeue no longer lists the job.
    if (queue.exitStatus == 0) return !queue.output.empty();
    if (UnknownJob(queue)) return false;
    return std::nullopt;
}

bool JobQueued(const std::string& jobId) {
    // The wait follows every unanswered ask, the last one too, so a squeue that keeps failing
    // counts the job as not listed after about ten seconds.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (const std::optional<bool> queued = AskQueued(jobId)) return *queued;
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    return false;
}

void CancelJob(const std::string& jobId) {
    const CommandAnswer answer = RunSlurmCommand({"scancel", jobId});
    if (answer.exitStatus != 0 && !UnknownJob(answer)) {
        throw StudyError("Slurm did not cancel job " + jobId + ": " + answer.output);
    }
}

void CheckPartitionName(const std::string& partition) {
    // The cast to unsigned char keeps isalnum defined for bytes above 127. An empty name passes,
    // as all_of holds on an empty range.
    const bool allowed = std::all_of(partition.begin(), partition.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
    if (!allowed || partition.size() > 200) {
        throw StudyError("\"" + partition + "\" is not a Slurm partition name: letters, digits, '_', '-' and '.' only");
    }
}

}  // namespace torven::study
