// Stand-in engine for the run tests: it records what a real engine would
// see (its current directory and the run file) in the report it is told to
// write, and refuses the call, crashes, waits, hangs, talks on the console or writes
// a damaged plot data file when the data file's title asks it to.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Data files end their lines in CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int ITORVEN(int handshake) {
    if (handshake != 14) return 1;
    const auto runFile = Lines("names.dat");
    if (runFile.size() < 8) return 0;
    const auto data = Lines(runFile[4]);
    if (!data.empty() && data.front() == "refuse") return 7;
    if (!data.empty() && data.front() == "crash") std::abort();
    // Says something, a control character among it, then crashes.
    if (!data.empty() && data.front() == "talk-crash") {
        std::printf("READ SOIL DATA....\n");
        std::fprintf(stderr, "\x1b[31mGIVING UP");
        std::abort();
    }
    // Runs until the test puts a file "go" beside the data file, so that it
    // can act while the run is under way.
    if (!data.empty() && data.front() == "wait") {
        const auto go = std::filesystem::path(runFile[4]).parent_path() / "go";
        for (int i = 0; i < 6000 && !std::filesystem::exists(go); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Hangs half-way through its outputs, as an engine caught in a loop; it
    // gives up after two minutes so that a failing test leaves no process.
    if (!data.empty() && data.front() == "hang") {
        std::ofstream(runFile[5]) << "half a report\n" << std::flush;
        std::ofstream(runFile[6]) << "1 2\n" << std::flush;
        for (int i = 0; i < 1200; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Console text as the engine writes it while it works.
    if (!data.empty() && data.front() == "chatty") {
        std::printf("READ SOIL DATA....\n");
        std::fprintf(stderr, "WARNING FROM THE SOIL GENERATOR\n");
    }
    // A damaged plot data file, for the reader's failure after a run.
    if (!data.empty() && data.front() == "badplot") std::ofstream(runFile[6]) << "1 2 x\n";
    std::ofstream report(runFile[5]);
    report << "cwd=" << std::filesystem::current_path().string() << '\n';
    for (const auto& line : runFile) report << line << '\n';
    report << "     END OF ANALYSIS\n";
    return 0;
}

extern "C" __attribute__((visibility("default"), alias("ITORVEN"))) int _ITORVEN(int);
