#pragma once
// Construction stages on disk: the tables show one stage at a time and every
// stage is kept in its stage file beside the project's data file. Questions
// and status texts go through the project's callbacks. Writing failures
// throw FileError and abandon the operation.
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "frontend/project/ReadProblem.h"

namespace torven::data {

class TProgramData;

// The status bar text and the stage controls for the stage count and the
// current stage (empty status for one stage).
void ShowStage(const TProgramData& project);

// Writes the tables to the current stage's file; the project is then unmodified.
void SaveCurrentStage(TProgramData& project);

// Reads the current stage's file into the tables when it exists; a read
// problem is told through the callbacks and returned, and the values read
// before it stay. Problems count lines from firstLine.
std::optional<ReadProblem> LoadCurrentStage(TProgramData& project, int firstLine = 1);

// Saves the current stage and shows stage n, keeping the modified state.
void SwitchStage(TProgramData& project, int stage);

// After a Yes, stage n-1's data become stage n's (n = the current stage >= 2).
void CopyPreviousStage(TProgramData& project);

// The staged-construction dialog's OK: new stages start as copies, stage
// files beyond the new count are deleted, one stage deletes them all.
void ChangeStageCount(TProgramData& project, int count);

// Every stage in turn, the shown stage's edits saved first: change is called
// with each stage's tables shown and the stage's file is written again; then
// the shown stage is read again and the project is modified, with one
// announcement. A stage file that cannot be read throws FileError before any
// stage is changed, as every stage is read once before.
void ChangeEveryStage(TProgramData& project, const std::function<void(int stage)>& change);

// Every stage in turn for a look (changes made to its tables are dropped):
// the shown stage's edits are saved first and it is read again afterwards.
// A stage file that cannot be read throws FileError.
void LookAtEveryStage(TProgramData& project, const std::function<void(int stage)>& look);

// Which counts older stage files lack.
struct StageLayoutFlags {
    bool hasMEICount = true;
    bool hasTiebackCount = true;
};

// The flags for stage files that came with a data file of the variant, or of
// this name: .tvd lacks both counts, .tv4d the tieback count.
StageLayoutFlags StageLayoutOfVariant(int variant);
StageLayoutFlags StageLayoutOf(const std::filesystem::path& dataFile);

// Rewrites every stage file from the older layout in the current one, then
// shows stage 1 again. Returns the first problem of a stage file that failed to read.
// firstLines, when given, are the stages' first lines in the staged file they
// were cut from, so read errors name the lines of that file.
std::optional<ReadProblem> ConvertStageFiles(TProgramData& project, StageLayoutFlags older,
                                             std::span<const int> firstLines = {});
std::optional<ReadProblem> ConvertStageFiles(TProgramData& project, const std::filesystem::path& dataFile);

}  // namespace torven::data
