#include "tools/quiet_analysis.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>

namespace torven::cli {

namespace {

// Standard output and error go to an anonymous in-memory file while this
// lives; without one (no memfd) they stay as they are.
class ConsoleCapture {
public:
    ConsoleCapture() : file_(::memfd_create("torven-console", MFD_CLOEXEC)) {
        if (file_ < 0) return;
        Flush();
        savedOut_ = ::dup(STDOUT_FILENO);
        savedErr_ = ::dup(STDERR_FILENO);
        ::dup2(file_, STDOUT_FILENO);
        ::dup2(file_, STDERR_FILENO);
    }
    ~ConsoleCapture() {
        Restore();
        if (file_ >= 0) ::close(file_);
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // The streams back as they were, and what was written meanwhile.
    std::string Release() {
        Restore();
        std::string text;
        char buffer[4096];
        for (off_t offset = 0;;) {
            const ssize_t got = file_ >= 0 ? ::pread(file_, buffer, sizeof buffer, offset) : 0;
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
            offset += got;
        }
        return text;
    }

private:
    static void Flush() {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
    }
    void Restore() {
        if (savedOut_ < 0) return;
        Flush();
        ::dup2(savedOut_, STDOUT_FILENO);
        ::dup2(savedErr_, STDERR_FILENO);
        ::close(savedOut_);
        ::close(savedErr_);
        savedOut_ = savedErr_ = -1;
    }

    int file_;
    int savedOut_ = -1;
    int savedErr_ = -1;
};

}  // namespace

FileOutcome AnalyseFileQuietly(const std::filesystem::path& dataFile, const std::filesystem::path& engineDirectory,
                               std::ostream& err) {
    ConsoleCapture console;
    const FileOutcome outcome = AnalyseFile(dataFile, engineDirectory);
    const std::string text = console.Release();
    if (outcome.exitStatus == kExitEngineProblem) err << text;
    return outcome;
}

}  // namespace torven::cli
