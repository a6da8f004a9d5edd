#pragma once
// The p-y curve generator of a case: the p-y profile and its report, then
// the curves of every layer, handed to the iteration through SOILDATA
// together with the user curves.
#include "engine/soil_context.h"

namespace torven::py {

// Writes SOILDATA in the current directory and the curve sections of the
// report; warnings of the soil lookups and stops go to the context's
// warnings stream as well.
void generatePYCurves(SoilContext& context);

}  // namespace torven::py
