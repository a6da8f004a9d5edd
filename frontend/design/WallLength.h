#pragma once
// The wall of the shown stage made longer or shorter at its tip in whole
// increments, the increment length kept: rows that run to the old tip run to
// the new one, and a user pressure table that ends at the old tip goes on to
// a longer wall's tip with its last pressure. What lies below a shortened tip acts on no wall: restraints,
// springs, user p-y curves and the wall's own stiffness and M-EI rows there
// are left out (and listed); loads or tiebacks there make the length invalid.
#include <string>
#include <vector>

#include "frontend/design/LengthRange.h"

namespace torven::data {
class TProgramData;
}

namespace torven::design {

struct LengthChange {
    std::vector<std::string> leftOut;   // "spring row 2 (nodes 41 to 50)"
    std::string invalid;                // why the project cannot have this length; empty when it can
};

LengthChange SetWallIncrements(data::TProgramData& project, int increments);

// The user's project given a new length, every stage of a staged one (its
// stage files written again), with one announcement. The change says why a
// length is invalid; a staged project is then left as it was.
LengthChange ApplyWallIncrements(data::TProgramData& project, int increments);

// The shown stage's wall; the excavation is this stage's.
WallGeometry GeometryOf(const data::TProgramData& project);

}  // namespace torven::design
