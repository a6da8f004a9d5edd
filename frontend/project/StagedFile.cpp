/*
 * Joins a project's numbered stage files into one staged input file, and splits such a file back
 * into stage files. AssembleStagedFile reads all the stage text before it writes anything, then
 * moves the stage files to the target's names. SplitStagedFile cuts the file at lines holding
 * kStageMark and rewrites the stage files of the project's file name. Every line passes through
 * JoinedLines, so each line ends with kLineEnd.
 */
#include "frontend/project/StagedFile.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "frontend/project/StageFiles.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TextFile.h"

namespace torven::data {

namespace fs = std::filesystem;

namespace {

// Joins lines[from, to) and puts kLineEnd after each one, the last line included; from equal to to
// gives an empty string.
std::string JoinedLines(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += lines[i] + std::string(kLineEnd);
    return text;
}

// True when both paths normalize to the same absolute path, or when the file system says they name
// one file; the error_code form of fs::equivalent gives false instead of throwing when a path does
// not exist yet.
bool SameFile(const fs::path& a, const fs::path& b) {
    if (fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal()) return true;
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// Stage files under the target's name belong to another project: moving
// ours there would replace them, so the save is refused before it starts.
void RefuseForeignStageFiles(const fs::path& target) {
    for (int stage = 1; stage <= kMaxStages; ++stage) {
        const fs::path file = StageFilePath(target, stage);
        std::error_code error;
        // Any entry that is not missing stops the save, a dangling symbolic link included.
        if (fs::symlink_status(file, error).type() == fs::file_type::not_found) continue;
        throw FileError("Cannot save " + target.string() + " as a staged project: " + file.string() +
                        " already exists and belongs to another project. Choose another name or move that file.");
    }
}

}  // namespace

std::string StagedFileText(const fs::path& source, int stages) {
    std::string text;
    for (int stage = 1; stage <= stages; ++stage) {
        // Each stage's lines are joined again with kLineEnd, so stage n+1 starts on a fresh line;
        // stages of 3 and 4 lines give 7 lines.
        const std::vector<std::string> lines = SplitLines(ReadFileText(StageFilePath(source, stage)));
        text += JoinedLines(lines, 0, lines.size());
    }
    return text;
}

std::string MissingStagesMessage(int announced, int held) {
    return "The data file announces " + std::to_string(announced) + " stages but holds " + std::to_string(held) + ".";
}

void TProgramData::AssembleStagedFile(const fs::path& target, const fs::path& source) {
    // The text is built before anything is written, so a missing stage file throws here and leaves
    // target and the stage files untouched.
    const std::string text = StagedFileText(source, numStages_);
    // Another extension of the same name shares the stage files.
    const bool moving = !SameFile(StageFilePath(target, 1), StageFilePath(source, 1));
    // The check runs before SaveTextFile, so a refusal leaves target as it was.
    if (moving) RefuseForeignStageFiles(target);
    SaveTextFile(target, text);
    // When the stage files are shared, the staged file is the only thing that changes.
    if (!moving) return;
    for (int stage = 1; stage <= numStages_; ++stage) {
        const fs::path from = StageFilePath(source, stage);
        const fs::path to = StageFilePath(target, stage);
        std::error_code error;
        fs::rename(from, to, error);
        if (error) throw FileError("Cannot move " + from.string() + " to " + to.string() + ": " + error.message());
    }
}

std::vector<int> SplitStagedFile(TProgramData& p, const fs::path& stagedFile) {
    const std::vector<std::string> lines = SplitLines(ReadFileText(stagedFile));
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].find(kStageMark) != std::string::npos) starts.push_back(i);
    }
    starts.push_back(lines.size());

    // Every stage file up to kMaxStages is deleted first, so none from an earlier, longer split
    // stays beyond the stages written.
    DeleteStageFiles(p.FileName(), 1, kMaxStages);
    const int stages = std::min<int>(p.NumStages(), static_cast<int>(starts.size()) - 1);
    std::vector<int> firstLines;
    for (int stage = 1; stage <= stages; ++stage) {
        SaveTextFile(StageFilePath(p.FileName(), stage), JoinedLines(lines, starts[stage - 1], starts[stage]));
        firstLines.push_back(static_cast<int>(starts[stage - 1]) + 1);
    }
    return firstLines;
}

}  // namespace torven::data
