/*
 * Streams rows from nextRow into one sheet of a constant-memory workbook. Row 0 is written as bold
 * text. Later fields become numbers when ReadDecimal reads them as Ok and stay text otherwise, and
 * empty fields leave their cells blank. The file is finished through WorkbookFile::Place, and a
 * FileError is rethrown as WorkbookError.
 */
#include "frontend/results/workbook/TableWorkbook.h"

#include "frontend/data/DecimalText.h"
#include "frontend/project/TextFile.h"
#include "frontend/results/workbook/WorkbookFile.h"

namespace torven::results {

void WriteTableWorkbook(const std::filesystem::path& target, const std::string& sheetName, const TableRows& nextRow) {
    try {
        // true selects constant-memory mode, in which rows must be written in order, so each row
        // is written as it arrives.
        WorkbookFile file(target, true);
        lxw_workbook* book = file.Book().get();
        lxw_worksheet* sheet = Made(workbook_add_worksheet(book, sheetName.c_str()), "Sheet " + sheetName);
        lxw_format* header = workbook_add_format(book);
        format_set_bold(header);
        // Frozen before any row, as a sheet written in constant memory wants.
        worksheet_freeze_panes(sheet, 1, 0);
        // One buffer is reused for every call; nextRow fills it with the next row's fields.
        std::vector<std::string> fields;
        for (std::size_t r = 0; nextRow(fields); ++r) {
            for (std::size_t c = 0; c < fields.size(); ++c) {
                const std::string& field = fields[c];
                const auto row = static_cast<lxw_row_t>(r);
                const auto col = static_cast<lxw_col_t>(c);
                if (field.empty()) continue;
                const auto number = data::ReadDecimal(field);
                // The header row always stays text, so a header such as "10" is not turned into a
                // number.
                if (r > 0 && number.status == data::DecimalStatus::Ok) {
                    Check(worksheet_write_number(sheet, row, col, static_cast<double>(number.value), nullptr), "Cell");
                } else {
                    Check(worksheet_write_string(sheet, row, col, field.c_str(), r == 0 ? header : nullptr), "Cell");
                }
            }
        }
        file.Place();
    } catch (const data::FileError& error) {
        throw WorkbookError(error.what());
    }
}

}  // namespace torven::results
