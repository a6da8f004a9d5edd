// torven-engine-host: calls the engine once in the current directory, which
// holds the run file, and answers on standard output (EngineHost.h). The
// desktop program runs each analysis through it.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "frontend/run/EngineHost.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: " << torven::run::kEngineHostName << " ENGINE-DIRECTORY\n"
                     "Calls the engine library in ENGINE-DIRECTORY once, in the current directory,\n"
                     "which holds the run file; started by the desktop program for each analysis.\n";
        return 2;
    }
    // Standard output carries only the answer: the engine's console text
    // goes to standard error.
    const int answerFd = ::dup(STDOUT_FILENO);
    std::FILE* answer = answerFd < 0 ? nullptr : ::fdopen(answerFd, "w");
    if (answer == nullptr || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror(torven::run::kEngineHostName);
        return 2;
    }
    torven::run::EngineCall call;
    try {
        call = torven::run::CallEngine(argv[1]);
    } catch (const std::exception& error) {
        call = {torven::run::RunStatus::EngineNotLoadable, error.what()};
    }
    std::cout.flush();
    std::fflush(nullptr);
    const std::string text = torven::run::EngineHostAnswer(call);
    const bool written = std::fwrite(text.data(), 1, text.size(), answer) == text.size();
    return std::fclose(answer) == 0 && written ? 0 : 2;
}
