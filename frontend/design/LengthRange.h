#pragma once
// The wall lengths a design tries: whole increments at the tip, the
// increment length kept.
#include <optional>
#include <string>
#include <utility>

namespace torven::design {

struct WallGeometry {
    int increments = 0;
    double incrementLength = 0;        // file units
    double excavation = 0;             // file units; the deepest of the stages
    double fileUnitsPerDepthUnit = 1;  // 12 where depths are feet and the file holds inches
    // The node of the deepest user p-y curve, where the project generates none.
    std::optional<int> deepestUserCurve;
    int maxIncrements = 300;           // as the wall dialog allows
    std::string depthUnit;             // "ft", "m", "L"; messages name it
};

// A station's depth in the unit of depths.
double DepthOfStation(const WallGeometry& wall, int station);

struct IncrementRange {
    int first = 0;
    int last = 0;
    std::string note;   // why the range stops short, when it does
};

// By default from the excavation depth plus one increment to twice the
// wall's length; `lengths` (in the unit of depths) instead when given, kept
// within the lengths a wall can have. Throws DesignError when the excavation
// is at or below the tip or when no length is left.
IncrementRange RangeOfIncrements(const WallGeometry& wall, const std::optional<std::pair<double, double>>& lengths);

}  // namespace torven::design
