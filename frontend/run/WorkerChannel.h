#pragma once
// What a worker program and the process that started it share: the
// descriptors the worker is given, and the messages over its channel. The
// parent writes an item's request to an in-memory file and sends the item's
// number; the worker writes its answer's text to another and sends the
// status. One fixed-size message per packet, so neither side reads half of one.
#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

namespace torven::run {

inline constexpr const char* kAnalysisWorkerName = "torven-analysis-worker";

// The worker's descriptors; its standard output and error are the engine's
// console text of the item under way.
inline constexpr int kWorkerChannelFd = 3;
inline constexpr int kWorkerRequestFd = 4;
inline constexpr int kWorkerAnswerFd = 5;

// The whole of an in-memory file, or of any file read from its start.
std::string ReadWholeFile(int fd);
// Empties an in-memory file and writes text from its beginning; false when
// it cannot be written.
bool RewriteFile(int fd, std::string_view text);
// Empties an in-memory file for what comes next.
void EmptyFile(int fd);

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

}  // namespace torven::run
