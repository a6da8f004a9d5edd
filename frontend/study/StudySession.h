#pragma once
// A study ready to run: its project open, the parameters found and every
// run's values checked, and one analysis of it by index.
#include <filesystem>
#include <memory>

#include "frontend/run/EngineRun.h"
#include "frontend/study/ResultRow.h"
#include "frontend/study/StudyFile.h"
#include "frontend/study/StudyPlan.h"
#include "frontend/study/StudyProject.h"
#include "frontend/tables/TableSet.h"

namespace torven::study {

// The analysis of a data file's text, written at workFile (its folder must
// exist), into row: its status, outputs and messages, whatever becomes of it.
void AnalyseDataText(const std::string& text, const std::filesystem::path& workFile, run::LoadedEngine& engine,
                     AnalysisRow& row);

class StudySession {
public:
    // tablesDirectory holds the table definitions (the program's directory).
    // Throws StudyError with the reader's message when the data file cannot
    // be read, and for any study the project cannot take.
    StudySession(StudyDefinition study, const std::filesystem::path& tablesDirectory);

    const StudyDefinition& Study() const { return study_; }
    const StudyPlan& Plan() const { return *plan_; }
    const ResultColumns& Columns() const { return *columns_; }
    // 1 English, 2 SI, 3 free units.
    int UnitSystem() const { return project_->Project().Units(); }
    // The parameters' units in the study's order, as ReadResults takes them.
    std::vector<std::string> ParameterUnits() const;

    // The worker's request for `index` (from 1), its data file to be written
    // in workFolder: the project at the run's values, or the refused row when
    // the values fail the project's checks. The project is left as it was.
    std::string WorkerRequest(std::size_t index, const std::filesystem::path& workFolder);

    // The data file text of analysis `index` (from 1): the project with the
    // run's values, or why the project refuses them (refusal set, text
    // empty). StudyError when the study has no such analysis.
    std::string DataText(std::size_t index, std::string& refusal);

private:
    StudyDefinition study_;
    tables::TableSet tables_;
    std::unique_ptr<StudyProject> project_;
    std::unique_ptr<StudyPlan> plan_;
    std::unique_ptr<ResultColumns> columns_;
};

}  // namespace torven::study
