/*
 * Sends standard output and error into an anonymous in-memory file while a ConsoleCapture lives,
 * keeping copies of the original descriptors to put back. Pending stream output is flushed first,
 * so it is not captured. Release or the destructor restores the descriptors, and only once,
 * because Restore closes the saved copies. Release then reads back what was written.
 */
#include "tools/console_capture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "frontend/run/WorkerChannel.h"

namespace torven::cli {

namespace {

void Flush() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

// Above the standard descriptors, and closed for any program started meanwhile.
int Saved(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 3); }

void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

ConsoleCapture::ConsoleCapture() {
    Flush();
    file_ = ::memfd_create("torven-console", MFD_CLOEXEC);
    savedOut_ = Saved(STDOUT_FILENO);
    savedErr_ = Saved(STDERR_FILENO);
    // Any failure leaves all three at -1 and the streams untouched, so Restore does nothing and
    // Release returns an empty string.
    if (file_ < 0 || savedOut_ < 0 || savedErr_ < 0) {
        Close(file_);
        Close(savedOut_);
        Close(savedErr_);
        return;
    }
    ::dup2(file_, STDOUT_FILENO);
    ::dup2(file_, STDERR_FILENO);
}

ConsoleCapture::~ConsoleCapture() {
    Restore();
    Close(file_);
}

int ConsoleCapture::Terminal() const { return savedOut_ >= 0 ? savedOut_ : STDOUT_FILENO; }

std::string ConsoleCapture::Release() {
    Restore();
    return file_ >= 0 ? run::ReadWholeFile(file_) : std::string();
}

void ConsoleCapture::Restore() {
    if (savedOut_ < 0) return;
    // Flushed before the swap, so buffered text lands in the file and not on the terminal.
    Flush();
    ::dup2(savedOut_, STDOUT_FILENO);
    ::dup2(savedErr_, STDERR_FILENO);
    Close(savedOut_);
    Close(savedErr_);
}

}  // namespace torven::cli
