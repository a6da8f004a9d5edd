#pragma once
// Where a graph window puts its plot, soil strip and panels, and how values
// map to pixels. All in device pixels: px and py are the pixels per inch,
// h the text height (the font's height × SizeFont / 10).
#include <array>

#include "frontend/results/GraphRanges.h"

namespace torven::results {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class TitlePlace { None, Top, Bottom };

struct LayoutInput {
    int width = 0;   // client area
    int height = 0;
    int px = 96;
    int py = 96;
    int textHeight = 0;
    bool xOnTop = true;
    TitlePlace title = TitlePlace::None;
    bool showLayers = false;
    bool showThree = false;
    // A printed page keeps a quarter inch for a title at the top and half an
    // inch for one at the bottom instead of the text height.
    bool printedPage = false;
    // Width of the soil strip's room; 0 is one inch (a bitmap keeps half an inch).
    int stripWidth = 0;
    // Room left of the plot for names across the y axis; 0: its numbers' room.
    int yLabelWidth = 0;
    bool rightAxis = false;   // numbers and a title right of the plot
};

struct GraphLayout {
    bool paintable = false;  // at least an inch each way; else painted white only
    PixelRect plot;
    PixelRect strip;                 // soil strip, with ShowLayers
    std::array<PixelRect, 3> panels;  // three-panel mode; else panels[0] is the plot
};

GraphLayout LayOut(const LayoutInput& in);

// Value to pixel between the edges a (value min) and b (value max), and
// back; a degenerate range maps to a.
int ToPixel(long double value, AxisRange range, int a, int b);
long double FromPixel(int pixel, AxisRange range, int a, int b);

// The x and y edges a graph maps to: x from left to right; y from top down
// for depth plots (XOnTop), else from bottom up.
int XPixel(long double x, AxisRange range, const PixelRect& r);
int YPixel(long double y, AxisRange range, const PixelRect& r, bool xOnTop);

}  // namespace torven::results
