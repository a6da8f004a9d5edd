/*
 * Formats one engine run's outcome as indented text for the terminal. A header with the data file
 * comes first. Then comes the engine's failure message, the report's per-case summary with plot
 * extremes and tieback forces, or the reason the report could not be read. The output paths and
 * the exit status follow. All of it is built in a string stream and passed through VisibleText in
 * one piece at the end.
 */
#include "tools/summary_printer.h"

#include <cstddef>
#include <sstream>
#include <string>

#include "frontend/results/SummaryFigures.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace {

// Indent for lines about the whole file; kCaseIndent is for lines under a case.
constexpr const char* kIndent = "  ";
constexpr const char* kCaseIndent = "      ";
using results::Figure;
using results::SummaryUnits;

// Formats a report value scaled by `scale` in `unit`, handing its report text to ReportFigure as
// well.
std::string Figure(const run::ReportValue& value, long double scale, const char* unit) {
    return results::ReportFigure(value.value, value.text, scale, unit);
}

// The extreme's value is multiplied by scale before formatting; the depth is shown in the units'
// depth unit.
void PrintExtreme(std::ostream& out, const char* label, const results::StationExtreme& extreme, const char* unit,
                  long double scale, const SummaryUnits& units) {
    out << kCaseIndent << label << Figure(extreme.value * scale, unit) << " at depth "
        << Figure(extreme.depth, units.depth) << " (station " << extreme.station << ")\n";
}

void PrintTieback(std::ostream& out, const run::TiebackForce& tieback, const SummaryUnits& units) {
    out << kCaseIndent << "tieback " << tieback.number << " at depth "
        << Figure(tieback.depth, units.reportLengthToDepth, units.depth) << " (station " << tieback.station
        << "): " << Figure(tieback.perTieback, units.reportForceToForce, units.force) << " per tieback, "
        << Figure(tieback.horizontalPerStation, units.reportForceToForce, units.force)
        << " horizontal per station\n";
    // The warning comes after the force line, which still prints whatever the report columns held.
    if (run::HasOverflowedValue(tieback)) {
        out << kCaseIndent << "tieback " << tieback.number
            << ": a force overflowed its report column, so it is not known; check the tieback's angle and "
               "spacing and the wall width\n";
    }
}

// A case with an error message never reads as closed: its results may be wrong.
void PrintResults(std::ostream& out, const run::IterationOutcome& results, bool withErrors,
                  const std::optional<results::BlockExtremes>& extremes, const SummaryUnits& units) {
    // Not closed wins over errors; a closed case with errors points to the error lines printed
    // after it.
    out << "iteration " << results.iteration << ", solution "
        << (results.notClosed ? "NOT closed within the tolerance"
                              : withErrors ? "closed, but see the error below" : "closed")
        << '\n';
    if (results.offCurves) out << kCaseIndent << "deflection off the p-y (Q - W) curves\n";
    if (results.exceededStations > 0) {
        out << kCaseIndent << "allowable deflection exceeded at " << results.exceededStations
            << " stations\n";
    }
    if (extremes) {
        // Only deflection carries a display scale from the units; moment and shear are printed at
        // scale 1.
        PrintExtreme(out, "max deflection ", extremes->deflection, units.deflection, units.deflectionScale, units);
        PrintExtreme(out, "max moment     ", extremes->moment, units.moment, 1, units);
        PrintExtreme(out, "max shear      ", extremes->shear, units.force, 1, units);
    } else {
        out << kCaseIndent << "no station results in the plot data file\n";
    }
    for (const run::TiebackForce& tieback : results.tiebacks) PrintTieback(out, tieback, units);
}

void PrintReport(std::ostream& out, const run::ReportSummary& report, const std::optional<results::PlotSummary>& plot) {
    // Without plot data, unit code 0 is passed to SummaryUnitsFor.
    const SummaryUnits units = results::SummaryUnitsFor(plot ? plot->unitCode : 0);
    out << kIndent << "cases run: " << report.cases.size() << '\n';
    for (const std::string& error : report.errorsBeforeFirstCase) {
        out << kIndent << error << '\n';
    }
    for (std::size_t i = 0; i < report.cases.size(); ++i) {
        const run::CaseSummary& c = report.cases[i];
        // Cases are numbered from 1 for the reader.
        out << kIndent << "case " << i + 1 << ": ";
        if (c.results) {
            std::optional<results::BlockExtremes> extremes;
            // The plot block is matched by the case's index. A case beyond the plot's blocks, or
            // with an empty block, gets the "no station results" line.
            if (plot && i < plot->blocks.size()) extremes = plot->blocks[i];
            PrintResults(out, *c.results, !c.errors.empty(), extremes, units);
        } else {
            // A case with errors but no results stopped before solving; with neither, it simply
            // has no results.
            out << (c.errors.empty() ? "no results\n" : "stopped before the solution\n");
        }
        for (const std::string& error : c.errors) out << kCaseIndent << error << '\n';
    }
    if (!report.endOfAnalysis) {
        out << kIndent << "END OF ANALYSIS missing: the analysis stopped early\n";
    }
    if (plot && !plot->complete) {
        out << kIndent << "the plot data file cannot be read whole: " << plot->error << '\n';
    }
}

// Indents each line of text. A trailing newline adds no empty line, and empty text prints nothing;
// for example "a\nb\n" prints "  a" and "  b".
void PrintLines(std::ostream& out, const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        out << kIndent << text.substr(start, end - start) << '\n';
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Any status other than the three named ones reads as an engine problem.
const char* StatusText(int exitStatus) {
    switch (exitStatus) {
        case kExitOk: return "ok";
        case kExitAnalysisProblem: return "the analysis reported a problem";
        case kExitFileProblem: return "file problem";
        default: return "engine problem";
    }
}

}  // namespace

void PrintSummary(std::ostream& terminal, const FileOutcome& outcome) {
    std::ostringstream out;
    const run::EngineRunResult& run = outcome.run;
    out << "== " << run.paths.data.string() << '\n';
    if (run.status != run::RunStatus::Ok) {
        PrintLines(out, run.message);
    } else if (outcome.report) {
        PrintReport(out, *outcome.report, outcome.plot);
    } else {
        out << kIndent << outcome.reportProblem << '\n';
    }
    // Output paths are listed only when the engine ran, since a failed run's message already says
    // why they may not exist.
    if (run.status == run::RunStatus::Ok) {
        out << kIndent << "report:  " << run.paths.report.string() << '\n'
            << kIndent << "plot:    " << run.paths.plot.string() << '\n'
            << kIndent << "monitor: " << run.paths.monitor.string() << '\n';
        if (!run.keptScratch.empty()) out << kIndent << "scratch files kept in " << run.keptScratch.string() << '\n';
    }
    out << kIndent << "status " << outcome.exitStatus << ": " << StatusText(outcome.exitStatus) << '\n';
    terminal << VisibleText(out.str());
}

}  // namespace torven::cli
