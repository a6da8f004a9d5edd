#pragma once
// Units of a study's outputs as results.csv carries them: the result graphs'
// units for the station values, the report's for the tieback forces.
#include <string>
#include <string_view>

namespace torven::study {

// For "max_deflection", "max_moment", "max_shear", "max_reaction" and
// "tieback_force" in unit system 1 (English), 2 (SI) or 3 (free); empty for
// other outputs (iterations) or an unknown system.
std::string OutputUnit(std::string_view output, int unitSystem);
// The unit of the depths beside the station values.
std::string DepthUnit(int unitSystem);

}  // namespace torven::study
