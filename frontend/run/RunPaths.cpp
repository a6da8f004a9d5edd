/*
 * Derives the data file's absolute path and three output paths by swapping its extension. It
 * rejects a data file whose name the run would overwrite: either one of the fixed names written
 * beside it, or the same file as an output.
 */
#include "frontend/run/RunPaths.h"

#include <system_error>
#include <utility>

#include "contract/engine_contract.h"

namespace torven::run {

namespace {

namespace fs = std::filesystem;

// Files the run and the engine write into the data file's directory.
struct WrittenName {
    const char* name;
    const char* role;
};
constexpr WrittenName kWrittenNames[] = {
    {contract::kRunFileName, "run file"},
    {contract::kPressureFile, "earth-pressure scratch file"},
    {contract::kCurveFile, "p-y curve scratch file"},
    {contract::kDebugFile, "debug file"},
};

// Matches equal paths or two names of one file. When either file does not exist, equivalent
// reports an error and returns false, so the files count as different.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return a == b || fs::equivalent(a, b, error);
}

std::string Problem(const RunPaths& paths, const std::string& role) {
    return "Cannot run " + paths.data.string() + ": the analysis writes its " + role +
           " under that name. Give the data file another name.";
}

}  // namespace

RunPaths RunPathsFor(const std::filesystem::path& dataFile) {
    const auto data = std::filesystem::absolute(dataFile).lexically_normal();
    auto withExtension = [&data](const char* extension) {
        return std::filesystem::path(data).replace_extension(extension);
    };
    return {data, withExtension(contract::kReportExtension), withExtension(contract::kPlotExtension),
            withExtension(contract::kMonitorExtension)};
}

std::optional<std::string> ReservedNameProblem(const RunPaths& paths) {
    for (const WrittenName& written : kWrittenNames) {
        if (paths.data.filename() == written.name) return Problem(paths, written.role);
    }
    // A data file that already carries an output's extension maps onto that output, which this
    // second loop catches.
    const std::pair<const fs::path*, const char*> outputs[] = {
        {&paths.report, "report"}, {&paths.plot, "plot data file"}, {&paths.monitor, "iteration monitor file"}};
    for (const auto& [output, role] : outputs) {
        if (SameFile(paths.data, *output)) return Problem(paths, role);
    }
    return std::nullopt;
}

}  // namespace torven::run
