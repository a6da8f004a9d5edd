#pragma once
// A study ready to run: its file read, its project open, the parameters
// found and every run's values checked, and one analysis of it by index.
#include <filesystem>
#include <memory>
#include <optional>

#include "frontend/data/project/TProgramData.h"
#include "frontend/study/ParameterCatalog.h"
#include "frontend/study/ResultRow.h"
#include "frontend/study/StudyFile.h"
#include "frontend/study/StudyPlan.h"
#include "frontend/tables/TableSet.h"
#include "tools/study_project.h"

namespace torven::cli {

class StudySession {
public:
    // Throws study::StudyError with the reader's message when the data file
    // cannot be read, and for any study the project cannot take.
    StudySession(const std::filesystem::path& studyFile, const std::filesystem::path& tablesDirectory);

    const study::StudyDefinition& Study() const { return study_; }
    const study::StudyPlan& Plan() const { return *plan_; }
    const study::ResultColumns& Columns() const { return *columns_; }
    // 1 English, 2 SI, 3 free units.
    int UnitSystem() const { return project_->Project().Units; }

    // Run `index` on a data file written at workFile (its folder must exist);
    // the project is left as it was.
    study::AnalysisRow Analyse(std::size_t index, const std::filesystem::path& workFile,
                               const std::filesystem::path& engineDirectory);

private:
    study::StudyDefinition study_;
    tables::TableSet tables_;
    std::unique_ptr<StudyProject> project_;
    std::unique_ptr<study::StudyPlan> plan_;
    std::unique_ptr<study::ResultColumns> columns_;
};

}  // namespace torven::cli
