/*
 * Gathers a report's input from the project. The data file is copied into a private folder and the
 * copy is opened, so any stage files are made there. A read problem or any informative message
 * from opening aborts with ReportError. The title, units and analysis type are then taken, and the
 * plot file is read. Each stage is loaded in turn: stage 1 gives the full input tables, and each
 * later one gives its changes against the stage before. Every pass adds a side view.
 */
#include "frontend/report/ProjectInput.h"

#include "frontend/data/UnitSystem.h"
#include "frontend/project/FileLayout.h"
#include "frontend/project/InputFileReader.h"
#include "frontend/project/PrivateFolder.h"
#include "frontend/project/ProjectFiles.h"
#include "frontend/project/ReadProblem.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/TProgramData.h"
#include "frontend/report/InputTables.h"
#include "frontend/report/PlotGraphs.h"
#include "frontend/report/ReportError.h"
#include "frontend/report/StageChanges.h"
#include "frontend/results/ProjectPlotContext.h"

namespace torven::report {

namespace {

namespace fs = std::filesystem;

std::string UnitSystemName(int units) {
    // A value other than English or SI after clamping is named "Consistent units".
    switch (data::ClampUnitSystem(units)) {
        case data::kEnglish: return "English units (in, ft, lb, kips)";
        case data::kSI: return "SI units (mm, m, kN)";
        default: return "Consistent units";
    }
}

std::string AnalysisType(const data::TProgramData& project, int stages) {
    if (stages > 1) return "Staged construction, " + std::to_string(stages) + " stages";
    if (project.LongTerm()) return "Short-term and long-term analysis";
    return "Single analysis";
}

void LoadStage(data::TProgramData& project, int stage, const fs::path& dataFile) {
    project.SetCurrentStage(stage);
    // SetCurrentStage must come first, since LoadCurrentStage loads whichever stage is current.
    if (const auto problem = data::LoadCurrentStage(project))
        throw ReportError(dataFile.string() + ": stage " + std::to_string(stage) + ": " +
                          data::ReadProblemText(*problem));
}

}  // namespace

void GatherProjectInput(tables::TableSet& tables, const fs::path& dataFile, const fs::path& plotFile,
                        ReportContent& content) {
    data::PrivateFolder folder("torven-report", "the stage files");
    const fs::path copy = folder.path() / dataFile.filename();
    std::error_code error;
    if (!fs::copy_file(dataFile, copy, error))
        throw ReportError(dataFile.string() + " cannot be read: " + error.message());
    std::vector<std::string> messages;
    data::ProjectCallbacks callbacks;
    callbacks.inform = [&messages](const std::string& message) { messages.push_back(message); };
    // The variant is judged from the user's path, not from the private copy.
    data::OpenedProject opened = data::OpenProject(tables, copy, data::VariantForFile(dataFile), callbacks);
    if (opened.problem) throw ReportError(dataFile.string() + ": " + data::ReadProblemText(*opened.problem));
    // Any message is treated as failure, and only the first one is reported.
    if (!messages.empty()) throw ReportError(dataFile.string() + ": " + messages.front());
    data::TProgramData& project = *opened.project;

    // A project reporting zero stages still gets one pass.
    const int stages = std::max(1, project.NumStages());
    content.hasInput = true;
    content.titleBlock.title = project.Title();
    content.unitSystem = UnitSystemName(project.Units());
    content.unitCode = project.Units();
    content.analysisType = AnalysisType(project, stages);
    const bool longTerm = project.LongTerm();
    // Graphs are read before the stage loop because each side view needs the plot file's earth
    // pressure row count.
    ReadGraphs(plotFile, results::PlotContextOf(project), content);
    const int pressureRows = content.graphs->MaxEarthPressureRows;

    std::vector<TextTable> before;
    for (int stage = 1; stage <= stages; ++stage) {
        // An unstaged project is used as opened, with no stage loaded.
        if (stages > 1) LoadStage(project, stage, dataFile);
        std::vector<TextTable> input = InputTablesOf(project);
        if (stage == 1) content.input = input;
        else content.stageChanges.push_back(ChangesBetween(stage, before, input));
        content.sideViews.push_back(results::BuildSideView(project, pressureRows));
        before = std::move(input);
    }
    content.caseNames = CaseNames(content.graphs->BlockCount, stages, longTerm);
}

}  // namespace torven::report
