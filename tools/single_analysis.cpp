#include "tools/single_analysis.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <vector>

#include "frontend/run/WorkerPool.h"
#include "tools/analysis_block.h"
#include "tools/console_capture.h"
#include "tools/run_outcome.h"
#include "tools/stop_on_interrupt.h"

namespace torven::cli {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// What the handler of a fatal signal writes, made before the engine is
// called: a handler may take no memory.
struct AbnormalEnd {
    std::string head;                                       // the block's first line
    std::string tails[std::size(kFatalSignals)];            // the rest, per signal
    int console = -1;
    int terminal = STDOUT_FILENO;
};

// A signal handler reaches its data only through a static.
const AbnormalEnd* armedEnd = nullptr;

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(put));
    }
}

void PutToTerminal(void* terminal, std::string_view piece) { WriteAll(*static_cast<int*>(terminal), piece); }

// The block an abnormal end of a worker gives, with the console text so
// far, written with system calls only; then the runner ends with status 3.
extern "C" void OnFatalSignal(int signal) {
    const AbnormalEnd& end = *armedEnd;
    int terminal = end.terminal;
    WriteAll(terminal, end.head);
    struct stat console {};
    if (end.console >= 0 && ::fstat(end.console, &console) == 0 && console.st_size > 0) {
        const auto size = static_cast<std::size_t>(console.st_size);
        void* text = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, end.console, 0);
        if (text != MAP_FAILED) PutMarkedConsoleText({static_cast<const char*>(text), size}, PutToTerminal, &terminal);
    }
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        if (kFatalSignals[i] == signal) WriteAll(terminal, end.tails[i]);
    }
    ::_exit(kExitEngineProblem);
}

// While it lives, a fatal signal ends the runner with the file's block.
class FatalSignalReport {
public:
    FatalSignalReport(const std::string& file, int console, int terminal) : stack_(std::max<std::size_t>(SIGSTKSZ, 1 << 16)) {
        end_.console = console;
        end_.terminal = terminal;
        for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
            // A process ended by signal s has the wait status s.
            const std::string block = AbnormalEndBlock(file, run::AbnormalEndText(kFatalSignals[i]));
            const std::size_t headEnd = block.find('\n') + 1;
            end_.head = block.substr(0, headEnd);   // the same for every signal
            end_.tails[i] = block.substr(headEnd);
        }
        armedEnd = &end_;
        // Its own stack, so that a stack overflow is reported too.
        stack_t alternate{};
        alternate.ss_sp = stack_.data();
        alternate.ss_size = stack_.size();
        ::sigaltstack(&alternate, &oldStack_);
        struct sigaction action {};
        action.sa_handler = OnFatalSignal;
        action.sa_flags = SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) ::sigaction(kFatalSignals[i], &action, &old_[i]);
    }
    ~FatalSignalReport() {
        for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) ::sigaction(kFatalSignals[i], &old_[i], nullptr);
        ::sigaltstack(&oldStack_, nullptr);
        armedEnd = nullptr;
    }
    FatalSignalReport(const FatalSignalReport&) = delete;
    FatalSignalReport& operator=(const FatalSignalReport&) = delete;

private:
    AbnormalEnd end_;
    std::vector<char> stack_;
    stack_t oldStack_{};
    struct sigaction old_[std::size(kFatalSignals)] {};
};

}  // namespace

int AnalyseInThisProcess(const std::string& file, const std::filesystem::path& engineDirectory,
                         const BatchOptions& options, std::ostream& out) {
    out.flush();
    StopOnInterrupt interrupts;
    int status = kExitEngineProblem;
    std::string block, console;
    {
        ConsoleCapture capture;
        // Unbuffered, so that the engine's lines keep their order and none
        // is lost in a buffer when it crashes.
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        const FatalSignalReport report(file, capture.File(), capture.Terminal());
        run::LoadedEngine engine(engineDirectory);
        block = AnalysisBlock(file, engine, options.run, status);
        engine.KeepToProcessEnd();
        console = capture.Release();
    }
    out << ShownBlock(block, console, options.verbose, status);
    out.flush();
    interrupts.EndIfInterrupted();
    return status;
}

}  // namespace torven::cli
