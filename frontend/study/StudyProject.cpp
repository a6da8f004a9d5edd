/*
 * Opens the project a study varies and exposes its parameters through one ParameterCatalog. A
 * project with one stage is read and varied in place. A project with more stages is copied into a
 * private folder and reopened from the copy. Each of its stages is then listed under a stage
 * prefix, and each getter reloads its own stage. SetValue and DataFileText send a prefixed name to
 * its stage by loading that stage and looking up the bare name in a fresh catalog, so these calls
 * change the project's current stage.
 */
#include "frontend/study/StudyProject.h"

#include <algorithm>

#include "frontend/project/FileLayout.h"
#include "frontend/project/InputFileWriter.h"
#include "frontend/project/PrivateFolder.h"
#include "frontend/project/ProjectFiles.h"
#include "frontend/project/ReadProblem.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/StagedFile.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/RunChecks.h"
#include "frontend/study/StudyError.h"

namespace torven::study {

namespace fs = std::filesystem;

// Stage 2 gives "stage[2].". Matching on the closing bracket keeps "stage[1]." from matching the
// names of stage 10.
std::string StagePrefix(int stage) { return "stage[" + std::to_string(stage) + "]."; }

StudyProject::StudyProject(tables::TableSet& tables, const fs::path& file) {
    // The user's file is read first to learn whether it is staged. A staged file is then opened
    // again from its private copy.
    data::OpenedProject read = data::ReadNewProject(tables, file, data::VariantForFile(file));
    if (read.problem) throw study::ProjectReadError(file.string(), *read.problem);
    project_ = std::move(read.project);
    if (!Staged()) {
        catalog_ = std::make_unique<ParameterCatalog>(*project_);
        tiebacks_ = project_->NTieback();
        return;
    }
    privateFolder_ = std::make_unique<data::PrivateFolder>("torven-study", "the stage files");
    const fs::path copy = privateFolder_->path() / file.filename();
    // With default options, copy_file throws if the copy already exists or can't be written.
    fs::copy_file(file, copy);
    data::OpenedProject opened = data::OpenProject(tables, copy, data::VariantForFile(file));
    if (opened.problem) throw study::ProjectReadError(file.string(), *opened.problem);
    project_ = std::move(opened.project);
    std::vector<ProjectParameter> parameters;
    // Loading each stage in turn makes the tieback count the largest over all stages and lists
    // each stage's parameters under its own prefix.
    for (int stage = 1; stage <= project_->NumStages(); ++stage) {
        LoadStage(stage);
        tiebacks_ = std::max(tiebacks_, project_->NTieback());
        const ParameterCatalog stageCatalog(*project_);
        for (ProjectParameter parameter : stageCatalog.Parameters()) {
            // Reading a stage may rebuild its tables' rows, so a stage's
            // items are found afresh each time that stage is read.
            parameter.get = [this, stage, name = parameter.name] {
                LoadStage(stage);
                return ParameterCatalog(*project_).Find(name).get();
            };
            // A staged entry is set only through SetValue or DataFileText, which strip the prefix
            // and use that stage's fresh catalog.
            parameter.set = nullptr;   // set through the stage's own catalog, in DataFileText
            parameter.name = StagePrefix(stage) + parameter.name;
            parameters.push_back(std::move(parameter));
        }
    }
    catalog_ = std::make_unique<ParameterCatalog>(std::move(parameters));
}

StudyProject::~StudyProject() = default;

int StudyProject::CaseCount() const {
    if (Staged()) return project_->NumStages();
    // Without stages, a long-term project has two cases (short and long term); any other project
    // has one.
    return project_->LongTerm() ? 2 : 1;
}

void StudyProject::LoadStage(int stage) {
    project_->SetCurrentStage(stage);
    // LoadCurrentStage reports a problem by return value, not by throwing. The problem becomes a
    // StudyError that names the stage.
    if (const auto problem = data::LoadCurrentStage(*project_)) {
        throw StudyError("stage " + std::to_string(stage) + ": " + data::ReadProblemText(*problem));
    }
}

void StudyProject::SetValue(const std::string& name, double value) {
    // For a staged project the entry found here isn't used to set the value. The loop below finds
    // the stage by prefix.
    const ProjectParameter& parameter = catalog_->Find(name);
    if (!Staged()) {
        parameter.set(value);
        return;
    }
    for (int stage = 1; stage <= project_->NumStages(); ++stage) {
        const std::string prefix = StagePrefix(stage);
        // rfind at position 0 only tests whether name starts with prefix.
        if (name.rfind(prefix, 0) != 0) continue;
        LoadStage(stage);
        study::ParameterCatalog(*project_).Find(name.substr(prefix.size())).set(value);
        // Saving writes the changed stage back to its file in the private copy, so later loads of
        // that stage see the value.
        data::SaveCurrentStage(*project_);
        return;
    }
}

void StudyProject::SaveAs(const fs::path& target) {
    if (!Staged()) {
        data::SaveProjectAs(*project_, target);
        return;
    }
    // A staged project is saved as one text assembled from its stage files, not through
    // SaveProjectAs.
    data::SaveTextFile(target, data::StagedFileText(project_->FileName(), project_->NumStages()));
}

std::string StudyProject::DataFileText(const std::vector<const ProjectParameter*>& parameters,
                                       const std::vector<double>& values, const std::vector<double>& baseValues,
                                       std::string& refusal) {
    std::string text;
    try {
        if (!Staged()) {
            // Without stages, values are set straight on the shared project. The loop below
            // restores them from baseValues.
            for (std::size_t p = 0; p < parameters.size(); ++p) parameters[p]->set(values[p]);
            if (const auto problem = frame::CheckRunData(*project_)) refusal = *problem;
            text = data::InputFileText(*project_);
        } else {
            // Each stage is read afresh from its stage file, so no stage keeps
            // another analysis's values.
            for (int stage = 1; stage <= project_->NumStages() && refusal.empty(); ++stage) {
                LoadStage(stage);
                const ParameterCatalog stageCatalog(*project_);
                const std::string prefix = StagePrefix(stage);
                for (std::size_t p = 0; p < parameters.size(); ++p) {
                    const std::string& name = parameters[p]->name;
                    // Only names with this stage's prefix are set here. The others belong to other
                    // stages.
                    if (name.rfind(prefix, 0) == 0) stageCatalog.Find(name.substr(prefix.size())).set(values[p]);
                }
                if (const auto problem = frame::CheckRunData(*project_)) {
                    refusal = "stage " + std::to_string(stage) + ": " + *problem;
                }
                text += data::StageFileText(*project_);
            }
        }
    } catch (const std::exception& error) {
        // Any exception becomes a refusal, so one bad analysis yields a refused row instead of
        // ending the whole run.
        refusal = error.what();
    }
    if (!Staged()) {
        // Restoring runs even after a refusal or exception, so the next index starts from the base
        // values.
        for (std::size_t p = 0; p < parameters.size(); ++p) parameters[p]->set(baseValues[p]);
    }
    // Newlines become spaces so the refusal stays on one line.
    for (char& c : refusal) c = c == '\n' ? ' ' : c;
    return text;
}

}  // namespace torven::study
