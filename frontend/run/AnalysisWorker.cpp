#include "frontend/run/AnalysisWorker.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>

namespace torven::run {

namespace {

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

// Empties an in-memory file and starts writing it again from its beginning.
void Rewind(int fd) {
    while (::ftruncate(fd, 0) < 0 && errno == EINTR) {
    }
    ::lseek(fd, 0, SEEK_SET);
}

// One fixed-size message per packet, so neither side reads half of one.
template <typename Value>
bool SendValue(int channel, Value value) {
    for (;;) {
        const ssize_t put = ::send(channel, &value, sizeof value, MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR) continue;
        return put == static_cast<ssize_t>(sizeof value);
    }
}

template <typename Value>
std::optional<Value> ReceiveValue(int channel) {
    Value value{};
    for (;;) {
        const ssize_t got = ::recv(channel, &value, sizeof value, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got != static_cast<ssize_t>(sizeof value)) return std::nullopt;
        return value;
    }
}

[[noreturn]] void RunWorker(int channel, int textFd, int consoleFd, const WorkerTask& task) {
    ::dup2(consoleFd, STDOUT_FILENO);
    ::dup2(consoleFd, STDERR_FILENO);
    // Unbuffered, so the engine's lines keep the order it wrote them in.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    LoadedEngine engine(task.engineDirectory);
    while (const auto item = ReceiveValue<std::uint64_t>(channel)) {
        Rewind(consoleFd);
        int status = 0;
        const std::string text = task.run(static_cast<std::size_t>(*item), engine, status);
        std::cout.flush();
        std::fflush(nullptr);
        Rewind(textFd);
        WriteAll(textFd, text);
        if (!SendValue<std::int32_t>(channel, status)) break;
    }
    ::_exit(0);
}

}  // namespace

AnalysisWorker::~AnalysisWorker() {
    CloseEnds();
    if (pid_ > 0) Reap();
}

std::optional<std::string> AnalysisWorker::Start(const WorkerTask& task, const std::vector<const AnalysisWorker*>& others) {
    CloseEnds();
    int ends[2] = {-1, -1};
    textFd_ = ::memfd_create("torven-worker-text", MFD_CLOEXEC);
    consoleFd_ = ::memfd_create("torven-worker-console", MFD_CLOEXEC);
    const bool made = textFd_ >= 0 && consoleFd_ >= 0 &&
                      ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) == 0;
    const pid_t pid = made ? ::fork() : -1;
    if (pid == 0) {
        ::close(ends[0]);
        for (const AnalysisWorker* other : others) {
            ::close(other->channel_);
            ::close(other->textFd_);
            ::close(other->consoleFd_);
        }
        RunWorker(ends[1], textFd_, consoleFd_, task);
    }
    const std::string reason = pid < 0 ? std::strerror(errno) : "";
    if (ends[1] >= 0) ::close(ends[1]);
    channel_ = ends[0];
    if (pid < 0) {
        CloseEnds();
        return reason;
    }
    pid_ = pid;
    return std::nullopt;
}

bool AnalysisWorker::Give(std::size_t item) { return SendValue<std::uint64_t>(channel_, item); }

std::optional<int> AnalysisWorker::Answer() { return ReceiveValue<std::int32_t>(channel_); }

int AnalysisWorker::Reap() {
    Close(channel_);
    int status = 0;
    pid_t ended;
    do {
        ended = ::waitpid(pid_, &status, 0);
    } while (ended < 0 && errno == EINTR);
    pid_ = -1;
    return status;
}

std::string AnalysisWorker::Text() const { return ReadAll(textFd_); }

std::string AnalysisWorker::Console() const { return ReadAll(consoleFd_); }

void AnalysisWorker::CloseEnds() {
    Close(channel_);
    Close(textFd_);
    Close(consoleFd_);
}

}  // namespace torven::run
