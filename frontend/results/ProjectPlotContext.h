#pragma once
// The plot data file reader's view of the project.
#include "frontend/results/PlotFileContext.h"

namespace torven::data {
class TProgramData;
}

namespace torven::results {

// Unit system, long-term option, soil layers (type and bottom depth of each
// row of the soil-layer table) and the wall's length and free height.
PlotFileContext PlotContextOf(const data::TProgramData& project);

}  // namespace torven::results
