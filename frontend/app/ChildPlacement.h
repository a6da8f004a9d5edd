#pragma once
// Where a new child window of the workspace opens: at the size it asks for,
// whole and inside the workspace, so that nobody has to scroll to find it.
namespace torven::frame {

struct WindowBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowBox&) const = default;
};

// A window that asks for no size of its own (a drawing without a layout)
// opens at this share of the workspace.
inline constexpr int kDrawingWidthShare[] = {3, 5};
inline constexpr int kDrawingHeightShare[] = {3, 4};

// The box of a new window placed by the workspace at box: its size as asked
// (asksForSize) or the drawing's share of the room, never larger than the
// room, and moved as little as needed to lie inside the room (origin 0,0).
WindowBox PlaceInside(WindowBox box, bool asksForSize, int roomWidth, int roomHeight);

}  // namespace torven::frame
