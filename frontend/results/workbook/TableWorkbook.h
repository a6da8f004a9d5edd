#pragma once
// A workbook of one sheet holding a table as it is: the first row its
// header, fields that read as numbers written as numbers, the rest as text.
#include <filesystem>
#include <string>
#include <vector>

namespace torven::results {

// Written and put in place as WriteWorkbook does; WorkbookError says why not.
void WriteTableWorkbook(const std::filesystem::path& target, const std::string& sheetName,
                        const std::vector<std::vector<std::string>>& rows);

}  // namespace torven::results
