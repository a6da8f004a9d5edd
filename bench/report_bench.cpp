// The calculation report of the staged example as a user makes it: a whole
// torven-report process, once with the results up to date and once with
// the analysis it makes first when they are missing: its wall-clock time, and
// its CPU time (cpu_ms), which a busy machine does not stretch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process_cpu.h"

namespace {

namespace fs = std::filesystem;

void BM_StagedExampleReport(benchmark::State& state) {
    const bool analyse = state.range(0) != 0;
    const fs::path dir = fs::temp_directory_path() / ("torven-report-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path data = dir / "staged-anchored-wall.tv5d";
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / data.filename(), data, fs::copy_options::overwrite_existing);
    const std::vector<std::string> command = {(fs::path(TORVEN_BIN_DIR) / "torven-report").string(), data.string(),
                                              "--out", (dir / "report.pdf").string()};
    if (torven::bench::ProcessCpuSeconds(command, 1, true) < 0) state.SkipWithError("torven-report failed");
    double cpu = 0;
    for (auto _ : state) {
        if (analyse) {
            state.PauseTiming();
            fs::remove(dir / "staged-anchored-wall.tv5p");
            fs::remove(dir / "staged-anchored-wall.tv5o");
            state.ResumeTiming();
        }
        const double seconds = torven::bench::ProcessCpuSeconds(command, 1, true);
        if (seconds < 0) {
            state.SkipWithError("torven-report failed");
            break;
        }
        cpu += seconds;
    }
    state.counters["cpu_ms"] = 1e3 * cpu / double(state.iterations());
    state.SetLabel(analyse ? "analysed first" : "results up to date");
    fs::remove_all(dir);
}
BENCHMARK(BM_StagedExampleReport)->Arg(0)->Arg(1)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
