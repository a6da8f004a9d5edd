#pragma once
// The scratch files through which the soil generators hand their results to
// the case reader, in the data file's directory, and their layout.

namespace torven::scratch {

// Generated p-y curves: the count, then per curve its depth and point count
// and 2 x kCurveSidePoints rows (index, p, y), excavation side first.
inline constexpr const char* kCurveFile = "SOILDATA";
// Points of one side of a generated p-y curve, the first at the origin.
inline constexpr int kCurveSidePoints = 17;

// Generated earth pressure: the row count, then rows of depth and pressures.
inline constexpr const char* kPressureFile = "KESTRA.001";

}  // namespace torven::scratch
