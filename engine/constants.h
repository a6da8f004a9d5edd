#pragma once
// Decimal constants of the analysis, kept as the single-precision values the
// published output was computed with and widened to double: results agree
// with that output to the last digit only with these exact values. Each
// stands beside the method it belongs to.
#include <array>

namespace torven::k {

constexpr double widened(float value) { return static_cast<double>(value); }

// Angles and units.
inline constexpr double kPiSingle = widened(3.1416f);
inline constexpr double kDegreesPerRadian = widened(57.2958f);
// Unit weight of water: lb/in^3 in English units, kN/m^3 in SI units.
inline constexpr double kWaterUnitWeightEnglish = widened(0.036f);
inline constexpr double kWaterUnitWeightSI = widened(9.81f);
// The first and last curve depths of a p-y layer lie this far inside its top
// and bottom (in English units, and in SI units).
inline constexpr double kCurveDepthInsetEnglish = widened(0.1f);
inline constexpr double kCurveDepthInsetSI = widened(0.01f);

// Surcharges on the backfill: Terzaghi's (1954) modification of Boussinesq's
// solution for point and line loads against an unyielding wall, with m = X/H
// and n = z/H; loads nearer than m = 0.4 use the values at m = 0.4.
inline constexpr double kNearLoadRatio = widened(0.4f);
inline constexpr double kNearLoadRatioSquared = widened(0.16f);
inline constexpr double kPointLoadNear = widened(0.28f);
inline constexpr double kPointLoadFar = widened(1.77f);
inline constexpr double kLineLoadNear = widened(0.203f);
// 4/pi and 2/pi as the layer resultants write them (line load and strip load).
inline constexpr double kFourOverPi = widened(1.273f);
inline constexpr double kTwoOverPi = widened(0.6366f);

// Apparent earth-pressure diagram of anchored walls: the trapezoid carries
// 1.3 times the active force above the dredge line.
inline constexpr double kApparentPressureFactor = widened(1.3f);

// Stiff clay below the water table, Reese, Cox & Koop (1975): the wedge term
// 2.83*ca*z of pct, the static coefficient As against z/b (0 to 5), the
// softening term 0.055*pc*((y - As*y50)/(As*y50))^1.25 and the residual
// 0.411*pc; F = 1.225*sqrt(As) - 0.75*As - 0.411 for the layer resistance.
inline constexpr double kWetStiffClayWedgeFactor = widened(2.83f);
inline constexpr std::array<double, 6> kWetStiffClayStaticAs = {widened(0.223f), widened(0.46f), widened(0.55f),
                                                                widened(0.59f),  widened(0.6f),  widened(0.6f)};
inline constexpr double kWetStiffClaySoftening = widened(0.055f);
inline constexpr double kWetStiffClayResidual = widened(0.411f);
inline constexpr double kWetStiffClayLayerFactor = widened(1.225f);

// Sand, Reese, Cox & Koop (1974): the at-rest coefficient K0 and the static
// coefficient A at depth (x/b of 5 and more).
inline constexpr double kSandAtRestK0 = widened(0.4f);
inline constexpr double kSandDeepA = widened(0.88f);
// Points beyond the knee of a sand or silt curve, as multiples of the knee's
// deflection: a sand curve ends at 1.2*yu; a silt curve that meets its
// initial line late takes all four beyond that meeting point.
inline constexpr std::array<double, 4> kFrictionalTailPoints = {widened(1.05f), widened(1.1f), widened(1.15f),
                                                                widened(1.2f)};
// Silt's wall friction for Coulomb's passive coefficient: 10 degrees.
inline constexpr double kSiltWallFriction = widened(0.1745333f);

// Strong rock, after Reese & Nyman (1978): the initial line ends at
// y1 = 0.0004*b.
inline constexpr double kStrongRockElasticLimit = widened(0.0004f);
// Weak rock, Reese (1997): pur = alpha*qa*b*(1 + 1.4*xr/b) near the rock
// surface, 5.2*alpha*qa*b deeper than 3*b.
inline constexpr double kWeakRockDepthGain = widened(1.4f);
inline constexpr double kWeakRockDeepFactor = widened(5.2f);

// Width ratio WidthActive/WidthPY: below 1.1 the wall is continuous (no flow
// around its elements); from 1.1 up to 3.1 the elements shade each other and
// the p-multiplier is 0.5292*r^0.5659 below the dredge line.
inline constexpr double kContinuousWallRatio = widened(1.1f);
inline constexpr double kShadingRatioEnd = widened(3.1f);
inline constexpr double kShadingFactor = widened(0.5292f);
inline constexpr double kShadingExponent = widened(0.5659f);

}  // namespace torven::k
