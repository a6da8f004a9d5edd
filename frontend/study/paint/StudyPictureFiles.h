#pragma once
// A study's pictures as files, drawn by the graph painter: every picture of
// a results folder for torven-study, and one picture where the user chooses.
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "frontend/study/StudyFile.h"
#include "frontend/study/StudyGraphs.h"

namespace torven::study {

// Per chosen output its picture (see AnswerGraph) as PNG and SVG in
// folder/pictures. Empty when all were written, else why each one was not.
// parameterUnits: the parameters' units in the study's order.
std::vector<std::string> WriteStudyPictures(const StudyDefinition& study, std::istream& results, int unitSystem,
                                                  const std::vector<std::string>& parameterUnits,
                                                  const std::filesystem::path& folder);

// The picture at target as PNG, SVG or PDF by its extension (any case), at
// the size of the results folder's pictures; StudyError when the extension
// is none of these or the file cannot be written.
void SaveStudyPicture(const StudyPicture& picture, const std::filesystem::path& target);

}  // namespace torven::study
