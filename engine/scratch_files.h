#pragma once
// The scratch files through which the soil generators hand their results to
// the case reader, in the data file's directory, and their layout.
#include "contract/engine_contract.h"

namespace torven::scratch {

// Generated p-y curves: the count, then per curve its depth and point count
// and 2 x kCurveSidePoints rows (index, p, y), excavation side first.
using contract::kCurveFile;
// Points of one side of a generated p-y curve, the first at the origin.
inline constexpr int kCurveSidePoints = 17;

// Generated earth pressure: the row count, then rows of depth and pressures.
using contract::kPressureFile;

}  // namespace torven::scratch
