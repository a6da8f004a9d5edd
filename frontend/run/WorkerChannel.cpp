/*
 * Whole-file reads and rewrites on a descriptor. Each one retries a call that a signal interrupts
 * (EINTR).
 */
#include "frontend/run/WorkerChannel.h"

#include <unistd.h>

namespace torven::run {

std::string ReadWholeFile(int fd) {
    std::string text;
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        // pread reads at an explicit offset and leaves the descriptor's position alone, so a file
        // just written through the same descriptor still reads from its start.
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
    return text;
}

void EmptyFile(int fd) {
    // Truncation does not move the write position, so the rewind is needed; without it the next
    // write would land past the end and leave a gap.
    while (::ftruncate(fd, 0) < 0 && errno == EINTR) {
    }
    ::lseek(fd, 0, SEEK_SET);
}

bool RewriteFile(int fd, std::string_view text) {
    EmptyFile(fd);
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        // A write that puts zero bytes also counts as failure, so the loop cannot spin.
        if (put <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

}  // namespace torven::run
