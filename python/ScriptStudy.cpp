/*
 * Runs a study for a script and reads back the results.csv and summary.json it wrote into folder,
 * so the script gets torven-study's own text. The local run uses the study runner with a stop flag
 * set from the caller's interrupt check. The Slurm run calls torven-study's command with its
 * output captured, and turns a file-problem exit into a StudyError carrying the captured error
 * text.
 */
#include "python/ScriptStudy.h"

#include <sstream>
#include <vector>

#include "frontend/project/TextFile.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudyRunner.h"
#include "tools/run_outcome.h"
#include "tools/study_command.h"

namespace torven::script {

namespace {

namespace fs = std::filesystem;

StudyOutcome Written(const fs::path& folder) {
    return {true, data::ReadFileText(folder / "results.csv"), data::ReadFileText(folder / "summary.json")};
}

}  // namespace

StudyOutcome RunLocalStudy(study::StudyDefinition definition, const fs::path& folder, int workers,
                           const fs::path& engineDirectory, const std::function<bool()>& interrupted) {
    study::StudySession session(std::move(definition), engineDirectory);
    std::atomic<bool> stop{false};
    study::RunSettings settings;
    settings.workers = workers;
    settings.engineDirectory = engineDirectory;
    settings.stop = &stop;
    settings.progress = [&](const study::StudyProgress&) {
        if (interrupted()) stop = true;
    };
    // A stopped study returns a default outcome: incomplete, with empty texts, and nothing read
    // from the folder.
    if (study::RunStudy(session, folder, settings) == study::StudyEnd::Stopped) return {};
    return Written(folder);
}

StudyOutcome RunSlurmStudy(const fs::path& studyFile, const fs::path& folder, const fs::path& engineDirectory) {
    std::ostringstream out, err;
    // Pictures need Qt's painter, which the module does without.
    if (cli::RunStudyCommand({studyFile.string(), "--slurm", "--out", folder.string()}, engineDirectory, out, err) ==
        cli::kExitFileProblem) {
        throw study::StudyError(err.str());
    }
    return Written(folder);
}

}  // namespace torven::script
