/*
 * Builds what a finished study shows from its results folder. The constructor reads results.csv
 * once. It hands the text to ReadResults for the typed columns and splits the same text into the
 * raw header and rows, each header name titled with its unit. Picture and SummaryLines then work
 * only from the typed columns and the study. ShownCell, AnswerNumber and AnswerPercent shape the
 * text.
 */
#include "frontend/study/StudyAnswer.h"

#include <algorithm>
#include <sstream>

#include "frontend/data/DecimalText.h"
#include "frontend/data/GeneralFormat.h"
#include "frontend/project/TextFile.h"
#include "frontend/study/OutputUnits.h"
#include "frontend/study/ResultRow.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudySummary.h"

namespace torven::study {

namespace {

std::string WithUnit(double value, const std::string& unit) {
    return AnswerNumber(value) + (unit.empty() ? "" : " " + unit);
}

std::string Titled(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + " (" + unit + ")";
}

// A column's unit: a parameter's own, an output's, or the depths' for the
// depth beside an extreme.
std::string UnitOfColumn(const std::string& name, const ResultsTable& table, int unitSystem) {
    // Parameters are matched first, so a parameter whose name ends in _depth keeps its own unit.
    for (const ResultColumn& parameter : table.parameters) {
        if (parameter.name == name) return parameter.unit;
    }
    const std::string_view depth = "_depth";
    // Example: "case1.max_deflection_depth" is cut to "case1.max_deflection", which names an
    // output, so it takes the depth unit. A name that is only "_depth" is never cut.
    if (name.size() > depth.size() && name.ends_with(depth)) {
        const std::string extreme = name.substr(0, name.size() - depth.size());
        return OutputOfColumn(extreme).empty() ? std::string() : DepthUnit(unitSystem);
    }
    return OutputUnit(OutputOfColumn(name), unitSystem);
}

std::string OptionalWithUnit(const std::optional<double>& value, const std::string& unit) {
    return value ? WithUnit(*value, unit) : "no value";
}

}  // namespace

std::string AnswerNumber(double value) { return data::FormatGeneral(value, 4); }

std::string AnswerPercent(double share) { return data::FormatGeneral(100 * share, 3) + " %"; }

std::string ShownCell(const std::string& field) {
    constexpr int kShownDigits = 7;
    const data::DecimalResult number = data::ReadDecimal(field);
    // Fields that do not read as a decimal number, such as words, are shown as written.
    if (number.status != data::DecimalStatus::Ok) return field;
    // Digits from the first nonzero one to the last: leading and trailing
    // zeros only place the point.
    const std::string mantissa = field.substr(0, field.find_first_of("eE"));
    // Only the part before the exponent is counted, and only its digits, so the point and a sign
    // do not count. Example: "0.001234567891" has 10 digits from its first 1 to its last, so it is
    // rewritten with 7. "1200" and "1.5e-3" have 2 each, so they stay as written.
    const std::size_t first = mantissa.find_first_of("123456789");
    // A mantissa of zeros alone, such as "0.000", is shown as written.
    if (first == std::string::npos) return field;
    const std::size_t last = mantissa.find_last_of("123456789");
    const auto digits = std::count_if(mantissa.begin() + first, mantissa.begin() + last + 1,
                                      [](char c) { return c >= '0' && c <= '9'; });
    return digits > kShownDigits ? data::FormatGeneral(number.value, kShownDigits) : field;
}

StudyAnswer::StudyAnswer(StudyDefinition study, const std::filesystem::path& folder, int unitSystem,
                         const std::vector<std::string>& parameterUnits)
    : study_(std::move(study)) {
    std::string text;
    try {
        text = data::ReadFileText(folder / "results.csv");
    } catch (const data::FileError& error) {
        throw StudyError(error.what());
    }
    std::istringstream results(text);
    table_ = ReadResults(study_, results, unitSystem, parameterUnits);
    // Blank lines are skipped; the first line with text is the header, and every later one is a
    // row, in file order.
    for (const std::string& line : data::SplitLines(text)) {
        if (line.empty()) continue;
        if (header_.empty()) {
            header_ = SplitCsvLine(line);
        } else {
            rows_.push_back(SplitCsvLine(line));
        }
    }
    for (const std::string& name : header_) titles_.push_back(Titled(name, UnitOfColumn(name, table_, unitSystem)));
}

std::optional<std::size_t> StudyAnswer::IndexOfRow(std::size_t row) const {
    // Without an index column this is header_.size(), so a row no longer than the header gives
    // none.
    const auto column = std::find(header_.begin(), header_.end(), "index") - header_.begin();
    if (row >= rows_.size() || static_cast<std::size_t>(column) >= rows_[row].size()) return std::nullopt;
    const auto number = data::ReadDecimal(rows_[row][column]);
    // Only a whole number of at least 1 counts: "3" gives 3, while "0" and "2.5" give none.
    if (number.status != data::DecimalStatus::Ok || number.value < 1 || number.value != static_cast<std::size_t>(number.value)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(number.value);
}

std::optional<StudyPicture> StudyAnswer::Picture(std::size_t output) const {
    if (output >= table_.outputs.size()) return std::nullopt;
    return AnswerGraph(study_, table_, table_.outputs[output]);
}

std::vector<std::string> StudyAnswer::SummaryLines(std::size_t output) const {
    if (output >= table_.outputs.size()) return {};
    const ResultColumn& column = table_.outputs[output];
    const std::string& unit = column.unit;
    // Statistics use only analyses with a value; the count line below shows how many gave one.
    const Spread spread = SpreadOf(column.Known());
    std::vector<std::string> lines = {TitleOf(column),
                                      "Analyses with a value: " + std::to_string(spread.count) + " of " +
                                          std::to_string(table_.analyses)};
    // With no value at all, only the title and the count are shown.
    if (spread.count > 0) {
        lines.push_back("Mean: " + WithUnit(spread.mean, unit));
        lines.push_back("Standard deviation: " + WithUnit(spread.sd, unit));
        lines.push_back("Smallest: " + WithUnit(spread.min, unit));
        lines.push_back("Largest: " + WithUnit(spread.max, unit));
        lines.push_back("5th percentile: " + WithUnit(spread.p5, unit));
        lines.push_back("Median: " + WithUnit(spread.p50, unit));
        lines.push_back("95th percentile: " + WithUnit(spread.p95, unit));
    }
    // A limit adds the exceedance block, counted over the same known values; an empty line
    // separates the blocks.
    if (const auto limit = LimitOf(study_, column.output)) {
        const Exceedance e = ExceedanceOf(column.Known(), *limit);
        lines.push_back("");
        lines.push_back("Limit: " + WithUnit(*limit, unit));
        lines.push_back("Exceeded by " + std::to_string(e.exceeding) + " of " + std::to_string(e.count));
        lines.push_back("Probability of exceeding: " + AnswerPercent(e.probability));
        lines.push_back("95 % confidence interval: " + AnswerPercent(e.low) + " to " + AnswerPercent(e.high));
    }
    // Swings are listed only for a one-at-a-time study, and a missing value shows as "no value".
    if (study_.method == Method::OneAtATime) {
        lines.push_back("");
        lines.push_back("Swings, largest first:");
        for (const Swing& swing : SwingsOf(study_, column)) {
            lines.push_back(swing.parameter + ": swing " + OptionalWithUnit(swing.swing, unit) + " (low " +
                            OptionalWithUnit(swing.low, unit) + ", high " + OptionalWithUnit(swing.high, unit) + ")");
        }
    }
    return lines;
}

}  // namespace torven::study
