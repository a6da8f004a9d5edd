#pragma once
// The engine's report without the lines that name the run's place and time,
// so reports of the same data from different directories compare equal.
#include <filesystem>
#include <sstream>
#include <string>

#include "frontend/run/temp_dir.h"

namespace torven::data::test {

inline std::string ReportBody(const std::filesystem::path& report) {
    std::istringstream in(torven::test::ReadText(report));
    std::string body, line;
    while (std::getline(in, line)) {
        const bool placeOrTime =
            line.find("Path to file locations") != std::string::npos || line.find("Date:") != std::string::npos;
        if (!placeOrTime) body += line + "\n";
    }
    return body;
}

}  // namespace torven::data::test
