#include "python/ScriptStudy.h"

#include <sstream>
#include <vector>

#include "frontend/data/project/TextFile.h"
#include "tools/run_outcome.h"
#include "tools/study_command.h"

namespace torven::script {

StudyOutcome RunStudy(const StudyRequest& request, const std::filesystem::path& engineDirectory) {
    std::vector<std::string> args = {request.studyFile.string(), "-j", std::to_string(request.workers), "--out",
                                     request.folder.string()};
    if (request.slurm) args.emplace_back("--slurm");
    std::ostringstream out, err;
    StudyOutcome outcome;
    // Pictures need Qt's painter, which the module does without.
    outcome.exitStatus = cli::RunStudyCommand(args, engineDirectory, out, err);
    if (outcome.exitStatus == cli::kExitFileProblem) {
        outcome.problem = err.str();
        return outcome;
    }
    outcome.resultsCsv = data::ReadFileText(request.folder / "results.csv");
    outcome.summaryJson = data::ReadFileText(request.folder / "summary.json");
    return outcome;
}

}  // namespace torven::script
