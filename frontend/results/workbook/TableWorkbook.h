#pragma once
// A workbook of one sheet holding a table as it is: the first row its
// header, fields that read as numbers written as numbers, the rest as text.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace torven::results {

// Written and put in place as WriteWorkbook does; WorkbookError says why not.
// nextRow fills the next row and returns false after the last: rows are
// written as they come, so a table of any length takes the memory of a row.
using TableRows = std::function<bool(std::vector<std::string>& row)>;
void WriteTableWorkbook(const std::filesystem::path& target, const std::string& sheetName, const TableRows& nextRow);

}  // namespace torven::results
