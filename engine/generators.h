#pragma once
// Extension points for the soil generators; each may write report sections,
// the scratch files, or throw CheckStop / FatalStop. Tests put their own in
// place of the defaults.
#include <functional>

#include "engine/soil_context.h"

namespace torven {

struct Generators {
    // Writes KESTRA.001 for a case with generated earth pressure.
    std::function<void(SoilContext&)> earthPressure;
    // Pressure from surcharges per unit width at a depth.
    std::function<double(SoilContext&, double depth)> surchargePressureAt;
    // Writes SOILDATA for a case with generated p-y curves.
    std::function<void(SoilContext&)> pyCurves;
};

Generators defaultGenerators();

}  // namespace torven
