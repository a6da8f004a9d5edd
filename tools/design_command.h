#pragma once
// torven-study design: the shortest wall that meets the criteria, the section
// that carries it, and the design chart, into a results folder.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/design/LengthDesign.h"

namespace torven::cli {

// Draws the design chart into the folder; false, with the reason on err,
// when a picture cannot be written.
using DesignChartWriter =
    std::function<bool(const design::DesignResult&, const std::filesystem::path& folder, std::ostream& err)>;

// Exit status: 0 a length meets every criterion, 1 none does in the range,
// 2 bad input or a folder that cannot be used (nothing is run then).
// args follow "design": FILE.tv5d and the options.
int RunDesignCommand(const std::vector<std::string>& args, const std::filesystem::path& engineDirectory,
                     std::ostream& out, std::ostream& err, const DesignChartWriter& chart = {});

// A study file whose method is design-length; -j N and --out DIR as for studies.
bool IsDesignStudy(const std::filesystem::path& studyFile);
int RunDesignStudy(const std::vector<std::string>& args, const std::filesystem::path& engineDirectory,
                   std::ostream& out, std::ostream& err, const DesignChartWriter& chart = {});

}  // namespace torven::cli
