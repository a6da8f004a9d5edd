/*
 * Picks the summary's unit labels and factors by unit code: codes 1 and 2 have their own sets, and
 * any other code gets generic labels with factors of 1.
 */
#include "tools/summary_units.h"

#include "frontend/data/FileUnits.h"

namespace torven::cli {

SummaryUnits SummaryUnitsFor(int unitCode) {
    switch (unitCode) {
        case 1: return {"in", 1, "ft", "in-kips", "kips", 1.0L / data::kInchesPerFoot, 1.0L / data::kPoundsPerKip};
        case 2: return {"mm", data::kMillimetresPerMetre, "m", "kN-m", "kN", 1, 1};
        default: return {"L", 1, "L", "F-L", "F", 1, 1};
    }
}

}  // namespace torven::cli
