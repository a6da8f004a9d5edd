#pragma once
// The text of the input data file and of a stage file, as the project's
// writers save them; writing leaves the project as it is.
#include <string>

namespace torven::data {

class TProgramData;

// The data set, the long-term code and, when it is 9, the long-term set
// and a closing 0.
std::string InputFileText(const TProgramData& project);

// The current stage's data set, ended by its stage number instead of the
// long-term code.
std::string StageFileText(const TProgramData& project);

}  // namespace torven::data
