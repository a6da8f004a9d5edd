/*
 * Unit code 2 selects SI, and any other code selects English. The labels join the force and length
 * names into stress, unit-weight and force-per-length forms such as force/length**2.
 */
#include "engine/soil/soil_units.h"

#include "engine/constants.h"

namespace torven::soil {

double waterUnitWeight(int units) { return units == 2 ? k::kWaterUnitWeightSI : k::kWaterUnitWeightEnglish; }

std::string stressLabel(const UnitLabels& u) { return u.force4 + "/" + u.length2 + "**2"; }

std::string unitWeightLabel(const UnitLabels& u) { return u.force4 + "/" + u.length2 + "**3"; }

std::string forcePerLengthLabel(const UnitLabels& u) { return u.force4 + "/" + u.length2; }

}  // namespace torven::soil
