#pragma once
// The answer of a design in lines for a window: the shortest wall and what
// governs it, per criterion the shortest length from which it holds, what
// the answer's length leaves out, and the design's notes.
#include <string>
#include <vector>

#include "frontend/design/LengthDesign.h"

namespace torven::design {

std::vector<std::string> AnswerLines(const DesignResult& result);

// The increments of the chosen design's answer, or none.
std::optional<int> AnswerIncrements(const DesignResult& result);

}  // namespace torven::design
