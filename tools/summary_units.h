#pragma once
// The units of a run's summary figures, written once in the result core and
// shared by torven-run's summary, the calculation report and the Python
// module, so that they agree.
#include "frontend/results/SummaryFigures.h"

namespace torven::cli {

using results::SummaryUnits;
using results::SummaryUnitsFor;

}  // namespace torven::cli
