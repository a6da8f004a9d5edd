// A seeded Monte Carlo study of the anchored-wall example through
// torven-study with two workers, as a user runs it: 10 000 analyses should
// take at most a minute on a two-core machine, with the parent's memory flat
// in the number of analyses (rows are streamed to disk).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_MonteCarloStudy(benchmark::State& state) {
    const auto runs = state.range(0);
    const fs::path dir = fs::temp_directory_path() / ("torven-study-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples/anchored-wall.tv5d", dir / "anchored-wall.tv5d",
                  fs::copy_options::overwrite_existing);
    std::ofstream(dir / "mc.json")
        << R"({"project": "anchored-wall.tv5d", "method": "monte-carlo", "runs": )" << runs
        << R"(, "seed": 7, "parameters": [
             {"name": "tieback[1].prestress", "distribution": "normal", "mean": 20000, "cov": 0.1},
             {"name": "stiffness[1].flexural_stiffness_ei", "distribution": "lognormal", "mean": 5.34e9, "cov": 0.1}],
           "limits": {"max_deflection": 0.18}})";
    const std::string command = "'" + (fs::path(TORVEN_BIN_DIR) / "torven-study").string() + "' '" +
                                (dir / "mc.json").string() + "' -j 2 --force >/dev/null 2>&1";
    for (auto _ : state) {
        // A fresh results folder each time: a finished one would be resumed with nothing to run.
        state.PauseTiming();
        fs::remove_all(dir / "mc");
        state.ResumeTiming();
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the study failed");
    }
    rusage children{};
    ::getrusage(RUSAGE_CHILDREN, &children);
    state.counters["analyses/s"] =
        benchmark::Counter(static_cast<double>(runs) * state.iterations(), benchmark::Counter::kIsRate);
    // The study's processor time, which the machine's other load does not stretch.
    state.counters["cpu_s"] = static_cast<double>(children.ru_utime.tv_sec + children.ru_stime.tv_sec) +
                              static_cast<double>(children.ru_utime.tv_usec + children.ru_stime.tv_usec) / 1e6;
    // The largest of the study's processes (the parent or a worker).
    state.counters["max_rss_MB"] = static_cast<double>(children.ru_maxrss) / 1024;
    fs::remove_all(dir);
}
BENCHMARK(BM_MonteCarloStudy)->Arg(1000)->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
