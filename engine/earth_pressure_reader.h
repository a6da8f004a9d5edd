#pragma once
// Earth pressure of a case: the user table or the generated one read back
// from its scratch file, the soil record, and the station loads they give.
#include "engine/case_input.h"
#include "engine/generators.h"

namespace torven {

// Reads the earth-pressure records of a case, has the generator write the
// table where the case asks for it, echoes the table and adds its loads to
// the wall.
void readEarthPressure(CaseInput& input, const Generators& generators, SoilContext& soil);

}  // namespace torven
