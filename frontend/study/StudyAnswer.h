#pragma once
// The answer of a finished study read back from its results folder: the
// rows of results.csv as written, the outputs with the project's units, and
// per output its picture and its summary in lines (the numbers summary.json
// holds: spread, the probability of exceeding the limit, the swings).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/study/ResultsTable.h"
#include "frontend/study/StudyFile.h"
#include "frontend/study/StudyGraphs.h"

namespace torven::study {

// A summary's number as the answer shows it: four significant digits.
std::string AnswerNumber(double value);
// A share as a percentage with three significant digits: "0.05 %".
std::string AnswerPercent(double share);
// A results.csv field as the rows' table shows it: a number written with more
// than seven significant digits (a sampled value) in seven; any other field,
// words and shorter numbers, as written. The file keeps every digit.
std::string ShownCell(const std::string& field);

class StudyAnswer {
public:
    // unitSystem and parameterUnits as ReadResults takes them. StudyError
    // when folder/results.csv cannot be read.
    StudyAnswer(StudyDefinition study, const std::filesystem::path& folder, int unitSystem,
                const std::vector<std::string>& parameterUnits);

    const std::vector<std::string>& Header() const { return header_; }
    // The header's names with their units: "case1.max_deflection (in)",
    // "case1.max_deflection_depth (ft)", "tieback[1].prestress (lbs)".
    const std::vector<std::string>& ColumnTitles() const { return titles_; }
    const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
    // The analysis a row holds (its "index" field), none when unreadable.
    std::optional<std::size_t> IndexOfRow(std::size_t row) const;

    const std::vector<ResultColumn>& Outputs() const { return table_.outputs; }
    std::optional<StudyPicture> Picture(std::size_t output) const;
    std::vector<std::string> SummaryLines(std::size_t output) const;

private:
    StudyDefinition study_;
    ResultsTable table_;
    std::vector<std::string> header_;
    std::vector<std::string> titles_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace torven::study
