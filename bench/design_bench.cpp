// A length design of the anchored-wall example over its default range through
// torven-study design with two workers, as a user runs it: at most 2 s on a
// two-core machine, the design chart's pictures included.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_LengthDesign(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("torven-design-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string command = "'" + (fs::path(TORVEN_BIN_DIR) / "torven-study").string() + "' design '" +
                                (fs::path(TORVEN_SOURCE_DIR) / "examples/anchored-wall.tv5d").string() +
                                "' -j 2 --out '" + (dir / "design").string() + "' >/dev/null 2>&1";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the design failed");
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LengthDesign)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
