#pragma once
// One analysis of a study as a line of results.csv: its index, the parameter
// values, a status, per case the outputs and the messages. A field without a
// value (a failed analysis) is empty.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torven::study {

struct Extreme {
    double value = 0;   // signed; the largest magnitude
    double depth = 0;
};

struct CaseOutputs {
    std::optional<int> iterations;
    std::optional<bool> closed;
    std::optional<Extreme> deflection, moment, shear, reaction;
    std::vector<std::optional<double>> tiebackForces;
};

// Status words, worst last.
inline constexpr std::string_view kStatusOk = "ok";
inline constexpr std::string_view kStatusNotClosed = "not closed";
inline constexpr std::string_view kStatusProblem = "problem";     // the report holds an error
inline constexpr std::string_view kStatusRefused = "refused";     // the values failed the project's checks
inline constexpr std::string_view kStatusFailed = "failed";       // no outputs: file or engine problem
inline constexpr std::string_view kStatusCrashed = "crashed";     // the analysis's process ended abnormally

struct AnalysisRow {
    std::size_t index = 0;
    std::vector<double> values;
    std::string status;
    std::vector<CaseOutputs> cases;
    std::vector<std::string> messages;
};

class ResultColumns {
public:
    // Outputs are named per case ("case2.max_moment") or, for a staged
    // project, per stage ("stage2.max_moment").
    ResultColumns(std::vector<std::string> parameterNames, int caseCount, int tiebackCount,
                  std::string caseWord = "case");

    std::vector<std::string> Names() const;
    std::string HeaderLine() const;
    // Ends with a newline; messages are one quoted field.
    std::string Line(const AnalysisRow& row) const;

private:
    std::vector<std::string> parameters_;
    int cases_;
    int tiebacks_;
    std::string caseWord_;
};

// "case1.max_deflection", "stage2.max_deflection" and the like belong to the output "max_deflection";
// empty for columns that are not outputs.
std::string OutputOfColumn(std::string_view column);

// The fields of one CSV line (quotes as written by ResultColumns).
std::vector<std::string> SplitCsvLine(std::string_view line);

}  // namespace torven::study
