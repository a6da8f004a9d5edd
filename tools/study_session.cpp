/*
 * Prepares a study and runs single analyses of it. The constructor works in order, each step using
 * the ones before: it reads the study file, loads the tables, opens the project, builds the plan,
 * checks every run's values and sets up the result columns. Analyse then writes one run's data
 * file from the plan's values and runs the engine on it. It folds the engine's report and plot
 * extremes into one AnalysisRow with messages and a status.
 */
#include "tools/study_session.h"

#include <cmath>
#include <fstream>

#include "frontend/study/StudyError.h"
#include "frontend/tables/MainTables.h"
#include "tools/run_outcome.h"

namespace torven::cli {

namespace {

using study::AnalysisRow;
using study::StudyError;

// Always holds a value; both the extreme's value and its depth are converted to double.
std::optional<study::Extreme> ExtremeOf(const StationExtreme& e) {
    return study::Extreme{static_cast<double>(e.value), static_cast<double>(e.depth)};
}

// Builds one CaseOutputs per report case, in report order, and takes the plot block with the same
// index; a missing block leaves that case's extremes unset. Errors before the first case, then
// each case's errors, are appended to messages. With no report the list is empty.
std::vector<study::CaseOutputs> CasesOf(const FileOutcome& outcome, std::vector<std::string>& messages) {
    std::vector<study::CaseOutputs> cases;
    if (!outcome.report) return cases;
    for (const std::string& error : outcome.report->errorsBeforeFirstCase) messages.push_back(error);
    for (std::size_t c = 0; c < outcome.report->cases.size(); ++c) {
        const run::CaseSummary& summary = outcome.report->cases[c];
        study::CaseOutputs outputs;
        for (const std::string& error : summary.errors) messages.push_back(error);
        if (summary.results) {
            outputs.iterations = summary.results->iteration;
            outputs.closed = !summary.results->notClosed;
            for (const run::TiebackForce& tieback : summary.results->tiebacks) {
                // A tieback force that overflowed its report column is stored as an empty entry,
                // so each tieback keeps its place in the list.
                const bool known = !HasOverflowedValue(tieback);
                outputs.tiebackForces.push_back(known ? std::optional<double>(tieback.perTieback.value) : std::nullopt);
            }
        }
        if (outcome.plot && c < outcome.plot->blocks.size() && outcome.plot->blocks[c]) {
            const BlockExtremes& block = *outcome.plot->blocks[c];
            outputs.deflection = ExtremeOf(block.deflection);
            outputs.moment = ExtremeOf(block.moment);
            outputs.shear = ExtremeOf(block.shear);
            if (block.reaction) outputs.reaction = ExtremeOf(*block.reaction);
        }
        cases.push_back(std::move(outputs));
    }
    return cases;
}

// An engine status of ok gives ok, and any status other than an analysis problem gives failed. An
// analysis problem gives not closed when some case is known not to have closed, otherwise problem.
// Example: an analysis problem with cases {closed, not closed} gives not closed.
std::string_view StatusOf(const FileOutcome& outcome, const std::vector<study::CaseOutputs>& cases) {
    if (outcome.exitStatus == kExitOk) return study::kStatusOk;
    if (outcome.exitStatus != kExitAnalysisProblem) return study::kStatusFailed;
    for (const study::CaseOutputs& c : cases) {
        // `closed` is empty for a case without results, so such a case never makes the row not
        // closed.
        if (c.closed && !*c.closed) return study::kStatusNotClosed;
    }
    return study::kStatusProblem;
}

}  // namespace

StudySession::StudySession(const std::filesystem::path& studyFile, const std::filesystem::path& tablesDirectory)
    : study_(study::ReadStudyFile(studyFile)), tables_(tables::LoadMainTables(tablesDirectory)) {
    project_ = std::make_unique<StudyProject>(tables_, study_.project);
    try {
        // The plan's message is rethrown with the study file's path in front of it, so the reader
        // knows which file it concerns.
        plan_ = std::make_unique<study::StudyPlan>(study_, project_->Catalog());
    } catch (const StudyError& error) {
        throw StudyError(studyFile.string() + ": " + error.what());
    }
    // Every run's values are checked here, at construction, before any analysis is run.
    plan_->CheckAllRuns();
    std::vector<std::string> names;
    for (const auto& parameter : study_.parameters) names.push_back(parameter.name);
    // Columns are named after the parameters in the study's order and sized by the project's case
    // and tieback counts. Each case is labelled "stage" when the project is staged.
    columns_ = std::make_unique<study::ResultColumns>(names, project_->CaseCount(), project_->TiebackCount(),
                                                      project_->Staged() ? "stage" : "case");
}

AnalysisRow StudySession::Analyse(std::size_t index, const std::filesystem::path& workFile,
                                  const std::filesystem::path& engineDirectory) {
    AnalysisRow row;
    row.index = index;
    row.values = plan_->Values(index);
    std::string refusal;
    // A value the project will not take comes back through `refusal`. The row is then marked
    // refused, and no file is written and no engine is run.
    const std::string text = project_->DataFileText(plan_->Parameters(), row.values, plan_->BaseValues(), refusal);
    if (!refusal.empty()) {
        row.status = study::kStatusRefused;
        row.messages.push_back(refusal);
        return row;
    }
    // A scratch file in the study's own folder: written plainly, without the
    // flush to disk that a user's file gets.
    std::ofstream work(workFile, std::ios::binary | std::ios::trunc);
    work << text;
    work.close();
    // Tested after close, so a failure while flushing the text also counts.
    if (!work) {
        row.status = study::kStatusFailed;
        row.messages.push_back("cannot write the analysis's data file " + workFile.string());
        return row;
    }
    const FileOutcome outcome = AnalyseFile(workFile, engineDirectory);
    // The engine's message and the report problem come first, ahead of the per-case messages that
    // CasesOf appends.
    if (outcome.run.status != run::RunStatus::Ok) row.messages.push_back(outcome.run.message);
    if (!outcome.reportProblem.empty()) row.messages.push_back(outcome.reportProblem);
    row.cases = CasesOf(outcome, row.messages);
    row.status = StatusOf(outcome, row.cases);
    return row;
}

}  // namespace torven::cli
