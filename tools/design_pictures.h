#pragma once
// The design chart as files in the results folder, drawn by the graph
// painter: design-<quantity>.png and .svg per quantity, and all of them on
// one picture, design-chart.png, and as the pages of design-chart.pdf.
#include <filesystem>
#include <ostream>

#include "frontend/design/LengthDesign.h"

namespace torven::cli {

// False, with the reason on err, when a file cannot be written.
bool WriteDesignChart(const design::DesignResult& result, const std::filesystem::path& folder, std::ostream& err);

}  // namespace torven::cli
