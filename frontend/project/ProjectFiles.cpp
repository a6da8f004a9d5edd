/*
 * Opens and saves a project. Opening reads the file, then, for several stages, cuts it into stage
 * files, trims the stage count to the stages found and converts older-variant stage files, telling
 * each problem as it comes and returning the first. Saving writes the data file directly for one
 * stage, and otherwise assembles it from the stage files.
 */
#include "frontend/project/ProjectFiles.h"

#include <algorithm>
#include <vector>

#include "frontend/project/FileLayout.h"
#include "frontend/project/StageFiles.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/StagedFile.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TextFile.h"

namespace torven::data {

namespace fs = std::filesystem;

OpenedProject OpenProject(tables::TableSet& tables, const fs::path& file, int variant, ProjectCallbacks callbacks) {
    OpenedProject opened = ReadNewProject(tables, file, variant, std::move(callbacks));
    TProgramData& project = *opened.project;
    // The project is nobody's until it is returned.
    const TProgramData::ChangeBatch building(project, TProgramData::ChangeBatch::Announce::Never);
    // Only the first problem is returned; the later ones have already been told through the
    // callbacks.
    auto keepFirst = [&opened](std::optional<ReadProblem> problem) {
        if (!opened.problem) opened.problem = std::move(problem);
    };
    ShowStage(project);
    if (project.NumStages() == 1) return opened;
    try {
        const std::vector<int> firstLines = SplitStagedFile(project, file);
        const int held = static_cast<int>(firstLines.size());
        if (held < project.NumStages()) {
            // The project holds what the file holds.
            const ReadProblem missing{ReadProblem::Kind::NotRead, 0, 0, MissingStagesMessage(project.NumStages(), held)};
            project.Callbacks().Tell(missing);
            keepFirst(missing);
            // Example: three stages declared and none found gives max(0, 1) = 1 stage, and the
            // stage 1 file beside the data file is removed.
            project.SetNumStages(std::max(held, 1));
            if (project.NumStages() == 1) DeleteStageFiles(file, 1, 1);
            ShowStage(project);
        }
        // Stage files cut from an older file are in its layout: the layout the
        // file was read in, which is the extension's unless the user chose another.
        if (project.NumStages() > 1 && variant != kCurrentVariant) {
            keepFirst(ConvertStageFiles(project, StageLayoutOfVariant(variant), firstLines));
        }
    } catch (const FileError& error) {
        const ReadProblem unread{ReadProblem::Kind::NotRead, 0, 0, error.what()};
        project.Callbacks().Tell(unread);
        keepFirst(unread);
    }
    return opened;
}

void SaveProject(TProgramData& p) {
    if (p.NumStages() == 1) {
        p.WriteInputFile();
        return;
    }
    // The shown stage is written first so its edits reach the assembled file.
    SaveCurrentStage(p);
    p.AssembleStagedFile(p.FileName(), p.FileName());
}

void SaveProjectAs(TProgramData& p, const fs::path& target) {
    const fs::path previous = p.FileName();
    if (p.NumStages() > 1) {
        SaveCurrentStage(p);
        // The staged file is built at the target from the stage files under the old name, and only
        // then are the names switched.
        p.SetPreviousFileName(previous);
        p.AssembleStagedFile(target, previous);
        p.SetFileName(target);
        p.SetStageFileName(StageFilePath(target, p.CurrentStage()));
        return;
    }
    p.SetFileName(target);
    try {
        p.WriteInputFile();
    } catch (...) {
        p.SetFileName(previous);
        throw;
    }
}

}  // namespace torven::data
