#pragma once
// The catalog's parameters grouped as the dialogs and tables show them: the
// wall, each soil layer by its row, the loads, the tiebacks, the water and
// the surcharges, for the desktop window's list.
#include <cstddef>
#include <string>
#include <vector>

#include "frontend/study/ParameterCatalog.h"

namespace torven::study {

struct ParameterGroup {
    std::string title;                  // "Wall", "Soil layer 2", ...
    std::vector<std::size_t> members;   // indexes into the catalog's parameters, in its order
};

// The group title of a parameter name: "Soil layer 2" for soil[2].cohesion.
std::string GroupTitle(const std::string& name);

// Groups in the order wall, soil layers (by row), long-term soil layers,
// loads, tiebacks, restraints, springs, p-y modifiers, water, surcharges;
// no group is empty.
std::vector<ParameterGroup> GroupParameters(const std::vector<ProjectParameter>& parameters);

}  // namespace torven::study
