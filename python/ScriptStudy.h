#pragma once
// A study for a script, on the study core's runner (or, on a Slurm cluster,
// through torven-study's own command), with what it wrote read back, so the
// numbers are torven-study's. Touches no Python object.
#include <functional>
#include <filesystem>
#include <string>

#include "frontend/study/StudyFile.h"

namespace torven::script {

struct StudyOutcome {
    bool complete = false;     // false: stopped before every analysis had a row
    std::string resultsCsv;    // results.csv
    std::string summaryJson;   // summary.json
};

// The study's analyses on `workers` worker processes into folder (resumed
// when it holds this study's rows); study::StudyError when it cannot run.
// Checks `interrupted` after each analysis: once it says so, the analyses
// under way end and keep their rows.
StudyOutcome RunLocalStudy(study::StudyDefinition definition, const std::filesystem::path& folder, int workers,
                           const std::filesystem::path& engineDirectory, const std::function<bool()>& interrupted);

// torven-study STUDY --slurm --out folder; study::StudyError with its message
// when it cannot finish.
StudyOutcome RunSlurmStudy(const std::filesystem::path& studyFile, const std::filesystem::path& folder,
                           const std::filesystem::path& engineDirectory);

}  // namespace torven::script
