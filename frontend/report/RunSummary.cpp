/*
 * Turns the scanned engine report and the plot file's extremes into the report's governing-values
 * table and its list of engine messages. For each case it writes a solution row, then the
 * deflection, moment and shear extremes from the plot block at the same position, then one row per
 * tieback. The report's errors and warnings, and findings such as deflection off the curves,
 * become EngineMessage entries tagged with where they arose. Units for every figure follow the
 * plot file's unit code.
 */
#include "frontend/report/RunSummary.h"

#include "frontend/results/SummaryFigures.h"

namespace torven::report {

namespace {

using results::Figure;

// There are four outcomes. No results and no errors gives "no results"; errors without results
// gives "stopped before the solution". Results at iteration 12 give "iteration 12, closed", or
// "iteration 12, NOT closed within the tolerance" when the case did not close, or "iteration 12,
// closed, but see the error below" when the case also has errors.
std::string SolutionText(const run::CaseSummary& c) {
    if (!c.results) return c.errors.empty() ? "no results" : "stopped before the solution";
    const std::string iteration = "iteration " + std::to_string(c.results->iteration) + ", ";
    if (c.results->notClosed) return iteration + "NOT closed within the tolerance";
    return iteration + (c.errors.empty() ? "closed" : "closed, but see the error below");
}

// Writes one extreme row with an empty case column, so the case name shows only on its solution
// row. The value is multiplied by scale before formatting; the depth is shown as stored.
void AddExtreme(TextTable& table, const char* label, const results::StationExtreme& extreme, long double scale,
                const char* unit, const results::SummaryUnits& units) {
    table.rows.push_back({"", label, Figure(extreme.value * scale, unit), Figure(extreme.depth, units.depth),
                          std::to_string(extreme.station)});
}

// Tieback figures come from the report, not the plot file, so each one goes through ReportFigure
// with the report's own text and the report-to-display factor for force or depth.
void AddTieback(TextTable& table, const run::TiebackForce& t, const results::SummaryUnits& units) {
    auto force = [&](const run::ReportValue& v) {
        return results::ReportFigure(v.value, v.text, units.reportForceToForce, units.force);
    };
    table.rows.push_back({"", "Tieback " + std::to_string(t.number),
                          force(t.perTieback) + " per tieback, " + force(t.horizontalPerStation) +
                              " horizontal per station",
                          results::ReportFigure(t.depth.value, t.depth.text, units.reportLengthToDepth, units.depth),
                          std::to_string(t.station)});
}

void AddMessages(const std::string& where, const std::vector<std::string>& texts, bool error,
                 std::vector<EngineMessage>& messages) {
    for (const std::string& text : texts) messages.push_back({where, text, error});
}

}  // namespace

// Messages keep reading order: those from before the first case come first, then each case's
// messages in case order, and the missing-end message last.
void GatherRunSummary(const run::ReportSummary& report, const results::PlotSummary& plot, ReportContent& content) {
    const results::SummaryUnits units = results::SummaryUnitsFor(plot.unitCode);
    TextTable& table = content.governing;
    table.caption = "Governing values";
    table.header = {"Case", "Result", "Value", "At depth", "Station"};
    AddMessages("before the first case", report.errorsBeforeFirstCase, true, content.messages);
    AddMessages("before the first case", report.warningsBeforeFirstCase, false, content.messages);
    for (std::size_t i = 0; i < report.cases.size(); ++i) {
        const run::CaseSummary& c = report.cases[i];
        // Case names come from the input. When the report has more cases than names, the extra
        // ones are called "Case 4" and so on, counting from one.
        const std::string name = i < content.caseNames.size() ? content.caseNames[i] : "Case " + std::to_string(i + 1);
        table.rows.push_back({name, "Solution", SolutionText(c), "", ""});
        if (c.results) {
            // Plot blocks are matched to report cases by position. A missing or empty block gives
            // one row saying so, in place of the three extremes.
            if (i < plot.blocks.size() && plot.blocks[i]) {
                const results::BlockExtremes& e = *plot.blocks[i];
                AddExtreme(table, "Max deflection", e.deflection, units.deflectionScale, units.deflection, units);
                // Moment and shear use a scale of 1; only deflection is rescaled, by
                // deflectionScale.
                AddExtreme(table, "Max moment", e.moment, 1, units.moment, units);
                AddExtreme(table, "Max shear", e.shear, 1, units.force, units);
            } else {
                table.rows.push_back({"", "Station results", "none in the plot data file", "", ""});
            }
            for (const run::TiebackForce& tieback : c.results->tiebacks) AddTieback(table, tieback, units);
            if (c.results->offCurves)
                content.messages.push_back({name, "deflection off the p-y (Q - W) curves", false});
            if (c.results->exceededStations > 0)
                content.messages.push_back({name,
                                            "allowable deflection exceeded at " +
                                                std::to_string(c.results->exceededStations) + " stations",
                                            false});
        }
        AddMessages(name, c.errors, true, content.messages);
        AddMessages(name, c.warnings, false, content.messages);
    }
    // Without the END OF ANALYSIS marker, the run is reported as stopped early, as an error,
    // whatever the individual cases show.
    if (!report.endOfAnalysis)
        content.messages.push_back({"the run", "END OF ANALYSIS missing: the analysis stopped early", true});
}

}  // namespace torven::report
