// 100 analyses through the command-line runner, with one worker process
// against two. The wall clock is what a user waits.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Files per torven-run command, and the count behind the analyses/s rate.
constexpr int kAnalyses = 100;

void BM_HundredAnalyses(benchmark::State& state) {
    // The process id keeps benchmark processes running at once in separate folders.
    const fs::path dir = fs::temp_directory_path() / ("torven-batch-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The benchmark argument, 1 or 2, is the worker count; the single quotes keep each path one
    // shell word.
    std::string command = "'" + (fs::path(TORVEN_BIN_DIR) / "torven-run").string() + "' -j " +
                          std::to_string(state.range(0));
    // Different examples side by side, several in each directory.
    const char* const examples[] = {"anchored-wall.tv5d", "cantilever-sand-over-clay.tv5d",
                                    "anchored-wall-soft-clay.tv5d", "soldier-pile-weak-rock.tv5d"};
    for (int i = 0; i < kAnalyses; ++i) {
        // i % 10 puts ten copies in each of ten folders and i % 4 cycles the examples, so i = 13
        // gives folder 3, "13-cantilever-sand-over-clay.tv5d"; the index prefix matters because i
        // = 3 and i = 23 copy the same example into that folder.
        const fs::path sub = dir / std::to_string(i % 10);
        fs::create_directories(sub);
        const fs::path copy = sub / (std::to_string(i) + "-" + examples[i % 4]);
        fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / examples[i % 4], copy,
                      fs::copy_options::overwrite_existing);
        command += " '" + copy.string() + "'";
    }
    command += " >/dev/null";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("an analysis failed");
    }
    // With UseRealTime set, kIsRate divides by wall-clock seconds, so three iterations give 300
    // analyses over their total time.
    state.counters["analyses/s"] =
        benchmark::Counter(static_cast<double>(kAnalyses) * state.iterations(), benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}
BENCHMARK(BM_HundredAnalyses)->Arg(1)->Arg(2)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
