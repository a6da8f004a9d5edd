#pragma once
// Zooming a graph window's axes with the mouse, one axis at a time. There is
// no way back to the full ranges but reopening the window.
#include "frontend/results/GraphRanges.h"

namespace torven::results {

// Zoom in to the dragged values a..b (either order): a span below a
// twentieth of the full span becomes a twentieth, centred on the middle of
// the drag and shifted to lie inside the full range.
AxisRange ZoomIn(AxisRange full, long double a, long double b);

// Zoom out around a right-clicked value: half-width = the smaller of the
// current span and half the full span, the centre clamped so that the range
// lies inside the full range.
AxisRange ZoomOut(AxisRange full, AxisRange current, long double clicked);

}  // namespace torven::results
