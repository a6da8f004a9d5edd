#pragma once
// The nonlinear iteration of a case against its p-y curves, with the outer
// loop of moment-dependent stiffness, the monitor file and the results table.
#include <ostream>
#include <vector>

#include "engine/case_input.h"
#include "engine/curve_table.h"

namespace torven {

// Solves the wall of the case against its curves, writes the monitor lines
// and the results table; returns the results at stations 0 .. N+1.
std::vector<StationResult> iterate(CaseInput& input, const std::vector<PYCurve>& curves, std::ostream& monitor);

// The forces of the case's tiebacks from the solved deflections.
void writeTiebackResults(CaseInput& input);

}  // namespace torven
