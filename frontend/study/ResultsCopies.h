#pragma once
// A study's results.csv copied elsewhere: as it is, or as a workbook whose
// sheet "Results" holds its rows. Each target is written whole or not at
// all; nothing else is written.
#include <filesystem>

namespace torven::study {

// StudyError, naming the file, when results.csv cannot be read or the
// target cannot be written.
void CopyResultsCsv(const std::filesystem::path& resultsCsv, const std::filesystem::path& target);
void WriteResultsWorkbook(const std::filesystem::path& resultsCsv, const std::filesystem::path& target);

}  // namespace torven::study
