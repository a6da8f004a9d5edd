#pragma once
// A study's results.xlsx against the results.csv it copies: a workbook whose
// sheet "Results" has one row per line of results.csv and each number of a
// line in its row.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/data/DecimalText.h"
#include "frontend/project/TextFile.h"
#include "frontend/study/ResultRow.h"
#include "tests/frontend/results/workbook/zip_member.h"
#include "tests/frontend/run/temp_dir.h"

namespace torven::test {

inline void ExpectWorkbookHoldsResults(const std::filesystem::path& workbook, const std::filesystem::path& resultsCsv) {
    EXPECT_NE(ZipMember(workbook, "xl/workbook.xml").find("name=\"Results\""), std::string::npos) << workbook;
    const std::string sheet = ZipMember(workbook, "xl/worksheets/sheet1.xml");
    std::size_t sheetRows = 0;
    for (std::size_t at = sheet.find("<row "); at != std::string::npos; at = sheet.find("<row ", at + 1)) ++sheetRows;
    std::size_t r = 0;
    for (const std::string& line : data::SplitLines(ReadText(resultsCsv))) {
        if (line.empty()) continue;
        ++r;
        const std::size_t start = sheet.find("<row r=\"" + std::to_string(r) + "\"");
        ASSERT_NE(start, std::string::npos) << "no row " << r << " in " << workbook;
        const std::string row = sheet.substr(start, sheet.find("</row>", start) - start);
        for (const std::string& field : study::SplitCsvLine(line)) {
            if (data::ReadDecimal(field).status != data::DecimalStatus::Ok) continue;
            EXPECT_NE(row.find("<v>" + field + "</v>"), std::string::npos) << "row " << r << ": " << field;
        }
    }
    EXPECT_EQ(sheetRows, r) << "rows of " << resultsCsv;
}

}  // namespace torven::test
