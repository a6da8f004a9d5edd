// Where a new child window goes in a workspace too small for it, or placed
// partly outside by the workspace.
#include <gtest/gtest.h>

#include "frontend/app/ChildPlacement.h"

namespace torven::frame {
namespace {

TEST(ChildPlacement, WindowsEndUpWholeInsideTheRoom) {
    struct Case {
        const char* what;
        WindowBox placed;
        bool asksForSize;
        WindowBox expected;
    };
    const Case cases[] = {
        {"inside stays", {10, 20, 300, 200}, true, {10, 20, 300, 200}},
        {"past the right edge moves left", {900, 0, 300, 200}, true, {700, 0, 300, 200}},
        {"past the bottom moves up", {0, 500, 300, 200}, true, {0, 400, 300, 200}},
        {"left of the origin moves right", {-40, -10, 300, 200}, true, {0, 0, 300, 200}},
        {"larger than the room shrinks to it", {50, 50, 1400, 900}, true, {0, 0, 1000, 600}},
        {"a bare drawing gets a share of the room", {10, 10, 100, 30}, false, {10, 10, 600, 450}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceInside(c.placed, c.asksForSize, 1000, 600), c.expected) << c.what;
}

TEST(ChildPlacement, NoRoomYetLeavesTheWindowAsPlaced) {
    const WindowBox placed{5, 5, 300, 200};
    EXPECT_EQ(PlaceInside(placed, true, 0, 0), placed);
}

}  // namespace
}  // namespace torven::frame
