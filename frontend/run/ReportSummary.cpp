/*
 * Reads an engine report line by line into a summary of its cases. A banner line opens each case,
 * and errors and warnings are gathered per case or before the first one. A RESULTS line starts an
 * iteration outcome whose flags and tieback rows follow it. The Scanner carries state across
 * lines: the rows to skip after a table header, whether a table is open, and how many lines a
 * warning may still take.
 */
#include "frontend/run/ReportSummary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace torven::run {

namespace {

// Markers are compared with lines trimmed only at the end, so their leading blanks must match the
// report's columns exactly.
constexpr std::string_view kBanner = "A Program for the Analysis of";
constexpr std::string_view kEndOfAnalysis = "     END OF ANALYSIS";
constexpr std::string_view kTooMuchData = "     TOO MUCH DATA FOR AVAILABLE STORAGE";
// "STATIONS NOT IN ORDER" and "NON-ZERO TABLE 4 DATA BEYOND END" carry this prefix too.
constexpr std::string_view kErrorPrefix = "     ERROR";
constexpr std::string_view kInputErrorPrefix = "     INPUT ERROR";
// A stop of the soil generators, which ends the run at once.
constexpr std::string_view kFatalErrorPrefix = "     FATAL ERROR";
constexpr std::string_view kResults = "     RESULTS -- ITERATION";
constexpr std::string_view kOffCurves = "     ***** DEFLECTION OFF Q - W CURVES *****";
constexpr std::string_view kExceeded = "     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***";
constexpr std::string_view kNotClosed =
    "     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****";
constexpr std::string_view kTiebackHeader = "     N     STA         X";
constexpr int kLinesBetweenHeaderAndRows = 2;  // unit line, dash line
// A warning is a marker line ("**** WARNING ****", "WARNING -- ...") and the
// lines that follow it up to a blank one.
constexpr std::string_view kWarning = "WARNING";
// The marker line plus at most three continuation lines.
constexpr int kMostWarningLines = 4;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The engine may or may not pad a line with blanks; compare without them.
std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Splits on blanks and skips runs of them; for example, "  1  12 0.5E+01" gives three words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = line.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        const std::size_t end = line.find(' ', start);
        words.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        start = line.find_first_not_of(' ', end == std::string_view::npos ? line.size() : end);
    }
    return words;
}

// Only a whole trimmed field counts as an integer, so "3 x" or an empty field gives nothing.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Fortran E output: 0.123E+02, -0.123E+02, and 0.123+100 once the exponent
// needs three digits.
std::optional<ReportValue> ParseReal(std::string_view field) {
    field = Trim(field);
    if (field.empty()) return std::nullopt;
    if (field.find_first_not_of('*') == std::string_view::npos) {
        return ReportValue{std::numeric_limits<double>::infinity(), std::string(field)};
    }
    std::string text(field);
    // With no exponent letter, a sign after the first character begins the exponent. In
    // "0.123+100" the last sign is at index 5, giving "0.123E+100", and "-0.123-05" becomes
    // "-0.123E-05".
    if (text.find_first_of("EeDd") == std::string::npos) {
        const auto sign = text.find_last_of("+-");
        if (sign != std::string::npos && sign > 0) text.insert(sign, 1, 'E');
    }
    for (char& c : text) {
        // from_chars takes only E or e as the exponent letter, so a Fortran D exponent is
        // rewritten.
        if (c == 'D' || c == 'd') c = 'E';
    }
    const char* begin = text.data();
    // from_chars rejects a leading plus, so it is stepped over; the whole text must still be
    // consumed.
    if (*begin == '+') ++begin;
    double value = 0.0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return ReportValue{value, std::string(field)};
}

// Returns false for a line that is not a tieback row, which ends the table.
bool TakeTiebackRow(std::string_view line, IterationOutcome& outcome) {
    const auto words = Words(line);
    // A row is exactly six fields: number, station and four reals. Anything else, such as a blank
    // line, ends the table.
    if (words.size() != 6) return false;
    const auto number = ParseInt(words[0]);
    const auto station = ParseInt(words[1]);
    std::optional<ReportValue> values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = ParseReal(words[i + 2]);
        if (!values[i]) return false;
    }
    if (!number || !station) return false;
    outcome.tiebacks.push_back({*number, *station, *values[0], *values[1], *values[2], *values[3]});
    return true;
}

bool StartsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

bool IsErrorMessage(std::string_view line) {
    return line == kTooMuchData || StartsWith(line, kErrorPrefix) || StartsWith(line, kInputErrorPrefix) ||
           StartsWith(line, kFatalErrorPrefix);
}

class Scanner {
public:
    void Take(std::string_view line) {
        line = TrimEnd(line);
        // The two lines after the tieback header are passed over before any other test.
        if (rowsToSkip_ > 0) {
            --rowsToSkip_;
            return;
        }
        if (inTable_) {
            // The table can only be open once a case with results exists, so back() and its
            // results are present. A line that is not a row ends the table and is then handled
            // like any other line.
            inTable_ = TakeTiebackRow(line, *summary_.cases.back().results);
            if (inTable_) return;
        }
        if (ContinueWarning(line)) return;
        // A line containing WARNING that is also an error message is kept as an error, not as a
        // warning.
        if (line.find(kWarning) != std::string_view::npos && !IsErrorMessage(line)) {
            StartWarning(line);
        } else if (line.find(kBanner) != std::string_view::npos) {
            summary_.cases.emplace_back();
        } else if (line == kEndOfAnalysis) {
            summary_.endOfAnalysis = true;
        } else if (!summary_.cases.empty()) {
            TakeCaseLine(line, summary_.cases.back());
        } else if (IsErrorMessage(line)) {
            summary_.errorsBeforeFirstCase.emplace_back(Trim(line));
        }
    }

