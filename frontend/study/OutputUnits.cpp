/*
 * Maps study output names and unit-system numbers to unit labels, leaving the text empty when no
 * label applies.
 */
#include "frontend/study/OutputUnits.h"

#include "frontend/results/UnitSymbols.h"

namespace torven::study {

std::string OutputUnit(std::string_view output, int unitSystem) {
    if (unitSystem < 1 || unitSystem > 3) return {};
    // 1 is English and 2 SI; system 3 falls through both conditions to the generic letters, e.g.
    // F-L for the moment.
    const bool english = unitSystem == 1, si = unitSystem == 2;
    if (output == "max_deflection") return results::UnitSymbols("L", unitSystem);
    // As the plot data reader titles the moment and shear graphs.
    if (output == "max_moment") return english ? "in-kips" : si ? "m-kN" : "F-L";
    if (output == "max_shear") return english ? "kips" : si ? "kN" : "F";
    if (output == "max_reaction" || output == "tieback_force") return results::UnitSymbols("F", unitSystem);
    return {};
}

std::string DepthUnit(int unitSystem) {
    return unitSystem == 1 ? "ft" : unitSystem == 2 ? "m" : unitSystem == 3 ? "L" : "";
}

}  // namespace torven::study
