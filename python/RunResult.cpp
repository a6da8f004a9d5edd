/*
 * Converts the outcome of one analysis file into a RunResult. ResultOf picks the units from the
 * plot data's unit code, 0 when there is no plot data. It builds one CaseResult per report case,
 * taking that case's extremes from the plot block of the same index, then derives the status, the
 * message list and the printed summary. NotRunResult gives the same shape for an analysis that
 * never reached the engine. LargestOverCases reduces one figure across cases for the Result's max_
 * properties.
 */
#include "python/RunResult.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "frontend/study/ResultRow.h"
#include "tools/summary_printer.h"
#include "tools/summary_units.h"

namespace torven::script {

namespace {

// Only the value is scaled; the depth is passed through as the plot gives it.
StationValue Scaled(const results::StationExtreme& extreme, long double scale) {
    return {static_cast<double>(extreme.value * scale), static_cast<double>(extreme.depth), extreme.station};
}

std::optional<double> Known(const run::ReportValue& value, long double scale) {
    // A non-finite report value becomes None rather than a NaN or infinity in Python.
    if (!std::isfinite(value.value)) return std::nullopt;
    return static_cast<double>(value.value * scale);
}

TiebackResult TiebackOf(const run::TiebackForce& tieback, const cli::SummaryUnits& units) {
    // The depth is converted with the report's length factor and each force with its force factor.
    return {tieback.number, tieback.station, Known(tieback.depth, units.reportLengthToDepth),
            Known(tieback.perTieback, units.reportForceToForce),
            Known(tieback.horizontalPerStation, units.reportForceToForce),
            Known(tieback.alongAnchorPerStation, units.reportForceToForce)};
}

CaseResult CaseOf(const run::CaseSummary& summary, const std::optional<results::BlockExtremes>& extremes,
                  const cli::SummaryUnits& units) {
    CaseResult result;
    result.errors = summary.errors;
    // Without iteration results the case keeps CaseResult's defaults for closed, iterations and
    // the counts, and has no tiebacks.
    if (summary.results) {
        const run::IterationOutcome& outcome = *summary.results;
        // A case counts as closed only if the solution closed and the report listed no error for
        // it.
        result.closed = !outcome.notClosed && summary.errors.empty();
        result.iterations = outcome.iteration;
        result.offCurves = outcome.offCurves;
        result.exceededStations = outcome.exceededStations;
        for (const run::TiebackForce& tieback : outcome.tiebacks) result.tiebacks.push_back(TiebackOf(tieback, units));
    }
    if (extremes) {
        result.deflection = Scaled(extremes->deflection, units.deflectionScale);
        // Moment and shear use scale 1, keeping the plot's values unchanged.
        result.moment = Scaled(extremes->moment, 1);
        result.shear = Scaled(extremes->shear, 1);
    }
    return result;
}

std::string StatusOf(const cli::FileOutcome& outcome, const std::vector<CaseResult>& cases) {
    // The checks run in order: a clean exit is ok whatever else the outcome holds, an abnormal end
    // is crashed, and any other exit except an analysis problem is failed.
    if (outcome.exitStatus == cli::kExitOk) return std::string(study::kStatusOk);
    if (outcome.run.status == run::RunStatus::EndedAbnormally) return std::string(study::kStatusCrashed);
    if (outcome.exitStatus != cli::kExitAnalysisProblem) return std::string(study::kStatusFailed);
    // Among analysis problems, a single case that iterated, did not close and has no errors makes
    // the status not closed, even if another case has errors; otherwise the status is problem.
    const bool notClosed = std::any_of(cases.begin(), cases.end(), [](const CaseResult& c) {
        return c.iterations && !c.closed && c.errors.empty();
    });
    return std::string(notClosed ? study::kStatusNotClosed : study::kStatusProblem);
}

std::vector<std::string> MessagesOf(const cli::FileOutcome& outcome) {
    std::vector<std::string> messages;
    if (outcome.run.status != run::RunStatus::Ok) messages.push_back(outcome.run.message);
    if (!outcome.reportProblem.empty()) messages.push_back(outcome.reportProblem);
    // Without a report the list stops here, so a plot read problem is only added when a report
    // exists.
    if (!outcome.report) return messages;
    const run::ReportSummary& report = *outcome.report;
    messages.insert(messages.end(), report.errorsBeforeFirstCase.begin(), report.errorsBeforeFirstCase.end());
    for (std::size_t c = 0; c < report.cases.size(); ++c) {
        for (const std::string& error : report.cases[c].errors) {
            // Case errors are numbered from 1, e.g. "case 2: ..." for the second case.
            messages.push_back("case " + std::to_string(c + 1) + ": " + error);
        }
    }
    if (!report.endOfAnalysis) messages.emplace_back("END OF ANALYSIS missing: the analysis stopped early");
    if (outcome.plot && !outcome.plot->complete) {
        messages.push_back("the plot data file cannot be read whole: " + outcome.plot->error);
    }
    return messages;
}

}  // namespace

RunResult ResultOf(const cli::FileOutcome& outcome, std::shared_ptr<const results::TResultGraphs> graphs) {
    RunResult result;
    const cli::SummaryUnits units = cli::SummaryUnitsFor(outcome.plot ? outcome.plot->unitCode : 0);
    result.units = {units.deflection, units.depth, units.moment, units.force};
    if (outcome.report) {
        for (std::size_t c = 0; c < outcome.report->cases.size(); ++c) {
            std::optional<results::BlockExtremes> extremes;
            // A case beyond the plot's blocks gets no maxima.
            if (outcome.plot && c < outcome.plot->blocks.size()) extremes = outcome.plot->blocks[c];
            result.cases.push_back(CaseOf(outcome.report->cases[c], extremes, units));
        }
    }
    result.exitStatus = outcome.exitStatus;
    result.status = StatusOf(outcome, result.cases);
    result.messages = MessagesOf(outcome);
    std::ostringstream summary;
    cli::PrintSummary(summary, outcome);
    result.summary = summary.str();
    result.graphs = std::move(graphs);
    return result;
}

RunResult NotRunResult(std::string_view status, const std::string& reason, int unitCode) {
    RunResult result;
    result.status = std::string(status);
    // Such a result always carries the file-problem exit status and exactly one message.
    result.exitStatus = cli::kExitFileProblem;
    result.messages.push_back(reason);
    const cli::SummaryUnits units = cli::SummaryUnitsFor(unitCode);
    result.units = {units.deflection, units.depth, units.moment, units.force};
    // An empty graph set keeps graphs non-null, so Result's graph accessors can dereference it.
    result.graphs = std::make_shared<results::TResultGraphs>();
    return result;
}

std::optional<double> LargestOverCases(const std::vector<CaseResult>& cases,
                                       std::optional<StationValue> CaseResult::*figure) {
    std::optional<double> largest;
    for (const CaseResult& c : cases) {
        const auto& value = c.*figure;
        // Compares magnitudes but keeps the sign, and a tie keeps the earlier case: cases with -3
        // and 2.5 give -3. Cases without the figure are skipped, and if no case has it the result
        // is empty.
        if (value && (!largest || std::fabs(value->value) > std::fabs(*largest))) largest = value->value;
    }
    return largest;
}

}  // namespace torven::script