    ReportSummary Result() && { return std::move(summary_); }

private:
    std::vector<std::string>& Warnings() {
        return summary_.cases.empty() ? summary_.warningsBeforeFirstCase : summary_.cases.back().warnings;
    }

    void StartWarning(std::string_view line) {
        // Keep the words: "**** WARNING ****" and "----WARNING----" are decoration.
        std::string text(Trim(line));
        // Asterisks are stripped from both ends first, then dashes, trimming after each pass.
        // "**** WARNING ****" becomes "WARNING", while "WARNING -- text" keeps its inner dashes.
        for (const char decoration : {'*', '-'}) {
            while (!text.empty() && text.front() == decoration) text.erase(0, 1);
            while (!text.empty() && text.back() == decoration) text.pop_back();
            text = std::string(Trim(text));
        }
        Warnings().push_back(text);
        warningLinesLeft_ = kMostWarningLines - 1;
    }

    // A line that goes on the warning under way.
    bool ContinueWarning(std::string_view line) {
        if (warningLinesLeft_ == 0) return false;
        const std::string_view text = Trim(line);
        // A blank line, an error, a banner, the end marker, a RESULTS line or another warning ends
        // the warning under way, and that line is then handled as usual.
        if (text.empty() || IsErrorMessage(line) || line.find(kBanner) != std::string_view::npos ||
            line == kEndOfAnalysis || StartsWith(line, kResults) || text.find(kWarning) != std::string_view::npos) {
            warningLinesLeft_ = 0;
            return false;
        }
        --warningLinesLeft_;
        std::string& warning = Warnings().back();
        // Joined with one blank unless the text already ends in one.
        warning += (warning.empty() || warning.ends_with(' ') ? "" : " ");
        warning += text;
        return true;
    }

    void TakeCaseLine(std::string_view line, CaseSummary& current) {
        if (IsErrorMessage(line)) {
            current.errors.emplace_back(Trim(line));
        } else if (StartsWith(line, kResults)) {
            // Each RESULTS line replaces the earlier outcome, so the last iteration is kept. The
            // iteration number is 0 when the rest of the line is not a plain integer.
            current.results.emplace();
            current.results->iteration = ParseInt(line.substr(kResults.size())).value_or(0);
        } else if (current.results) {
            TakeResultsLine(line, *current.results);
        }
    }

    void TakeResultsLine(std::string_view line, IterationOutcome& outcome) {
        if (line == kOffCurves) {
            outcome.offCurves = true;
        } else if (StartsWith(line, kExceeded)) {
            // The count is read from the four characters after the marker, and is 0 when they are
            // not an integer.
            outcome.exceededStations = ParseInt(line.substr(kExceeded.size(), 4)).value_or(0);
        } else if (line == kNotClosed) {
            outcome.notClosed = true;
        } else if (StartsWith(line, kTiebackHeader)) {
            rowsToSkip_ = kLinesBetweenHeaderAndRows;
            inTable_ = true;
        }
    }

    ReportSummary summary_;
    int rowsToSkip_ = 0;
    bool inTable_ = false;
    int warningLinesLeft_ = 0;
};

}  // namespace

bool HasOverflowedValue(const TiebackForce& tieback) {
    // isfinite also catches NaN, so an undefined force counts as overflowed.
    return !std::isfinite(tieback.depth.value) || !std::isfinite(tieback.horizontalPerStation.value) ||
           !std::isfinite(tieback.alongAnchorPerStation.value) || !std::isfinite(tieback.perTieback.value);
}

bool HasProblem(const CaseSummary& c) {
    // Being off the curves, exceeding the allowable deflection, or having warnings does not make a
    // case a problem.
    return !c.errors.empty() ||
           (c.results && (c.results->notClosed ||
                          std::any_of(c.results->tiebacks.begin(), c.results->tiebacks.end(), HasOverflowedValue)));
}

bool HasProblem(const ReportSummary& report) {
    // A report without END OF ANALYSIS is a problem even when every case is clean.
    return !report.endOfAnalysis || !report.errorsBeforeFirstCase.empty() ||
           std::any_of(report.cases.begin(), report.cases.end(), [](const CaseSummary& c) { return HasProblem(c); });
}

ReportSummary ScanReport(std::istream& report) {
    Scanner scanner;
    std::string line;
    while (std::getline(report, line)) scanner.Take(line);
    return std::move(scanner).Result();
}

ReportSummary ScanReportFile(const std::filesystem::path& report) {
    // Opened in binary, so a carriage return stays on each line until TrimEnd drops it.
    std::ifstream in(report, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read the report " + report.string());
    return ScanReport(in);
}

}  // namespace torven::run
