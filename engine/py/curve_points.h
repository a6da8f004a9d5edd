#pragma once
// The 17 points of one side of a generated p-y curve.
#include <array>

#include "engine/scratch_files.h"

namespace torven::py {

inline constexpr int kSidePoints = scratch::kCurveSidePoints;

struct CurvePoints {
    std::array<double, kSidePoints> y{};
    std::array<double, kSidePoints> p{};
};

enum class Side { Excavation, Backfill };

}  // namespace torven::py
