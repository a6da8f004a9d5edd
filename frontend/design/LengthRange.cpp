/*
 * Works out which wall lengths a design tries, in whole increments of the wall's increment length.
 * The geometry's depths are in file units; DepthOfStation converts a station count to the unit of
 * depths through fileUnitsPerDepthUnit. RangeOfIncrements starts one increment below the
 * excavation and, without a given range, ends at twice the current increment count or at
 * maxIncrements, whichever is smaller. The end is capped at the deepest user p-y curve with a
 * note, and an empty range throws DesignError stating the bounds.
 */
#include "frontend/design/LengthRange.h"

#include <algorithm>
#include <cmath>

#include "frontend/design/DesignError.h"
#include "frontend/study/NumberText.h"

namespace torven::design {

namespace {

using study::NumberText;

// Stations computed from lengths typed in another unit land a hair off.
constexpr double kStationTolerance = 1e-9;

// "25 ft".
std::string LengthText(const WallGeometry& wall, double depth) {
    // Without a depth unit, the number stands alone.
    return NumberText(depth) + (wall.depthUnit.empty() ? "" : " " + wall.depthUnit);
}

std::string StationText(const WallGeometry& wall, int station) { return LengthText(wall, DepthOfStation(wall, station)); }

}  // namespace

// 40 stations of 0.5 file units, at 1 file unit per depth unit, give 20.
double DepthOfStation(const WallGeometry& wall, int station) {
    return station * wall.incrementLength / wall.fileUnitsPerDepthUnit;
}

IncrementRange RangeOfIncrements(const WallGeometry& wall, const std::optional<std::pair<double, double>>& lengths) {
    // Written as !(> 0) so that a NaN increment length is refused as well.
    if (!(wall.incrementLength > 0) || wall.increments < 1) {
        throw DesignError("the wall has no increments of a length above zero");
    }
    const double tip = wall.increments * wall.incrementLength;
    // Both depths are compared in file units; the message converts them to the unit of depths.
    if (wall.excavation >= tip) {
        throw DesignError("the excavation depth " + LengthText(wall, wall.excavation / wall.fileUnitsPerDepthUnit) +
                          " is at or below the wall's tip at " + LengthText(wall, tip / wall.fileUnitsPerDepthUnit));
    }
    // The shortest wall reaches one increment below the excavation.
    const int shortest = static_cast<int>(std::ceil(wall.excavation / wall.incrementLength - kStationTolerance)) + 1;
    // One increment in the unit of depths, the unit the requested range is given in, so dividing
    // by it turns lengths into station counts.
    const double perIncrement = DepthOfStation(wall, 1);
    IncrementRange range;
    // With excavation 12.0 and increment 0.5, the shortest is ceil(24 - 1e-9) + 1 = 25; with
    // excavation 12.2 it is ceil(24.4) + 1 = 26.
    range.first = shortest;
    // Without a given range, the last station is twice the wall's current increments, but no more
    // than maxIncrements.
    range.last = std::min(wall.maxIncrements, 2 * wall.increments);
    if (lengths) {
        // A range of [20, 40] ft at 0.5 ft per increment gives stations 40 to 80, but never fewer
        // than the shortest or more than maxIncrements.
        range.first = std::max(shortest, static_cast<int>(std::ceil(lengths->first / perIncrement - kStationTolerance)));
        range.last = std::min(wall.maxIncrements,
                              static_cast<int>(std::floor(lengths->second / perIncrement + kStationTolerance)));
    }
    // Without user curves, only maxIncrements limits the end.
    const int longest = std::min(wall.maxIncrements, wall.deepestUserCurve.value_or(wall.maxIncrements));
    // The note is added only when the curve limit actually cut the range short.
    if (range.last > longest) {
        range.last = longest;
        range.note = "the range stops at " + StationText(wall, longest) +
                     ", the deepest user p-y curve (node " + std::to_string(longest) +
                     "): p-y curves are not generated, so a longer wall would have no soil resistance below it";
    }
    // The message gives the increment size and both ends, plus the requested range when there was
    // one, so the user can see which bound emptied the range.
    if (range.first > range.last) {
        std::string message = "no wall length is left to try: lengths run in whole increments of " +
                              StationText(wall, 1) + " from " + StationText(wall, shortest) +
                              " (the excavation depth plus one increment) to " + StationText(wall, longest);
        if (lengths) message += ", and the range asks for " + NumberText(lengths->first) + " to " + NumberText(lengths->second);
        throw DesignError(message);
    }
    return range;
}

}  // namespace torven::design
