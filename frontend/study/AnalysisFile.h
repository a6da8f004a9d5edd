#pragma once
// One analysis of a study as a data file of its own, so that it can be
// opened as a project and its graphs looked at.
#include <filesystem>

#include "frontend/study/StudySession.h"

namespace torven::study {

// Writes analysis `index`'s data file into folder as analysis-INDEX.tv5d and
// returns its path. A file of that name holding other text (edited since,
// or of another study) is kept: the next free name analysis-INDEX-2.tv5d, ...
// is taken. StudyError when the folder's results are not of this study and
// data file as they are now, the project refuses the run's values or the
// file cannot be written.
std::filesystem::path WriteAnalysisFile(StudySession& session, const std::filesystem::path& folder, std::size_t index);

}  // namespace torven::study
