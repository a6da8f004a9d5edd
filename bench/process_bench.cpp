// A whole torven-run process on the laterally loaded pile example against
// torven-run --help, started in turn: the CPU time of each (user + system,
// from the kernel's accounting of the ended child) and their ratio, which
// shows what process start, loading the engine, the run directory and the
// summary cost beside the analysis itself.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "process_cpu.h"

namespace {

namespace fs = std::filesystem;

void BM_PileRunAgainstHelp(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("torven-process-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path data = dir / "laterally-loaded-pile-soft-clay.tv5d";
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / data.filename(), data, fs::copy_options::overwrite_existing);
    const std::string runner = (fs::path(TORVEN_BIN_DIR) / "torven-run").string();
    double runSeconds = 0.0, helpSeconds = 0.0;
    for (auto _ : state) {
        const double run = torven::bench::ProcessCpuSeconds({runner, data.string()});
        const double help = torven::bench::ProcessCpuSeconds({runner, "--help"});
        if (run < 0 || help < 0) {
            state.SkipWithError("torven-run failed");
            break;
        }
        runSeconds += run;
        helpSeconds += help;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["run_cpu_ms"] = 1e3 * runSeconds / n;
    state.counters["help_cpu_ms"] = 1e3 * helpSeconds / n;
    state.counters["x_help"] = helpSeconds > 0 ? runSeconds / helpSeconds : 0.0;
    fs::remove_all(dir);
}
BENCHMARK(BM_PileRunAgainstHelp)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
