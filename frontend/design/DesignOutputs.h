#pragma once
// The design's files: design.csv with a row per length (and section), and
// design.json with the answer.
#include <string>

#include "frontend/design/LengthDesign.h"

namespace torven::design {

// Units of the design's values in a unit system (1 English, 2 SI, 3 free).
struct DesignUnits {
    std::string length, deflection, moment, shear, force;
};
DesignUnits DesignUnitsOf(int unitSystem);

std::string DesignCsvText(const DesignResult& result);
std::string DesignJsonText(const DesignResult& result);

// One line for the terminal: the answer or why there is none.
std::string AnswerLine(const DesignResult& result);

}  // namespace torven::design
