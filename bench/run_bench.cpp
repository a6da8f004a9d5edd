// A whole engine call on a 150 ft wall with 60 user p-y curves, on meshes of
// 300, 3000 and 30000 increments: the cost grows linearly with N. Called as
// the runner calls it: the run file as text, the scratch files in memory and
// the outputs new files (the runner's scratch directory is always fresh), so
// that the figure is the engine's and not the file system's truncating of
// the last iteration's outputs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine_run.h"

namespace torven {
namespace {

std::string wallWithCurves(int n, int curves) {
    const double length = 1800.0;
    const double h = length / n;
    std::ostringstream s;
    s << "Benchmark wall\r\n1 1\t1\t0\t1\t1 " << curves << " 1 0 0\r\n";
    s << n << " " << h << "\t100\t1E-6\t360\t12\r\n";
    s << "1\t0\t0\t0\r\n0\t" << n << "\t1\t5.34E9\r\n0\r\n0\r\n";
    s << "3\r\n0\t0\r\n360\t49.5\r\n" << n * h << "\t49.5\r\n";
    const int first = n / 5;
    const int step = (n - first) / (curves - 1);
    for (int c = 0; c < curves; ++c) {
        const int station = first + c * step;
        const double pu = 3.75 * (station * h - 360.0 + 6.0) * h / 6.0;
        s << station << "\t9\t1\t1\r\n";
        for (double y : {-3.0, -1.0, -0.3, -0.1, 0.0, 0.1, 0.3, 1.0, 3.0})
            s << y << "\t" << -pu * y / (std::fabs(y) + 0.2) << "\r\n";
    }
    s << "0\r\n";
    return s.str();
}

void BM_WholeRun(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("torven-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    std::ofstream("wall.tv5d", std::ios::binary) << wallWithCurves(static_cast<int>(state.range(0)), 60);
    const std::string runFile = "2015.5.14\nx\ny\n0\nwall.tv5d\nwall.tv5o\nwall.tv5p\nwall.tv5r\n";
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* output : {"wall.tv5o", "wall.tv5p", "wall.tv5r"}) std::filesystem::remove(output);
        state.ResumeTiming();
        EngineRun run(EngineRun::RunFileText{runFile});
        run.scratch = ScratchStorage::InMemory();
        benchmark::DoNotOptimize(run.run());
    }
    state.SetComplexityN(state.range(0));
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeRun)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
}  // namespace torven
