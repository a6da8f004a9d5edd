#pragma once
// The earth-pressure generator and the surcharge pressure of a case, as the
// run calls them.
#include "engine/soil_context.h"

namespace torven::soil {

// Writes the soil sections of the report and KESTRA.001 for a case with
// generated earth pressure.
void generateEarthPressure(SoilContext& context);

// Pressure from the case's surcharge rows per unit width at a depth.
double casePressureFromSurcharges(SoilContext& context, double depth);

}  // namespace torven::soil
