/*
 * Produces the copies of a study's results.csv: a byte-for-byte copy, and a workbook whose single
 * "Results" sheet holds the CSV's rows. File and workbook errors are rethrown as StudyError, so
 * callers catch a single type.
 */
#include "frontend/study/ResultsCopies.h"

#include <fstream>

#include "frontend/project/TextFile.h"
#include "frontend/results/workbook/PlotWorkbook.h"
#include "frontend/results/workbook/TableWorkbook.h"
#include "frontend/study/ResultRow.h"
#include "frontend/study/StudyError.h"

namespace torven::study {

namespace fs = std::filesystem;

void CopyResultsCsv(const fs::path& resultsCsv, const fs::path& target) {
    try {
        // A FileError from reading or saving becomes a StudyError with the same message.
        data::SaveOutputFile(target, data::ReadFileText(resultsCsv));
    } catch (const data::FileError& error) {
        throw StudyError(error.what());
    }
}

void WriteResultsWorkbook(const fs::path& resultsCsv, const fs::path& target) {
    std::ifstream results(resultsCsv, std::ios::binary);
    if (!results) throw StudyError("cannot read " + resultsCsv.string());
    // The workbook writer pulls rows through this callback. Blank lines, including a lone "\r",
    // are skipped, and false marks the end of the file.
    const auto nextRow = [&results](std::vector<std::string>& fields) {
        for (std::string line; std::getline(results, line);) {
            if (line.empty() || line == "\r") continue;
            fields = SplitCsvLine(line);
            return true;
        }
        return false;
    };
    try {
        results::WriteTableWorkbook(target, "Results", nextRow);
    } catch (const results::WorkbookError& error) {
        throw StudyError("cannot write " + target.string() + ": " + error.what());
    }
}

void WriteAskedCopies(const StudyDefinition& study, const fs::path& folder) {
    // The workbook is written beside results.csv, and only when the study asks for it.
    if (study.workbook) WriteResultsWorkbook(folder / "results.csv", folder / kResultsWorkbook);
}

}  // namespace torven::study
