#pragma once
// The pixel size of a saved picture, bounded so that an absurd size is refused
// before any memory is asked for.
#include <QSize>
#include <optional>

namespace torven::results {

// Largest edge a picture may have and the most memory it may take (32-bit pixels).
inline constexpr int kMaxPictureEdge = 32767;
inline constexpr long long kMaxPictureBytes = 512LL * 1024 * 1024;

// round(ppi x height) rows and round(ppi x width) columns; none when an edge
// is below one pixel, above kMaxPictureEdge, or the picture needs more than
// kMaxPictureBytes.
std::optional<QSize> PicturePixels(double widthInches, double heightInches, int pixelsPerInch);

// The message shown when a picture cannot be made.
inline constexpr const char* kNotEnoughMemory = "There is not enough memory to complete this task.";

}  // namespace torven::results
