/*
 * Moves each run output from the scratch directory onto its final path, or clears that final path
 * when the engine did not write the output. The failure messages for all three outputs are joined
 * into one string.
 */
#include "frontend/run/OutputPlacement.h"

#include <system_error>

namespace torven::run {

namespace {

namespace fs = std::filesystem;

std::string PlaceOne(const fs::path& written, const fs::path& target) {
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(written, error))) {
        fs::rename(written, target, error);
        if (error) return "Cannot put " + target.string() + " in place: " + error.message() + "\n";
        return {};
    }
    // A directory at the final path is left in place rather than removed. Removing a path that
    // does not exist is not an error.
    if (fs::is_directory(fs::symlink_status(target, error))) return {};
    fs::remove(target, error);
    if (error) return "Cannot remove the older " + target.string() + ": " + error.message() + "\n";
    return {};
}

}  // namespace

std::string PlaceOutputs(const fs::path& scratch, const RunPaths& names, const RunPaths& final) {
    return PlaceOne(scratch / names.report, final.report) + PlaceOne(scratch / names.plot, final.plot) +
           PlaceOne(scratch / names.monitor, final.monitor);
}

}  // namespace torven::run
