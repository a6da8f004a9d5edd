#pragma once
// What a stage changes against the stage before it.
#include <vector>

#include "frontend/report/ReportContent.h"

namespace torven::report {

// The wall's values that differ ("Free Height of Wall: 8 -> 12 ft"), and
// the list tables that differ, whole as the later stage holds them; a table
// the later stage no longer uses is named as dropped.
StageChanges ChangesBetween(int stage, const std::vector<TextTable>& before, const std::vector<TextTable>& after);

}  // namespace torven::report
