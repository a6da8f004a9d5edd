#pragma once
// One member of a zip container (an .xlsx) as text, read by unzip; empty
// when the archive or the member is missing.
#include <cstdio>
#include <filesystem>
#include <string>

namespace torven::test {

inline std::string ZipMember(const std::filesystem::path& archive, const std::string& member) {
    const std::string command = "unzip -p '" + archive.string() + "' '" + member + "' 2>/dev/null";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

}  // namespace torven::test
