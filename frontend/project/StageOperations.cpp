/*
 * Keeps construction stages on disk while the tables show one stage at a time. Every read and
 * write recomputes the stage file's name from the data file and the current stage, so
 * SetCurrentStage must come before each load or save. A stage without a file leaves the tables as
 * they are, which is how new stages copy the stage before them. Bulk walks and layout conversion
 * are built from these same steps.
 */
#include "frontend/project/StageOperations.h"

#include <algorithm>
#include <string>

#include "frontend/project/FileLayout.h"
#include "frontend/project/InputFileReader.h"
#include "frontend/project/StageFiles.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TextFile.h"

namespace torven::data {

namespace fs = std::filesystem;

namespace {

void NameStageFile(TProgramData& p) { p.SetStageFileName(StageFilePath(p.FileName(), p.CurrentStage())); }

void SetLayoutFlags(TProgramData& p, StageLayoutFlags flags) {
    p.SetStageFileCounts(flags.hasMEICount, flags.hasTiebackCount);
}

}  // namespace

void ShowStage(const TProgramData& p) {
    p.Callbacks().ShowStatus(p.NumStages() > 1 ? StageStatusText(p.CurrentStage()) : std::string());
    p.Callbacks().UpdateStageControls();
}

void SaveCurrentStage(TProgramData& p) {
    NameStageFile(p);
    p.WriteStageFile();
}

std::optional<ReadProblem> LoadCurrentStage(TProgramData& p, int firstLine) {
    NameStageFile(p);
    // Without a file nothing is read and no problem is returned; the tables keep the data they
    // already hold.
    if (!fs::exists(p.StageFileName())) return std::nullopt;
    auto problem = ReadStageFile(p, p.StageFileName(), firstLine);
    if (problem) p.Callbacks().Tell(*problem);
    return problem;
}

void SwitchStage(TProgramData& p, int stage) {
    TProgramData::ChangeBatch one(p);
    // The same stage, or one out of range, does nothing.
    if (stage == p.CurrentStage() || stage < 1 || stage > p.NumStages()) return;
    // Saving leaves the project unmodified, so the state is kept here and put back afterwards.
    const bool modified = p.IsModified();
    SaveCurrentStage(p);
    p.SetCurrentStage(stage);
    LoadCurrentStage(p);
    p.SetModified(modified);
    ShowStage(p);
}

void CopyPreviousStage(TProgramData& p) {
    TProgramData::ChangeBatch one(p);
    const int stage = p.CurrentStage();
    if (stage < 2) return;
    if (!p.Callbacks().Ask("Do you want to copy all information from Stage " + std::to_string(stage - 1) +
                           " to Stage " + std::to_string(stage))) {
        return;
    }
    // Stage n-1 is read into the tables, then written out as stage n.
    p.SetCurrentStage(stage - 1);
    LoadCurrentStage(p);
    p.SetCurrentStage(stage);
    SaveCurrentStage(p);
}

void ChangeStageCount(TProgramData& p, int count) {
    TProgramData::ChangeBatch one(p);
    count = std::clamp(count, 1, kMaxStages);
    const int previous = p.NumStages();
    // The shown stage's edits would be lost when the stages are read back.
    if (previous > 1 && count > 1 && count != previous) SaveCurrentStage(p);
    p.SetNumStages(count);
    // Example: going from 5 stages to 3 with stage 4 shown shows stage 1, since stage 4 no longer
    // exists.
    if (count == 1 || previous == 1 || count < previous) p.SetCurrentStage(1);
    ShowStage(p);
    if (count == 1) {
        DeleteStageFiles(p.FileName(), 1, kMaxStages);
        return;
    }
    if (count != previous) {
        // From one stage every stage starts as a copy of the single data set,
        // never from stage files another project left under this name.
        if (previous == 1) DeleteStageFiles(p.FileName(), 1, kMaxStages);
        const int shown = p.CurrentStage();
        // A stage without a file takes the data of the stage before it.
        for (int stage = 1; stage <= count; ++stage) {
            p.SetCurrentStage(stage);
            LoadCurrentStage(p);
            p.SetNumStages(count);
            SaveCurrentStage(p);
        }
        p.SetCurrentStage(shown);
        LoadCurrentStage(p);
        p.SetModified(true);
    }
    DeleteStageFiles(p.FileName(), count + 1, kMaxStages);
}

namespace {

void LoadStageOrThrow(TProgramData& p, int stage) {
    p.SetCurrentStage(stage);
    if (const auto problem = LoadCurrentStage(p)) {
        throw FileError("stage " + std::to_string(stage) + ": " + ReadProblemText(*problem));
    }
}

// Each stage shown in turn, then the shown one again; written back only when
// asked.
void WalkStages(TProgramData& p, const std::function<void(int)>& visit, bool write) {
    const int shown = p.CurrentStage();
    const bool modified = p.IsModified();
    // The shown edits are saved first so the walk reads them and the stage can be read back at the
    // end.
    SaveCurrentStage(p);
    try {
        for (int stage = 1; stage <= p.NumStages(); ++stage) {
            LoadStageOrThrow(p, stage);
            visit(stage);
            if (write) SaveCurrentStage(p);
        }
    } catch (...) {
        // On any throw, the shown stage and the modified state are restored before rethrowing.
        p.SetCurrentStage(shown);
        LoadCurrentStage(p);
        p.SetModified(modified);
        throw;
    }
    p.SetCurrentStage(shown);
    LoadCurrentStage(p);
    p.SetModified(modified || write);
}

}  // namespace

void ChangeEveryStage(TProgramData& p, const std::function<void(int)>& change) {
    TProgramData::ChangeBatch one(p);
    // A first pass reads every stage without writing, so an unreadable file throws before any
    // stage is changed.
    WalkStages(p, [](int) {}, false);
    WalkStages(p, change, true);
}

void LookAtEveryStage(TProgramData& p, const std::function<void(int)>& look) {
    // The look never announces a change.
    TProgramData::ChangeBatch quiet(p, TProgramData::ChangeBatch::Announce::Never);
    WalkStages(p, look, false);
}

StageLayoutFlags StageLayoutOfVariant(int variant) {
    const FileLayout layout = LayoutOfVariant(variant);
    return {layout.meiCount, layout.tiebackCount};
}

StageLayoutFlags StageLayoutOf(const fs::path& dataFile) { return StageLayoutOfVariant(VariantForFile(dataFile)); }

std::optional<ReadProblem> ConvertStageFiles(TProgramData& p, StageLayoutFlags older, std::span<const int> firstLines) {
    TProgramData::ChangeBatch one(p);
    const int stages = p.NumStages();
    std::optional<ReadProblem> first;
    auto keepFirst = [&first](std::optional<ReadProblem> problem) {
        if (!first) first = std::move(problem);
    };
    for (int stage = 1; stage <= stages; ++stage) {
        p.SetCurrentStage(stage);
        SetLayoutFlags(p, older);
        const std::size_t index = static_cast<std::size_t>(stage - 1);
        // Stage k's first line in the staged file; without one, lines count from 1.
        keepFirst(LoadCurrentStage(p, index < firstLines.size() ? firstLines[index] : 1));
        p.SetNumStages(stages);
        SaveCurrentStage(p);
        p.Callbacks().ShowStatus(StageStatusText(stage));
    }
    // The default flags, both counts present, are set back once every stage is rewritten.
    SetLayoutFlags(p, {});
    p.SetCurrentStage(1);
    // Stage 1 is shown again; its problem is kept only when no earlier stage failed.
    keepFirst(LoadCurrentStage(p));
    return first;
}

std::optional<ReadProblem> ConvertStageFiles(TProgramData& p, const fs::path& dataFile) {
    return ConvertStageFiles(p, StageLayoutOf(dataFile));
}

}  // namespace torven::data
