#pragma once
// The engine's console text kept off the terminal: while a ConsoleCapture
// lives, the process's standard output and error go to an anonymous
// in-memory file, where the engine (in this process) writes them; without
// such a file they stay as they are.
#include <string>

namespace torven::cli {

class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // The in-memory file, or -1 when nothing is captured.
    int File() const { return file_; }
    // Where standard output went before, for text that must reach it now.
    int Terminal() const;

    // The streams back as they were, and what was written meanwhile.
    std::string Release();

private:
    void Restore();

    int file_ = -1;
    int savedOut_ = -1;
    int savedErr_ = -1;
};

}  // namespace torven::cli
