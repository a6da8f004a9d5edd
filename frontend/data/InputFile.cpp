#include "frontend/data/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace torven::data {

namespace fs = std::filesystem;

namespace {

std::string TooLarge() {
    return "it is larger than " + std::string(kMaxInputFileSize) + ", more than any project's file";
}

struct Refusal {
    std::string action;
    std::string reason;
};

Refusal RefusalOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return {"open", std::strerror(EISDIR)};
    if (!S_ISREG(info.st_mode)) return {"read", "it is not a regular file (a pipe, device or socket)"};
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxInputFileBytes) return {"read", TooLarge()};
    return {};
}

// An input checked before it is opened, so no device is ever opened, and
// again on what was opened, so the file read is the file checked; opened
// without waiting, as a pipe put in its place would block until a writer came.
class CheckedInput {
public:
    explicit CheckedInput(const fs::path& file) {
        struct stat info {};
        if (::stat(file.c_str(), &info) != 0) {
            refusal = {"open", std::strerror(errno)};
            return;
        }
        if (refusal = RefusalOf(info); !refusal.reason.empty()) return;
        fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            refusal = {"open", std::strerror(errno)};
        } else if (::fstat(fd, &info) != 0) {
            refusal = {"read", std::strerror(errno)};
        } else if (refusal = RefusalOf(info); refusal.reason.empty()) {
            size = static_cast<std::size_t>(info.st_size);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        }
    }
    ~CheckedInput() {
        if (fd >= 0) ::close(fd);
    }
    CheckedInput(const CheckedInput&) = delete;
    CheckedInput& operator=(const CheckedInput&) = delete;

    int fd = -1;
    std::size_t size = 0;
    Refusal refusal;
};

}  // namespace

InputText ReadInputFile(const fs::path& file) {
    const CheckedInput input(file);
    if (!input.refusal.reason.empty()) return {{}, input.refusal.action, input.refusal.reason};
    InputText result;
    result.text.reserve(input.size);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(input.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {{}, "read", std::strerror(errno)};
        if (got == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (result.text.size() + static_cast<std::size_t>(got) > kMaxInputFileBytes) return {{}, "read", TooLarge()};
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    return result;
}

std::string InputFileProblem(const fs::path& file) { return CheckedInput(file).refusal.reason; }

}  // namespace torven::data
