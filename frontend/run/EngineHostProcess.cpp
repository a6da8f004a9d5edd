/*
 * Runs the engine host once as a child process and collects its answer and console text in two
 * in-memory files. The spawn itself maps the host's standard output and error onto those files and
 * sets its working directory to scratch, so this process never changes directory. After the wait,
 * EngineCallFromHost parses the answer; the console text is added only when the host ended
 * abnormally.
 */
#include "frontend/run/EngineHostProcess.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "frontend/run/EngineHost.h"
#include "frontend/run/SpawnActions.h"

extern char** environ;

namespace torven::run {

namespace {

// An anonymous in-memory file for one of the host's output streams; an
// in-memory file cannot fill up and stall the host as a pipe could.
class OutputFile {
public:
    OutputFile() : fd_(::memfd_create("torven-engine-host", MFD_CLOEXEC)) {}
    ~OutputFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int fd() const { return fd_; }
    // pread reads from offset 0 without using the file's shared offset, which the host's writes
    // have moved to the end.
    std::string Text() const {
        std::string text;
        char buffer[4096];
        for (off_t offset = 0;;) {
            const ssize_t got = ::pread(fd_, buffer, sizeof buffer, offset);
            // Interrupted reads are retried; end of file or an error ends the text with what was
            // read so far.
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return text;
            text.append(buffer, static_cast<std::size_t>(got));
            offset += got;
        }
    }

private:
    int fd_;
};

}  // namespace

EngineCall CallEngineInHostProcess(const std::filesystem::path& scratch, const std::filesystem::path& hostProgram,
                                   const std::filesystem::path& engineDirectory) {
    const std::string engine = std::filesystem::absolute(engineDirectory).string();
    const std::string host = std::filesystem::absolute(hostProgram).string();
    EngineHostEnd end;
    // Both files close on exec, so hosts that other threads spawn meanwhile do not inherit them;
    // the dup2 onto 1 and 2 gives this host copies that survive exec.
    const OutputFile answer, console;
    if (answer.fd() < 0 || console.fd() < 0) {
        end.started = false;
        end.startProblem = std::strerror(errno);
        return EngineCallFromHost(end);
    }
    SpawnActions actions;
    ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), answer.fd(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(actions.get(), console.fd(), STDERR_FILENO);
    ::posix_spawn_file_actions_addchdir_np(actions.get(), scratch.c_str());
    char* argv[] = {const_cast<char*>(host.c_str()), const_cast<char*>(engine.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, host.c_str(), actions.get(), nullptr, argv, environ);
    if (spawned != 0) {
        end.started = false;
        end.startProblem = host + ": " + std::strerror(spawned);
        return EngineCallFromHost(end);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    end.signalled = WIFSIGNALED(status);
    // For a killed host, exitCode holds the signal number, as EngineHostEnd expects.
    end.exitCode = end.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    end.answer = answer.Text();
    EngineCall call = EngineCallFromHost(end);
    // What the engine said before it ended tells why.
    if (call.status == RunStatus::EndedAbnormally) {
        const std::string said = console.Text();
        if (!said.empty()) call.message += "\nThe engine said:\n" + said;
    }
    return call;
}

}  // namespace torven::run
