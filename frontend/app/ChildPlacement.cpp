/*
 * Fits a new window inside the workspace; without a size of its own it gets at least 3/5 by 3/4 of
 * the room, e.g. 600 by 600 in 1000 by 800.
 */
#include "frontend/app/ChildPlacement.h"

#include <algorithm>

namespace torven::frame {

WindowBox PlaceInside(WindowBox box, bool asksForSize, int roomWidth, int roomHeight) {
    if (roomWidth <= 0 || roomHeight <= 0) return box;
    if (!asksForSize) {
        box.width = std::max(box.width, roomWidth * kDrawingWidthShare[0] / kDrawingWidthShare[1]);
        box.height = std::max(box.height, roomHeight * kDrawingHeightShare[0] / kDrawingHeightShare[1]);
    }
    box.width = std::min(box.width, roomWidth);
    box.height = std::min(box.height, roomHeight);
    // Capping the size first keeps each clamp's upper bound at or above zero.
    box.x = std::clamp(box.x, 0, roomWidth - box.width);
    box.y = std::clamp(box.y, 0, roomHeight - box.height);
    return box;
}

}  // namespace torven::frame
