// The calculation report of the staged example as a user makes it: a whole
// torven-report process, once with the results up to date and once with
// the analysis it makes first when they are missing: its wall-clock time, and
// its CPU time (cpu_ms), which a busy machine does not stretch.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The process's CPU seconds (user + system); negative when it could not be
// started or did not exit with 0 or 1.
double Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (started != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1.0;
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_StagedExampleReport(benchmark::State& state) {
    const bool analyse = state.range(0) != 0;
    const fs::path dir = fs::temp_directory_path() / ("torven-report-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path data = dir / "staged-anchored-wall.tv5d";
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / data.filename(), data, fs::copy_options::overwrite_existing);
    const std::vector<std::string> command = {(fs::path(TORVEN_BIN_DIR) / "torven-report").string(), data.string(),
                                              "--out", (dir / "report.pdf").string()};
    if (Run(command) < 0) state.SkipWithError("torven-report failed");
    double cpu = 0;
    for (auto _ : state) {
        if (analyse) {
            state.PauseTiming();
            fs::remove(dir / "staged-anchored-wall.tv5p");
            fs::remove(dir / "staged-anchored-wall.tv5o");
            state.ResumeTiming();
        }
        const double seconds = Run(command);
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
