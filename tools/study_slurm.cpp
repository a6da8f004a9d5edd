/*
 * Runs a study as a Slurm job array. SubmitStudy first makes sure the folder's previous job has
 * left the queue. It then writes a shell script whose array tasks each rerun this program on one
 * chunk of analyses, submits it with sbatch and records the job id in folder/slurm/job. WaitForJob
 * afterwards polls squeue every two seconds, showing how many analyses the chunk files report
 * complete. External programs are started with posix_spawnp and a pipe, with no shell in between.
 */
#include "tools/study_slurm.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "frontend/study/StudyError.h"
#include "frontend/study/StudyChunks.h"

extern char** environ;

namespace torven::cli {

namespace {

namespace fs = std::filesystem;
using study::StudyError;
using study::StudySession;

// Stays -1 when the program does not exit normally, for example when a signal ends it.
struct ProgramResult {
    int exitStatus = -1;
    std::string output;   // standard output and error
};

// The program found on PATH, with its output; no shell between.
ProgramResult RunProgram(const std::vector<std::string>& args) {
    // O_CLOEXEC keeps both ends out of the child except for the dup2 copies on its stdout and
    // stderr, so the read loop below reaches end of file once those are closed.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw StudyError(std::string("cannot start ") + args[0] + ": " + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<char*> argv;
    // posix_spawnp takes non-const char*; the strings live in args for the whole call.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    ProgramResult result;
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        // posix_spawnp returns the error number rather than setting errno; ENOENT means the
        // program is not on PATH.
        if (spawned == ENOENT) {
            throw StudyError(args[0] + " is not found: Slurm is not installed here, or not on PATH");
        }
        throw StudyError("cannot start " + args[0] + ": " + std::strerror(spawned));
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        // An interrupted read is retried. End of file or any other error stops the loop, keeping
        // what was read so far.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // waitpid is retried when interrupted, so the child is reaped before its status is read.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Wraps the text in single quotes and writes each ' as '\'' (close, escaped quote, reopen). For
// example it's becomes 'it'\''s', which the shell reads as one word.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Only trailing newlines, carriage returns and spaces are removed.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

fs::path WriteJobScript(const StudySession& session, const SlurmRequest& request) {
    const fs::path slurm = request.folder / "slurm";
    fs::create_directories(slurm);
    // The array has one task per chunk, numbered 0 to chunks - 1. Each task passes its number on
    // through SLURM_ARRAY_TASK_ID, together with the same chunk size.
    const std::size_t chunks = study::ChunkFiles(request.folder, session.Plan().RunCount(), request.chunkSize).Count();
    std::string script = "#!/bin/sh\n";
    script += "#SBATCH --job-name=torven-study\n";
    script += "#SBATCH --array=0-" + std::to_string(chunks - 1) + "\n";
    script += "#SBATCH --ntasks=1\n";
    // Slurm replaces %a with the array task index, so each task gets its own log.
    script += "#SBATCH --output=" + (slurm / "task-%a.log").string() + "\n";
    if (!request.partition.empty()) script += "#SBATCH --partition=" + request.partition + "\n";
    script += "# Each task runs one chunk of analyses; a chunk already complete returns at once.\n";
    // The tasks exec this same executable, found through the Linux /proc/self/exe link, with
    // quoted absolute paths so the nodes can reach them.
    script += "exec " + ShellQuoted(fs::read_symlink("/proc/self/exe").string()) + " --run-chunk " +
              ShellQuoted(request.studyFile.string()) + " " + ShellQuoted(request.folder.string()) +
              " \"$SLURM_ARRAY_TASK_ID\" " + std::to_string(request.chunkSize) + "\n";
    const fs::path file = slurm / "job.sh";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << script;
    out.close();
    if (!out) throw StudyError("cannot write " + file.string());
    // Adds owner read, write and execute and leaves the other permission bits as they are.
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    return file;
}

// Whether squeue lists the job; a squeue that fails several times in a row
// counts as not listing it.
bool Queued(const std::string& jobId) {
    // Up to five tries, two seconds apart. An exit of 0 with empty output means squeue does not
    // list the job.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const ProgramResult queue = RunProgram({"squeue", "-h", "-j", jobId, "-o", "%i"});
        if (queue.exitStatus == 0) return !Trimmed(queue.output).empty();
        // An ended job is unknown to squeue: no need to ask again.
        if (queue.output.find("Invalid job id") != std::string::npos) return false;
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    return false;
}

}  // namespace

std::string SubmitStudy(const StudySession& session, const SlurmRequest& request) {
    const fs::path jobFile = request.folder / "slurm" / "job";
    std::ifstream lastJob(jobFile);
    std::string last;
    // A missing or empty job file means there is no earlier job to wait for.
    if (std::getline(lastJob, last) && !last.empty() && Queued(last)) {
        throw StudyError("Slurm job " + last + " of this study is still queued or running; wait for it, then run "
                         "torven-study --collect " + request.folder.string());
    }
    const fs::path script = WriteJobScript(session, request);
    const ProgramResult submitted = RunProgram({"sbatch", "--parsable", script.string()});
    const std::string answer = Trimmed(submitted.output);
    if (submitted.exitStatus != 0 || answer.empty()) {
        throw StudyError("Slurm refused the study (sbatch " + script.string() + "): " + answer);
    }
    // "--parsable" answers "id" or "id;cluster" on its last line.
    const std::string line = answer.substr(answer.rfind('\n') == std::string::npos ? 0 : answer.rfind('\n') + 1);
    const std::string job = line.substr(0, line.find(';'));
    // Replaces the previous job's id, which the next SubmitStudy checks.
    std::ofstream(jobFile) << job << "\n";
    return job;
}

void WaitForJob(const std::string& jobId, const StudySession& session, const SlurmRequest& request, bool showProgress,
                std::ostream& progress, const std::atomic<bool>* stop) {
    const std::size_t total = session.Plan().RunCount();
    const study::ChunkFiles chunks(request.folder, total, request.chunkSize);
    for (;;) {
        const bool queued = Queued(jobId);
        if (showProgress) {
            // The "\r" rewrites the same terminal line on each poll, and the trailing spaces blank
            // out what is left of a longer earlier line.
            progress << "\r" << chunks.CompleteAnalyses() << "/" << total
                     << " analyses (job " << jobId << ")   " << std::flush;
        }
        // The count is printed once more after the job leaves the queue, so the last figure shown
        // is the final one. stop is only looked at between polls, so honouring it can take a sleep
        // plus a squeue call with its retries.
        if (!queued || (stop && *stop)) break;
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    if (showProgress) progress << "\n";
}

}  // namespace torven::cli
