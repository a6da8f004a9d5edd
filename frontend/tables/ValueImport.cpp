/*
 * Turns text into table rows. TextLines splits raw text into lines, ParseNumbers reads numbers
 * from one line, and ImportValueLines writes each line whose count matches the visible columns
 * into the next row from the top, then deletes the rows after the last one filled.
 * ReadValuesFromFile reads the whole file before taking the same path.
 */
#include "frontend/tables/ValueImport.h"

#include "frontend/data/AssignError.h"
#include "frontend/data/DecimalText.h"
#include "frontend/data/GeneralFormat.h"
#include "frontend/data/InputFile.h"
#include "frontend/tables/TColumn.h"
#include "frontend/tables/TGridTable.h"

namespace torven::tables {

namespace {

constexpr int kImportDigits = 15;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

}  // namespace

std::vector<long double> ParseNumbers(std::string_view line) {
    std::vector<long double> numbers;
    std::size_t pos = 0;
    while (numbers.size() < static_cast<std::size_t>(kMaxNumbersPerLine)) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        if (pos >= line.size()) break;
        std::size_t end = pos;
        while (end < line.size() && !IsSeparator(line[end])) ++end;
        const data::DecimalResult number = data::ReadDecimal(line.substr(pos, end - pos));
        if (number.status != data::DecimalStatus::Ok) break;
        numbers.push_back(number.value);
        if (end >= line.size()) break;
        // pos steps one past the separator that ended the word, and blanks are skipped on the next
        // pass, so "1, 2" reads as two numbers.
        pos = end + 1;
    }
    return numbers;
}

ImportResult ImportValueLines(TGridTable& table, const std::vector<std::string>& lines) {
    ImportResult result;
    const int rowsBefore = table.RowCount();
    const std::size_t columns = static_cast<std::size_t>(table.VisibleColumnCount());
    for (const std::string& line : lines) {
        if (table.MaxRows() > 0 && result.accepted >= table.MaxRows()) break;
        const std::vector<long double> numbers = ParseNumbers(line);
        // Lines with too few or too many numbers, blank ones included, are skipped without ending
        // the import; a table with no visible columns accepts nothing.
        if (numbers.size() != columns || columns == 0) continue;
        const int row = result.accepted;
        if (row >= rowsBefore) table.AddRowGroup();
        try {
            for (std::size_t j = 0; j < columns; ++j)
                table.VisibleColumn(static_cast<int>(j)).SetText(row, data::FormatGeneral(numbers[j], kImportDigits));
        } catch (const data::AssignError& error) {
            // The rows filled so far stay; the refused value is named.
            result.error = error.what();
            // The failing row counts as accepted, so the trimming below keeps it with the cells
            // already set in it.
            ++result.accepted;
            break;
        }
        ++result.accepted;
    }
    // A row is only added right before it is filled, so nothing accepted means nothing was added;
    // returning here skips the trimming and keeps every old row.
    if (result.accepted == 0) {
        result.error = "No values were read: no line holds " + std::to_string(columns) +
                       " numbers (one for each column, separated by blanks, TABs or commas).";
        return result;
    }
    // With 10 rows and 4 accepted, index 4 is deleted until 4 rows remain; a call that removes
    // nothing ends the loop.
    while (table.RowCount() > result.accepted) {
        const int before = table.RowCount();
        table.DeleteRowGroup(result.accepted);
        if (table.RowCount() == before) break;  // held at its minimum rows
    }
    return result;
}

std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // CR and LF both end a line and CR LF counts as one break, so "a\r\nb" gives two lines and
        // "a\n\nb" three, the middle one empty; a break at the very end adds no empty line.
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

ImportResult ReadValuesFromFile(TGridTable& table, const std::filesystem::path& file) {
    // The whole file is read before any row changes, so a file that fails
    // half-way leaves the table as it was.
    // A pipe or device is refused rather than waited on, as a data file is.
    const data::InputText input = data::ReadInputFile(file);
    // A read problem returns before any line is parsed, so the table is untouched and accepted
    // stays 0.
    if (!input.problem.empty()) return ImportResult{0, "Cannot read " + file.string() + ": " + input.problem};
    return ImportValueLines(table, TextLines(input.text));
}

}  // namespace torven::tables
