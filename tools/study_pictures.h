#pragma once
// The study's pictures as PNG and SVG files in DIR/pictures, drawn by the
// graph painter: per chosen output a histogram (sampled studies), a tornado
// (one-at-a-time) or the output against the first parameter (grids).
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/study/StudyFile.h"

namespace torven::cli {

// False, with the reason on err, when a picture cannot be written.
// parameterUnits: the parameters' units in the study's order.
bool WriteStudyPictures(const study::StudyDefinition& study, std::istream& results, int unitSystem,
                        const std::vector<std::string>& parameterUnits, const std::filesystem::path& folder,
                        std::ostream& err);

}  // namespace torven::cli
