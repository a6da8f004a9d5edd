/*
 * Turns one analysis index of a study into a worker request, and one engine run into an
 * AnalysisRow. The constructor loads the tables, opens the project, builds the plan against the
 * project's catalog, checks every run, and sets up result columns labelled by stage or case.
 * DataText and WorkerRequest use the project and plan for one index. AnalyseDataText writes a data
 * text to a file and runs the engine. ReadOutcome and CasesOf then fill the row's status, per-case
 * outputs and messages from the report and plot files.
 */
#include "frontend/study/StudySession.h"

#include <fstream>
#include <optional>
#include <stdexcept>

#include "frontend/run/ReportSummary.h"
#include "frontend/results/PlotSummary.h"
#include "frontend/study/RowWork.h"
#include "frontend/study/StudyError.h"
#include "frontend/tables/MainTables.h"

namespace torven::study {

namespace {

std::optional<Extreme> ExtremeOf(const results::StationExtreme& e) {
    return Extreme{static_cast<double>(e.value), static_cast<double>(e.depth)};
}

std::vector<CaseOutputs> CasesOf(const run::ReportSummary& report, const results::PlotSummary& plot,
                                 std::vector<std::string>& messages) {
    std::vector<CaseOutputs> cases;
    // Messages keep the report's order: errors before any case come first, then each case's own
    // errors.
    for (const std::string& error : report.errorsBeforeFirstCase) messages.push_back(error);
    for (std::size_t c = 0; c < report.cases.size(); ++c) {
        const run::CaseSummary& summary = report.cases[c];
        CaseOutputs outputs;
        for (const std::string& error : summary.errors) messages.push_back(error);
        if (summary.results) {
            outputs.iterations = summary.results->iteration;
            outputs.closed = !summary.results->notClosed;
            for (const run::TiebackForce& tieback : summary.results->tiebacks) {
                // A tieback force that overflowed is kept as an empty entry, so later tiebacks
                // keep their positions.
                const bool known = !run::HasOverflowedValue(tieback);
                outputs.tiebackForces.push_back(known ? std::optional<double>(tieback.perTieback.value) : std::nullopt);
            }
        }
        // Plot blocks match report cases by position. A case with no block keeps its extremes
        // unset.
        if (c < plot.blocks.size() && plot.blocks[c]) {
            const results::BlockExtremes& block = *plot.blocks[c];
            outputs.deflection = ExtremeOf(block.deflection);
            outputs.moment = ExtremeOf(block.moment);
            outputs.shear = ExtremeOf(block.shear);
            // Reaction is optional in a block, so it is copied only when present.
            if (block.reaction) outputs.reaction = ExtremeOf(*block.reaction);
        }
        cases.push_back(std::move(outputs));
    }
    return cases;
}

// The outputs, status and messages of a run that ended.
void ReadOutcome(const run::EngineRunResult& run, AnalysisRow& row) {
    // A run that didn't end Ok is Failed with the engine's message, and no result files are read.
    if (run.status != run::RunStatus::Ok) {
        row.status = kStatusFailed;
        row.messages.push_back(run.message);
        return;
    }
    run::ReportSummary report;
    try {
        // An unreadable report makes the row Problem, not Failed.
        report = run::ScanReportFile(run.paths.report);
    } catch (const std::runtime_error& error) {
        row.status = kStatusProblem;
        row.messages.push_back(error.what());
        return;
    }
    const results::PlotSummary plot = results::SummarisePlotFile(run.paths.plot);
    row.cases = CasesOf(report, plot, row.messages);
    row.status = kStatusOk;
    // A row is Ok only when the report has no problem and the plot file is complete. Otherwise it
    // is Problem, or NotClosed when any case reports not closed.
    if (run::HasProblem(report) || !plot.complete) {
        row.status = kStatusProblem;
        for (const CaseOutputs& c : row.cases) {
            if (c.closed && !*c.closed) row.status = kStatusNotClosed;
        }
    }
}

}  // namespace

void AnalyseDataText(const std::string& text, const std::filesystem::path& workFile, run::LoadedEngine& engine,
                     AnalysisRow& row) {
    // A scratch file in the study's own folder: written plainly, without the
    // flush to disk that a user's file gets.
    std::ofstream work(workFile, std::ios::binary | std::ios::trunc);
    work << text;
    work.close();
    // A failed write or close leaves the stream failed, so one check after close covers both.
    if (!work) {
        row.status = kStatusFailed;
        row.messages.push_back("cannot write the analysis's data file " + workFile.string());
        return;
    }
    try {
        // Exceptions from the run or from reading its files mark the row Failed instead of
        // propagating, so every call leaves the row with a status.
        ReadOutcome(run::RunEngine(workFile, engine), row);
    } catch (const std::exception& error) {
        row.status = kStatusFailed;
        row.messages.push_back(error.what());
    }
}

StudySession::StudySession(StudyDefinition study, const std::filesystem::path& tablesDirectory)
    : study_(std::move(study)), tables_(tables::LoadMainTables(tablesDirectory)) {
    // The project is opened before the plan because the plan resolves parameter names in the
    // project's catalog.
    project_ = std::make_unique<StudyProject>(tables_, study_.project);
    try {
        plan_ = std::make_unique<StudyPlan>(study_, project_->Catalog());
    } catch (const StudyError& error) {
        // Plan errors get the study file's path as a prefix. A study built in code has no file, so
        // its error is rethrown unchanged.
        if (study_.file.empty()) throw;
        throw StudyError(study_.file.string() + ": " + error.what());
    }
    plan_->CheckAllRuns();
    std::vector<std::string> names;
    for (const auto& parameter : study_.parameters) names.push_back(parameter.name);
    // Columns are labelled "stage" for a staged project and "case" otherwise, one per CaseCount.
    columns_ = std::make_unique<ResultColumns>(names, project_->CaseCount(), project_->TiebackCount(),
                                               project_->Staged() ? "stage" : "case");
}

std::vector<std::string> StudySession::ParameterUnits() const {
    std::vector<std::string> units;
    for (const ProjectParameter* parameter : plan_->Parameters()) units.push_back(parameter->unit);
    return units;
}

std::string StudySession::DataText(std::size_t index, std::string& refusal) {
    // Indexes run from 1 to RunCount inclusive, so 0 is rejected.
    if (index < 1 || index > plan_->RunCount()) {
        throw StudyError("the study has no analysis " + std::to_string(index) + "; it has " +
                         std::to_string(plan_->RunCount()));
    }
    std::string text = project_->DataFileText(plan_->Parameters(), plan_->Values(index), plan_->BaseValues(), refusal);
    // A refused analysis returns no text, even when DataFileText assembled some stages before the
    // refusal.
    if (!refusal.empty()) text.clear();
    return text;
}

std::string StudySession::WorkerRequest(std::size_t index, const std::filesystem::path& workFolder) {
    AnalysisRow row;
    std::string refusal;
    try {
        const std::string text = DataText(index, refusal);
        // An accepted analysis goes out as a request carrying its text. Otherwise an already
        // finished row is sent with status Refused, or Failed for an exception.
        if (refusal.empty()) return RowRequest(workFolder, text);
        row.status = std::string(kStatusRefused);
        row.messages.push_back(refusal);
    } catch (const std::exception& error) {
        row.status = std::string(kStatusFailed);
        row.messages.push_back(error.what());
    }
    return MadeRowRequest(row);
}

}  // namespace torven::study
