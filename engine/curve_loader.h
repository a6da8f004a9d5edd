#pragma once
// Loading the p-y curves of a case: user curves from the data file, generated
// curves read back from the generator's scratch file, their echo and plot
// records.
#include <vector>

#include "engine/case_input.h"
#include "engine/curve_table.h"
#include "engine/generators.h"

namespace torven {

// The curves the iteration works with, user curves first.
std::vector<PYCurve> loadCurves(CaseInput& input, const Generators& generators, SoilContext& soil);

}  // namespace torven
