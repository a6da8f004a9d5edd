#pragma once
// What a finished run's report says: per case the errors, the iteration
// outcome and the tieback forces. The station values are taken from the plot
// data file, which carries them in full precision.
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace torven::run {

// A value as printed, and its number. A field full of asterisks overflowed:
// its number is infinite.
struct ReportValue {
    double value = 0.0;
    std::string text;
};

// One row of the tieback results, in the report's units (length and force).
struct TiebackForce {
    int number = 0;
    int station = 0;
    ReportValue depth;
    ReportValue horizontalPerStation;
    ReportValue alongAnchorPerStation;
    ReportValue perTieback;
};

struct IterationOutcome {
    int iteration = 0;
    bool offCurves = false;
    int exceededStations = 0;   // stations beyond the allowable deflection
    bool notClosed = false;
    std::vector<TiebackForce> tiebacks;
};

struct CaseSummary {
    std::vector<std::string> errors;           // the message lines, trimmed
    // A warning's marker line (the marker's decoration dropped) and the lines
    // up to the next blank one, joined.
    std::vector<std::string> warnings;
    std::optional<IterationOutcome> results;   // absent when the case stopped early
};

struct ReportSummary {
    std::vector<CaseSummary> cases;
    // A case whose first records cannot be read fails before its header.
    std::vector<std::string> errorsBeforeFirstCase;
    std::vector<std::string> warningsBeforeFirstCase;
    bool endOfAnalysis = false;
};

// A tieback row with a field the report could not print (asterisks, an
// infinite or undefined force): the force is not known, which is a problem.
bool HasOverflowedValue(const TiebackForce& tieback);
// Errors, no END OF ANALYSIS, a case not closed or a force not known.
bool HasProblem(const CaseSummary& summary);
bool HasProblem(const ReportSummary& report);

ReportSummary ScanReport(std::istream& report);
// Throws std::runtime_error when the report cannot be opened.
ReportSummary ScanReportFile(const std::filesystem::path& report);

}  // namespace torven::run
