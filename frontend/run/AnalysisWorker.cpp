/*
 * Starts the worker program with posix_spawn and works with it through a socket pair and three
 * in-memory files, whose descriptors the child sees at fixed numbers. Give rewrites the request
 * file and sends the item number, Answer reads the item's status back, and Text and Console read
 * the shared files at any time. Reap closes the channel and waits for the process; the destructor
 * does the same for a worker still running.
 */
#include "frontend/run/AnalysisWorker.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "frontend/run/ProgramDirectory.h"
#include "frontend/run/SpawnActions.h"
#include "frontend/run/WorkerChannel.h"

#ifndef TORVEN_ENGINE_FROM_PROGRAMS
// The engine directory relative to the program directory, unless the build defines another.
#define TORVEN_ENGINE_FROM_PROGRAMS "../lib/torven"
#endif

extern char** environ;

namespace torven::run {

namespace {

namespace fs = std::filesystem;

// Sets fd to -1 after closing, so a second Close, as from CloseEnds after Reap, closes nothing.
void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Above the worker's own descriptors, so that placing them there in the
// worker moves no other; closed on exec, so no other worker inherits them.
constexpr int kFirstParentFd = 10;

// A negative fd passes through unchanged as a failure; on success only the copy at 10 or above
// stays open.
int Raised(int fd) {
    if (fd < 0) return fd;
    const int raised = ::fcntl(fd, F_DUPFD_CLOEXEC, kFirstParentFd);
    ::close(fd);
    return raised;
}

int InMemoryFile(const char* name) { return Raised(::memfd_create(name, MFD_CLOEXEC)); }

}  // namespace

fs::path AnalysisWorkerProgram(const fs::path& engineDirectory) {
    // The engine's own first: the Python module runs inside an interpreter
    // whose directory may hold another installation.
    const fs::path program = ProgramDirectory();
    return DirectoryHolding(fs::absolute(engineDirectory), {program, program / TORVEN_ENGINE_FROM_PROGRAMS},
                            kAnalysisWorkerName) /
           kAnalysisWorkerName;
}

AnalysisWorker::~AnalysisWorker() {
    CloseEnds();
    if (pid_ > 0) Reap();
}

// Descriptors from an earlier start are dropped first; errno is read before CloseEnds, whose
// closes could change it.
std::optional<std::string> AnalysisWorker::Start(const WorkerTask& task) {
    CloseEnds();
    requestFd_ = InMemoryFile("torven-worker-request");
    textFd_ = InMemoryFile("torven-worker-text");
    consoleFd_ = InMemoryFile("torven-worker-console");
    int ends[2] = {-1, -1};
    if (requestFd_ < 0 || textFd_ < 0 || consoleFd_ < 0 ||
        ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        const std::string reason = std::strerror(errno);
        CloseEnds();
        return reason;
    }
    channel_ = Raised(ends[0]);
    int workerEnd = Raised(ends[1]);
    const std::string program = AnalysisWorkerProgram(task.engineDirectory).string();
    const std::string engine = fs::absolute(task.engineDirectory).string();
    SpawnActions actions;
    ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), consoleFd_, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(actions.get(), consoleFd_, STDERR_FILENO);
    ::posix_spawn_file_actions_adddup2(actions.get(), workerEnd, kWorkerChannelFd);
    ::posix_spawn_file_actions_adddup2(actions.get(), requestFd_, kWorkerRequestFd);
    ::posix_spawn_file_actions_adddup2(actions.get(), textFd_, kWorkerAnswerFd);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(task.kind.c_str()),
                    const_cast<char*>(engine.c_str()), nullptr};
    pid_t pid = -1;
    // When a raise failed, errno still holds fcntl's error, and that is reported in place of a
    // spawn error.
    const int spawned = (channel_ < 0 || workerEnd < 0)
                            ? errno
                            : ::posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv, environ);
    // After this only the child holds the worker's end, so once the worker exits, no descriptor of
    // that end stays open in this process.
    Close(workerEnd);
    if (spawned != 0) {
        CloseEnds();
        return program + ": " + std::strerror(spawned);
    }
    pid_ = pid;
    return std::nullopt;
}

bool AnalysisWorker::Give(std::size_t item, const std::string& request) {
    // The request goes into the shared file before the item number is sent; && sends no number
    // when the request could not be written.
    return RewriteFile(requestFd_, request) && SendValue<std::uint64_t>(channel_, item);
}

std::optional<int> AnalysisWorker::Answer() { return ReceiveValue<std::int32_t>(channel_); }

int AnalysisWorker::Reap() {
    Close(channel_);
    int status = 0;
    pid_t ended;
    do {
        ended = ::waitpid(pid_, &status, 0);
    } while (ended < 0 && errno == EINTR);
    // Cleared so the destructor does not wait for the same process again.
    pid_ = -1;
    return status;
}

std::string AnalysisWorker::Text() const { return ReadWholeFile(textFd_); }

std::string AnalysisWorker::Console() const { return ReadWholeFile(consoleFd_); }

void AnalysisWorker::CloseEnds() {
    Close(channel_);
    Close(requestFd_);
    Close(textFd_);
    Close(consoleFd_);
}

}  // namespace torven::run
