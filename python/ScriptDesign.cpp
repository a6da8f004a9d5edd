/*
 * Runs a length design for a script and returns its outputs as texts, not files. The criteria are
 * checked, and the project and optional section table are read, before any analysis starts. The
 * runner's progress callback turns the caller's interrupt check into a stop flag that the workers
 * read.
 */
#include "python/ScriptDesign.h"

#include <atomic>

#include "frontend/design/DesignOutputs.h"
#include "frontend/design/DesignRunner.h"
#include "frontend/design/LengthDesign.h"
#include "frontend/tables/MainTables.h"

namespace torven::script {

DesignOutcome RunDesign(const DesignRequest& request, const std::filesystem::path& engineDirectory,
                        const std::function<bool()>& interrupted) {
    design::CheckCriteria(request.criteria);
    tables::TableSet tables = tables::LoadMainTables(engineDirectory);
    design::DesignProject project(tables, request.dataFile);
    std::optional<design::SectionTable> sections;
    if (request.sections) {
        // Section units come from the project, so the table can only be read once the project is
        // open.
        sections = design::ReadSectionTable(*request.sections, design::SectionUnitsOf(project));
    }
    std::atomic<bool> stop{false};
    design::DesignRunSettings settings;
    settings.workers = request.workers;
    settings.engineDirectory = engineDirectory;
    settings.stop = &stop;
    settings.progress = [&](std::size_t, std::size_t) {
        if (interrupted()) stop = true;
    };
    const design::DesignResult result =
        design::DesignLength(project, request.criteria, sections, design::WorkerRunner(settings));
    DesignOutcome outcome;
    outcome.stopped = stop;
    // A stopped design returns only the stopped flag, with no answer line, notes or texts.
    if (outcome.stopped) return outcome;
    outcome.answerLine = design::AnswerLine(result);
    outcome.notes = result.notes;
    outcome.csv = design::DesignCsvText(result);
    outcome.json = design::DesignJsonText(result);
    outcome.designedText = design::DesignedProjectText(project, result);
    return outcome;
}

}  // namespace torven::script
