/*
 * Chooses the names a run file gives the engine: the data path itself when one run-file line can
 * hold it, otherwise a link made in scratch, and output names taken from the data file's own name.
 */
#include "frontend/run/EngineFileNames.h"

#include <algorithm>
#include <string>

#include "contract/engine_contract.h"

namespace torven::run {

namespace {

// The engine reads at most this many characters of a path line.
constexpr std::size_t kEnginePathLimit = 255;

const std::string kPlainDataName = std::string("input") + contract::kDataExtension;

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

}  // namespace

bool FitsRunFileLine(std::string_view text) {
    // Empty text fits; 256 characters, a tab or a trailing blank each make it fail.
    return text.size() <= kEnginePathLimit && std::none_of(text.begin(), text.end(), IsControl) &&
           (text.empty() || (text.back() != ' '));
}

RunPaths EngineFileNames(const RunPaths& paths, const std::filesystem::path& scratch) {
    const std::string dataName = paths.data.filename().string();
    // A file name that cannot go on a line itself, for example one holding a newline, is replaced
    // by the fixed input name for the link and the outputs.
    const std::filesystem::path name = FitsRunFileLine(dataName) ? dataName : kPlainDataName;
    RunPaths names;
    if (FitsRunFileLine(paths.data.string())) {
        names.data = paths.data;
    } else {
        std::filesystem::create_symlink(paths.data, scratch / name);
        names.data = name;
    }
    // Outputs always use the short name, even when the data goes in by its full path: for data
    // /work/pile.x the report is pile with the report extension.
    names.report = std::filesystem::path(name).replace_extension(contract::kReportExtension);
    names.plot = std::filesystem::path(name).replace_extension(contract::kPlotExtension);
    names.monitor = std::filesystem::path(name).replace_extension(contract::kMonitorExtension);
    return names;
}

}  // namespace torven::run
