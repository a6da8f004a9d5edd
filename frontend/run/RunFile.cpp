/*
 * Builds the eight-line run file the engine reads: fixed header lines, then the data, report, plot
 * and monitor paths. It is written under the contract's run-file name in the given directory.
 */
#include "frontend/run/RunFile.h"

#include <fstream>
#include <stdexcept>

#include "contract/engine_contract.h"
#include "contract/version.h"

namespace torven::run {

std::string RunFileText(const RunPaths& paths) {
    // Lines 2 to 4 are read and ignored by the engine; line 4 must be an integer.
    std::string text;
    for (const std::string& line : {std::string(contract::kVersion), std::string("Torven2015"),
                                    std::string("Flexible Retaining Walls"), std::string("0"),
                                    paths.data.string(), paths.report.string(), paths.plot.string(),
                                    paths.monitor.string()}) {
        text += line;
        text += '\n';
    }
    return text;
}

std::filesystem::path WriteRunFile(const std::filesystem::path& directory, const RunPaths& paths) {
    return WriteRunFile(directory, RunFileText(paths));
}

std::filesystem::path WriteRunFile(const std::filesystem::path& directory, const std::string& text) {
    const auto file = directory / contract::kRunFileName;
    // Truncation drops any longer earlier run file, and binary mode keeps each line ending a bare
    // newline.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the check flushes the text, so a write that fails only on flush still throws.
    out.close();
    if (!out) throw std::runtime_error("Cannot write the run file " + file.string());
    return file;
}

}  // namespace torven::run
