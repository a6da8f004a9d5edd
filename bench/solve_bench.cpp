#include <time.h>

#include <benchmark/benchmark.h>

#include "engine/wall_model.h"

namespace torven {
namespace {

// A 30 m wall in 300 increments: stiffness over the whole wall, soil springs
// and a load below the excavation level, and one tieback-like held station.
WallModel typicalWall(int n) {
    WallModel wall;
    wall.reset(n, 30.0 / n);
    RangeDistributor dist(wall);
    RangeForm form{};
    RangeValues stiff;
    stiff.ei = 2.0e5;
    dist.add(0, n, 0, stiff, form);
    RangeValues soil;
    soil.s = 4.0e3;
    soil.q = 1.5;
    soil.p = -50.0;
    RangeDistributor loads(wall);
    loads.add(n / 3, n, 0, soil, form);
    wall.addRestraint(1, n / 10, 0.0, 0.0);
    wall.Qw = wall.Q;
    wall.Sw = wall.S;
    return wall;
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

template <class Solve>
double secondsFor(int repetitions, Solve solve) {
    const double start = threadSeconds();
    for (int i = 0; i < repetitions; ++i) solve();
    return threadSeconds() - start;
}

// The solve as the engine calls it; counter x_double is its CPU time over
// that of a plain double-precision elimination of the same system, the two
// timed in turn in the same run.
void BM_Solve(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    WallModel wall = typicalWall(n);
    auto refined = [&wall] {
        SolveCounts counts = wall.solve(1.0, 1e-6);
        benchmark::DoNotOptimize(counts);
        benchmark::DoNotOptimize(wall.W.data());
        benchmark::ClobberMemory();
    };
    auto plain = [&wall] {
        benchmark::DoNotOptimize(wall.eliminateInDoubleOnly());
        benchmark::ClobberMemory();
    };
    for (auto _ : state) refined();
    state.SetItemsProcessed(state.iterations() * (n + 1));

    const int repetitions = std::max(1, static_cast<int>(2e6 / n));
    double refinedSeconds = 0.0, plainSeconds = 0.0;
    for (int round = 0; round < 5; ++round) {
        refinedSeconds += secondsFor(repetitions, refined);
        plainSeconds += secondsFor(repetitions, plain);
    }
    state.counters["x_double"] = refinedSeconds / plainSeconds;
    state.counters["double_us"] = 1e6 * plainSeconds / (5.0 * repetitions);
}
BENCHMARK(BM_Solve)->Arg(300)->Arg(3000)->Arg(30000)->Arg(100000);

}  // namespace
}  // namespace torven
