#pragma once
// One data set of the input data file: records R1 to R13.
#include <string_view>

namespace torven::data {

class FileText;
class TProgramData;

// The tables of switched-off options are written as empty and the last
// stiffness row as constant, the project left as it is. The long-term set
// takes its distributed loads and soil layers from the long-term tables.
void WriteDataSet(const TProgramData& project, std::string_view title, bool longTerm, FileText& out);

}  // namespace torven::data
