#pragma once
// A study's results.csv copied elsewhere: as it is, or as a workbook whose
// sheet "Results" holds its rows. Each target is written whole or not at
// all; nothing else is written.
#include <filesystem>

#include "frontend/study/StudyFile.h"

namespace torven::study {

// StudyError, naming the file, when results.csv cannot be read or the
// target cannot be written.
void CopyResultsCsv(const std::filesystem::path& resultsCsv, const std::filesystem::path& target);
void WriteResultsWorkbook(const std::filesystem::path& resultsCsv, const std::filesystem::path& target);

// The last step of a finished study, after results.csv and summary.json:
// the copies its file asks for in folder (kResultsWorkbook when the
// workbook key is true). StudyError, naming the file, when one cannot be
// written; results.csv and summary.json are left as they are.
void WriteAskedCopies(const StudyDefinition& study, const std::filesystem::path& folder);

}  // namespace torven::study
