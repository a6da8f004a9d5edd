#pragma once
// Pictures other commands (a study, a design) drew into a results folder
// beside the project: a folder next to the data file, or in a folder next to
// it, named by the study file of its name beside it or by a JSON file in it
// (its stamp); its *.svg and pictures/*.svg.
#include <filesystem>
#include <vector>

#include "frontend/report/ReportContent.h"

namespace torven::report {

std::vector<FilePicture> PicturesBeside(const std::filesystem::path& dataFile);

}  // namespace torven::report
