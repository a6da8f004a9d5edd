// A whole torven-run process on the laterally loaded pile example against
// torven-run --help, started in turn: the CPU time of each (user + system,
// from the kernel's accounting of the ended child) and their ratio, which
// shows what process start, loading the engine, the run directory and the
// summary cost beside the analysis itself.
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

// CPU seconds of one run of the command, output thrown away; negative when
// it could not be started or did not exit with 0.
double childCpuSeconds(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1.0;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_PileRunAgainstHelp(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("torven-process-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path data = dir / "laterally-loaded-pile-soft-clay.tv5d";
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / data.filename(), data, fs::copy_options::overwrite_existing);
    const std::string runner = (fs::path(TORVEN_BIN_DIR) / "torven-run").string();
    double runSeconds = 0.0, helpSeconds = 0.0;
    for (auto _ : state) {
        const double run = childCpuSeconds({runner, data.string()});
        const double help = childCpuSeconds({runner, "--help"});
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
