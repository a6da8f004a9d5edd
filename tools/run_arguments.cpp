/*
 * Turns a run's command line into options and file names in one pass, left to right. A -j count is
 * checked by JobCount, and TakeFileArgument serves commands that accept a single file.
 */
#include "tools/run_arguments.h"

#include <charconv>
#include <thread>

namespace torven::cli {

namespace {

// Reasonable upper bound: every analysis is a process of its own.
constexpr int kMaxJobs = 256;

// Accepts only a decimal string from 0 to kMaxJobs with nothing after the digits, so "8x", "-1",
// "" and "300" give nothing. 0 becomes the processor count, or 1 when hardware_concurrency reports
// 0.
std::optional<int> JobCount(const std::string& text) {
    int count = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count < 0 ||
        count > kMaxJobs) {
        return std::nullopt;
    }
    if (count == 0) count = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return count;
}

}  // namespace

std::optional<RunArguments> ParseRunArguments(const std::vector<std::string>& args, std::string& error) {
    RunArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument count as file names, as does every argument after "--".
        if (optionsEnded || arg.empty() || arg.front() != '-' || arg == "-") {
            parsed.files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--verbose") {
            parsed.options.verbose = true;
        } else if (arg == "--keep-scratch") {
            parsed.options.run.keepScratch = true;
        } else if (arg.starts_with("-j")) {
            std::string count = arg.substr(2);
            // A bare "-j" takes the next argument as its count, so "-j 4" and "-j4" both give 4. A
            // "-j" at the end of the line leaves count empty, and JobCount refuses it.
            if (count.empty() && i + 1 < args.size()) count = args[++i];
            const auto jobs = JobCount(count);
            if (!jobs) {
                error = "-j needs a number of analyses at once from 0 to " + std::to_string(kMaxJobs) +
                        " (0: one per processor)";
                return std::nullopt;
            }
            parsed.options.jobs = *jobs;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    if (parsed.files.empty()) {
        error = "no data file given";
        return std::nullopt;
    }
    return parsed;
}

bool TakeFileArgument(const std::string& arg, std::filesystem::path& file, std::string& problem,
                      const std::string& secondFile) {
    // Only names that begin with "--" are refused here. Once file is set, any later argument sets
    // the secondFile problem. The result is true only while problem is empty, so a problem left
    // from an earlier call also gives false.
    if (arg.starts_with("--")) problem = "unknown option " + arg;
    else if (!file.empty()) problem = secondFile;
    else file = arg;
    return problem.empty();
}

}  // namespace torven::cli
