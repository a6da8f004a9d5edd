#pragma once
// Turns the project and the deflection line into the primitives of the 3-D view.
#include <vector>

#include "frontend/scene/ScenePrimitives.h"

namespace torven::data {
class TProgramData;
}

namespace torven::results {

// What the scene contains; the axes are drawn by the view itself.
struct ShowSettings {
    bool wall = true;
    bool soilLayers = true;
    bool waterLevel = true;
    bool surcharge = true;
    bool concentratedLoads = true;
    bool tiebacks = true;
    bool boundaryConditions = true;
    bool lateralSprings = true;
    bool deformedShape = false;
    bool undeformedModel = false;
};

// The deformed wall: the deflection of every node from the top (stored
// units: inches in English projects) and the exaggeration factor.
struct Deflections {
    std::vector<long double> values;
    double factor = 1;
};

Scene BuildScene(const data::TProgramData& project, const ShowSettings& show, const Deflections& deflections);

}  // namespace torven::results
