#pragma once
// A study definition written back as a study file that reads to the same
// study: for a study built in a window, and for the copy the cluster's nodes
// read.
#include <filesystem>
#include <string>

#include "frontend/study/StudyFile.h"

namespace torven::study {

// The study file's JSON for study, to be written at `file`: the data file is
// named relative to file's folder when it lies there or below, else by its
// absolute path. A spread given as a coefficient of variation is written as
// the standard deviation it stands for.
std::string StudyFileText(const StudyDefinition& study, const std::filesystem::path& file);

// That text written at file whole or not at all (a previous file is kept
// when writing fails); StudyError with the system's reason.
void WriteStudyFile(const StudyDefinition& study, const std::filesystem::path& file);

}  // namespace torven::study
