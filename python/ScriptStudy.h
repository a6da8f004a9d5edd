#pragma once
// A study for a script: torven-study's own command run on a study file into
// a results folder, and what it wrote read back, so the numbers are the
// command's. Touches no Python object.
#include <filesystem>
#include <string>

namespace torven::script {

struct StudyRequest {
    std::filesystem::path studyFile;
    std::filesystem::path folder;   // the results folder
    int workers = 1;
    bool slurm = false;
};

struct StudyOutcome {
    int exitStatus = 0;        // torven-study's
    std::string problem;       // what it said when it could not finish (exit status 2)
    std::string resultsCsv;    // results.csv
    std::string summaryJson;   // summary.json
};

StudyOutcome RunStudy(const StudyRequest& request, const std::filesystem::path& engineDirectory);

}  // namespace torven::script
