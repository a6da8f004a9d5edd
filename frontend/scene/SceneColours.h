#pragma once
// Colours of the 3-D view.
#include "frontend/scene/ScenePrimitives.h"

namespace torven::results {

// Soil layer k (from 0) by k modulo 10.
Rgba LayerColour(int layer, double alpha);
// Symbol colours: 1 red, 2 green, 3 blue, 4 magenta, 5 yellow, 6 cyan.
Rgba SymbolColour(int index, double alpha = 1);

inline constexpr int kRed = 1;
inline constexpr int kGreen = 2;
inline constexpr int kBlue = 3;

inline constexpr Rgba kOrange{1, 0.5, 0, 1};
inline constexpr Rgba kYellowEdge{0.9, 0.9, 0, 1};
inline constexpr Rgba kDarkGrey{0.25, 0.25, 0.25, 1};
inline constexpr Rgba kLightGrey{0.75, 0.75, 0.75, 1};
inline constexpr Rgba kGrey{0.5, 0.5, 0.5, 1};
inline constexpr Rgba kOlive{0.75, 0.75, 0, 1};
inline constexpr Rgba kTiebackFace{0.5, 0.75, 0.75, 1};

}  // namespace torven::results
