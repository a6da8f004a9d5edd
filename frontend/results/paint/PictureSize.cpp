/*
 * Converts inches to pixels and reckons four bytes a pixel for the memory bound; the negated test
 * also refuses NaN. For example, 6.5 by 4 inches at 300 ppi gives 1950 by 1200.
 */
#include "frontend/results/paint/PictureSize.h"

#include <cmath>

namespace torven::results {

std::optional<QSize> PicturePixels(double widthInches, double heightInches, int pixelsPerInch) {
    const double columns = std::round(pixelsPerInch * widthInches);
    const double rows = std::round(pixelsPerInch * heightInches);
    if (!(columns >= 1 && rows >= 1) || columns > kMaxPictureEdge || rows > kMaxPictureEdge) return std::nullopt;
    if (columns * rows * 4 > double(kMaxPictureBytes)) return std::nullopt;
    return QSize(int(columns), int(rows));
}

}  // namespace torven::results
