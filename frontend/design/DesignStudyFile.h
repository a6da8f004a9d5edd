#pragma once
// A study file whose "method" is "design-length": the data file, the factor,
// the limits, a section table and a range, as the command line gives them.
//   {"project": "wall.tv5d", "method": "design-length", "factor": 1.5,
//    "max_deflection": 1, "moment_capacity": 900, "shear_capacity": 60,
//    "tieback_capacity": 40000, "sections": "sections.csv", "range": [20, 40]}
// Paths are taken from the study file's folder.
#include <filesystem>
#include <optional>
#include <string_view>

#include "frontend/design/DesignCriteria.h"

namespace torven::design {

inline constexpr std::string_view kDesignMethod = "design-length";

struct DesignStudy {
    std::filesystem::path project;
    DesignCriteria criteria;
    std::optional<std::filesystem::path> sections;
};

// None when the text is not a design study (another method, or text the
// study reader will refuse with its own message). Throws DesignError
// "FILE: KEY: why" for a design study it cannot take.
std::optional<DesignStudy> ParseDesignStudy(std::string_view text, const std::filesystem::path& file);
std::optional<DesignStudy> ReadDesignStudy(const std::filesystem::path& file);

}  // namespace torven::design
