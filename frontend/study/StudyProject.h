#pragma once
// The project a study lists and varies. A staged project is opened from a
// private copy, so its stage files are cut beside that copy and never beside
// the user's data file; its parameters are named per stage (stage[2].wall.free_height).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/project/TProgramData.h"
#include "frontend/study/ParameterCatalog.h"
#include "frontend/tables/TableSet.h"

namespace torven::data {
class PrivateFolder;
}

namespace torven::study {

class StudyProject {
public:
    // A read problem throws study::ProjectReadError.
    StudyProject(tables::TableSet& tables, const std::filesystem::path& file);
    ~StudyProject();
    StudyProject(const StudyProject&) = delete;
    StudyProject& operator=(const StudyProject&) = delete;

    data::TProgramData& Project() { return *project_; }
    const data::TProgramData& Project() const { return *project_; }
    const ParameterCatalog& Catalog() const { return *catalog_; }
    bool Staged() const { return project_->NumStages() > 1; }
    // Stages of a staged project, else the short- and long-term cases.
    int CaseCount() const;
    // The most tiebacks any stage holds.
    int TiebackCount() const { return tiebacks_; }

    // The data file text with parameters[p] set to values[p], or why the
    // project refuses them; the project keeps its own values.
    std::string DataFileText(const std::vector<const ProjectParameter*>& parameters,
                             const std::vector<double>& values, const std::vector<double>& baseValues, std::string& refusal);

    // Sets one parameter by its catalog name and keeps it: in the project, or
    // for a staged project in its stage's file of the private copy. Throws
    // StudyError for an unknown name or a value the item refuses.
    void SetValue(const std::string& name, double value);
    // The data file as File Save As writes it (a staged file is assembled
    // from the stage files), at target; FileError when it cannot be written.
    // A staged project's stage files stay in its private copy.
    void SaveAs(const std::filesystem::path& target);

private:
    void LoadStage(int stage);

    std::unique_ptr<data::PrivateFolder> privateFolder_;   // staged projects only
    std::unique_ptr<data::TProgramData> project_;
    std::unique_ptr<ParameterCatalog> catalog_;
    int tiebacks_ = 0;
};

// "stage[2]." for a stage's parameter names.
std::string StagePrefix(int stage);

}  // namespace torven::study
