#pragma once
// The staged input file: the stage files one after the other, line for line.
#include <filesystem>
#include <string>
#include <vector>

namespace torven::data {

class TProgramData;

// Recreates the stage files of the project's file name from a staged input
// file: stage 1 from the first line, each later stage from a line holding
// " Stage No :". Returns the first line (1-based, in the staged file) of
// each stage written: fewer than NumStages when the file marks fewer.
std::vector<int> SplitStagedFile(TProgramData& project, const std::filesystem::path& stagedFile);

// Said when a staged file marks fewer stages than its control record announces.
std::string MissingStagesMessage(int announced, int held);

// The stage files 1..stages of source joined; each is read before anything
// is written, so a missing one throws FileError and changes nothing.
std::string StagedFileText(const std::filesystem::path& source, int stages);

}  // namespace torven::data
