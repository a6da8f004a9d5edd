#pragma once
// File units against shown units. The data file, the engine's outputs and the
// project keep English lengths in inches (areas in in², unit weights in
// lb/in³, stresses in lb/in²) and forces in pounds; the windows and the
// summaries show depths in feet, unit weights in lb/ft³, cohesion in lb/ft²
// and results in kips. SI files keep metres where the tables show millimetres.
// Exact integers, so every use keeps the arithmetic of its operands.

namespace torven::data {

inline constexpr int kInchesPerFoot = 12;
inline constexpr int kSquareInchesPerSquareFoot = kInchesPerFoot * kInchesPerFoot;
inline constexpr int kCubicInchesPerCubicFoot = kSquareInchesPerSquareFoot * kInchesPerFoot;
inline constexpr int kPoundsPerKip = 1000;
inline constexpr int kMillimetresPerMetre = 1000;
inline constexpr int kSquareMillimetresPerSquareMetre = kMillimetresPerMetre * kMillimetresPerMetre;

}  // namespace torven::data
