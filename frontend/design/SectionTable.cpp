/*
 * Parses a CSV table of wall sections. Blank lines and lines starting with # are skipped, the
 * first remaining line is a header whose five fields are checked against kColumns, and each later
 * line becomes a Section of a name and four positive numbers. Every failure goes through Place,
 * which adds the file, line and column caption to a DesignError. ReadSectionTable loads the file
 * and hands its text to ParseSectionTable.
 */
#include "frontend/design/SectionTable.h"

#include <array>
#include <cmath>
#include <set>

#include "frontend/data/DecimalText.h"
#include "frontend/data/InputFile.h"
#include "frontend/project/TextFile.h"
#include "frontend/design/DesignError.h"
#include "frontend/study/ResultRow.h"

namespace torven::design {

namespace {

// A column the header must name, with the SectionUnits member holding the unit it must state;
// nullptr (name, weight) means the project fixes no unit.
struct HeaderColumn {
    std::string_view caption;
    const std::string SectionUnits::*unit;   // none: any unit, stated
};

// Column c (counted from 1) of every line is kColumns[c - 1]; Place::Fail uses the same index to
// name the column, so this order and the row parsing must agree.
const std::array<HeaderColumn, 5> kColumns = {{
    {"name", nullptr},
    {"EI", &SectionUnits::stiffness},
    {"moment capacity", &SectionUnits::moment},
    {"shear capacity", &SectionUnits::shear},
    {"weight", nullptr},
}};

// Also drops a trailing carriage return, so " 12\r" gives "12"; text of only spaces and tabs gives
// an empty string.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Holds a reference to the path, so it lives only as long as the path passed to ParseSectionTable.
class Place {
public:
    Place(const std::filesystem::path& file, std::size_t line) : file_(file), line_(line) {}
    [[noreturn]] void Fail(std::size_t column, const std::string& why) const {
        std::string where = file_.string() + ": line " + std::to_string(line_);
        if (column > 0) {
            where += ", column " + std::to_string(column) + " (" + std::string(kColumns[column - 1].caption) + ")";
        }
        throw DesignError(where + ": " + why);
    }

private:
    const std::filesystem::path& file_;
    std::size_t line_;
};

// "EI (lbs-in^2)" -> caption "EI", unit "lbs-in^2".
std::string CheckHeaderField(const Place& place, std::size_t column, const std::string& field, const SectionUnits& units) {
    const HeaderColumn& expected = kColumns[column - 1];
    const std::size_t open = field.find('(');
    const std::string caption = Trimmed(field.substr(0, open));
    // The caption is the trimmed text before the first '(', compared ignoring case, so "ei
    // (lbs-in^2)" passes.
    const bool captionOk = caption.size() == expected.caption.size() &&
                           std::equal(caption.begin(), caption.end(), expected.caption.begin(),
                                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    if (!captionOk) place.Fail(column, "the header names \"" + field + "\" where \"" + std::string(expected.caption) + "\" belongs");
    // The name column states no unit, so its check ends with the caption.
    if (column == 1) return {};
    const std::size_t close = field.rfind(')');
    // The unit lies between the first '(' and the last ')'; a missing or misplaced parenthesis
    // counts as no unit and fails below.
    const std::string unit = open == std::string::npos || close == std::string::npos || close < open
                                 ? std::string()
                                 : Trimmed(field.substr(open + 1, close - open - 1));
    const std::string wanted = expected.unit ? units.*expected.unit : std::string();
    if (unit.empty()) {
        place.Fail(column, "the header states no unit; write it in parentheses" +
                               (wanted.empty() ? std::string() : ", (" + wanted + ") for this project"));
    }
    // A project unit must match exactly, case included; the weight column has none to match and
    // accepts any stated unit.
    if (!wanted.empty() && unit != wanted) {
        place.Fail(column, "the unit (" + unit + ") is not the project's (" + wanted + ")");
    }
    return unit;
}

// Rejects a failed read, infinity, NaN, zero and negatives, so "0", "-3" and "abc" all fail.
double PositiveNumber(const Place& place, std::size_t column, const std::string& field) {
    const std::string text = Trimmed(field);
    const auto number = data::ReadDecimal(text);
    const double value = static_cast<double>(number.value);
    if (number.status != data::DecimalStatus::Ok || !std::isfinite(value) || value <= 0) {
        place.Fail(column, std::string("\"").append(text).append("\" is not a number above zero"));
    }
    return value;
}

}  // namespace

SectionTable ParseSectionTable(std::string_view text, const std::filesystem::path& file, const SectionUnits& units) {
    SectionTable table;
    bool header = false;
    std::set<std::string> names;
    std::size_t lineNumber = 0;
    // Every line is counted, comments and blanks too, so messages give the file's own line
    // numbers.
    for (const std::string& line : data::SplitLines(std::string(text))) {
        ++lineNumber;
        const std::string content = Trimmed(line);
        if (content.empty() || content[0] == '#') continue;
        const Place place(file, lineNumber);
        const std::vector<std::string> fields = study::SplitCsvLine(content);
        // Checked before the header test, so a header with the wrong count fails for the whole
        // line (column 0).
        if (fields.size() != kColumns.size()) {
            place.Fail(0, std::to_string(fields.size()) + " columns where name, EI, moment capacity, shear capacity "
                          "and weight belong");
        }
        if (!header) {
            for (std::size_t c = 1; c <= fields.size(); ++c) {
                const std::string unit = CheckHeaderField(place, c, fields[c - 1], units);
                // Only the weight unit is kept; the others already equal the project's.
                if (c == kColumns.size()) table.weightUnit = unit;
            }
            header = true;
            continue;
        }
        Section section;
        section.name = Trimmed(fields[0]);
        if (section.name.empty()) place.Fail(1, "the section has no name");
        // insert reports false for a name already seen; names compare exactly after trimming, so
        // "A" and "a" differ.
        if (!names.insert(section.name).second) place.Fail(1, "the section " + section.name + " is named twice");
        section.stiffness = PositiveNumber(place, 2, fields[1]);
        section.momentCapacity = PositiveNumber(place, 3, fields[2]);
        section.shearCapacity = PositiveNumber(place, 4, fields[3]);
        section.weight = PositiveNumber(place, 5, fields[4]);
        table.sections.push_back(std::move(section));
    }
    // Also reached by empty text or a file holding only a header or comments.
    if (table.sections.empty()) throw DesignError(file.string() + ": the section table holds no sections");
    return table;
}

SectionTable ReadSectionTable(const std::filesystem::path& file, const SectionUnits& units) {
    const data::InputText text = data::ReadInputFile(file);
    // A non-empty problem means the read failed; the message joins the action that failed with the
    // problem.
    if (!text.problem.empty()) {
        throw DesignError(file.string() + ": cannot " + text.action + " the section table: " + text.problem);
    }
    return ParseSectionTable(text.text, file, units);
}

}  // namespace torven::design
