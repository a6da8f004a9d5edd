// Point and line loads after Terzaghi (1954), with the pressure at m = 0.4
// for loads nearer the wall; strip loads by the elastic solution doubled for
// an unyielding wall.
#include "engine/soil/surcharge.h"

#include <cmath>

#include "engine/constants.h"

namespace torven::soil {

namespace {

// The number of equal steps down the wall at which surchargePressureAt samples the loads.
constexpr int kSteps = 200;
constexpr int kSlices = 10;
// In addLegacyResultant, a load of this magnitude or less is skipped.
constexpr double kLoadThreshold = 1.0E-4;

double point(double q, const SurchargeGeometry& g, double z) {
    const double h = g.height;
    // m and n are the load's distance and the depth as ratios of the free height. Loads at or
    // inside the near ratio use the fixed near-ratio term in place of m.
    const double m = g.distance / h;
    const double n = z / h;
    if (m <= k::kNearLoadRatio) {
        const double d = k::kNearLoadRatioSquared + n * n;
        return k::kPointLoadNear * q * (n * n) / (h * h * (d * d * d));
    }
    const double d = m * m + n * n;
    return k::kPointLoadFar * q * (m * m) * (n * n) / (h * h * (d * d * d));
}

double line(double q, const SurchargeGeometry& g, double z, PiForm form) {
    const double h = g.height;
    const double m = g.distance / h;
    const double n = z / h;
    if (m <= k::kNearLoadRatio) {
        const double d = k::kNearLoadRatioSquared + n * n;
        return k::kLineLoadNear * q * n / (h * (d * d));
    }
    const double d = m * m + n * n;
    // The two forms give 4/pi either as a stored constant or as 4 divided by kPiSingle, so the
    // table and the resultants can differ in their last digits.
    if (form == PiForm::Resultants) return k::kFourOverPi * q * (m * m) * n / (h * (d * d));
    return 4.0 * q * (m * m) * n / (k::kPiSingle * h * (d * d));
}

double strip(double q, const SurchargeGeometry& g, double z, PiForm form) {
    // These are the angles from the point at depth z to the strip's near and far edges. For a
    // distance of 2, a width of 2 and z = 1: θ1 = π/4, θ2 ≈ 1.249, beta ≈ 0.464 and shape ≈ 0.464
    // + 0.447*0.446 ≈ 0.664.
    const double theta1 = std::atan((g.distance - g.width / 2.0) / z);
    const double theta2 = std::atan((g.distance + g.width / 2.0) / z);
    const double beta = theta2 - theta1;
    const double shape = beta - std::sin(beta) * std::cos(theta1 + theta2);
    if (form == PiForm::Resultants) return k::kTwoOverPi * q * shape;
    return 2.0 * q / k::kPiSingle * shape;
}

}  // namespace

SurchargeKind surchargeKind(int type) {
    if (type == 2) return SurchargeKind::Line;
    if (type == 3) return SurchargeKind::Strip;
    // Codes other than 2 and 3, including zero, fall through to a point load.
    return SurchargeKind::Point;
}

double lateralPressure(SurchargeKind kind, double magnitude, const SurchargeGeometry& g, double z, PiForm form) {
    switch (kind) {
        case SurchargeKind::Line: return line(magnitude, g, z, form);
        case SurchargeKind::Strip: return strip(magnitude, g, z, form);
        case SurchargeKind::Point: break;
    }
    return point(magnitude, g, z);
}

double surchargePressureAt(const std::vector<SurchargeLoad>& loads, double z, double height, double wallLength) {
    const double step = wallLength / kSteps;
    // last is the largest j with j*step < z. With a wall length of 20 (step 0.1) and z = 0.35, the
    // pressure is taken at 0.3. Any z at or above the top step gives 0.
    int last = 0;
    for (int j = 1; j <= kSteps; ++j)
        if (j * step < z) last = j;
    double sum = 0.0;
    if (last == 0) return sum;
    for (const SurchargeLoad& load : loads) {
        // Every load is evaluated with the same free height, and the table uses PiForm::Table.
        const SurchargeGeometry g{load.distance, load.width, height};
        sum += lateralPressure(surchargeKind(load.type), load.magnitude, g, last * step, PiForm::Table);
    }
    return sum;
}

LegacySurcharge legacySurcharge(const SoilRecord& soil) {
    const double* v = soil.legacySurcharge;
    LegacySurcharge l{v[0], v[1], v[2], v[3], v[4]};
    // With no surcharge rows, the record's own five values stand.
    if (soil.surcharges.empty()) return l;
    const SurchargeLoad& last = soil.surcharges.back();
    // The last row replaces everything: its distance, only its own kind's magnitude, and the
    // record's width unless that row is a strip.
    l = LegacySurcharge{last.distance, 0.0, 0.0, 0.0, l.width};
    switch (surchargeKind(last.type)) {
        case SurchargeKind::Point: l.point = last.magnitude; break;
        case SurchargeKind::Line: l.line = last.magnitude; break;
        case SurchargeKind::Strip:
            l.strip = last.magnitude;
            l.width = last.width;
            break;
    }
    return l;
}

double addLegacyResultant(double pa1, const LegacySurcharge& legacy, double zTop, double thick, double height) {
    const SurchargeGeometry g{legacy.distance, legacy.width, height};
    const std::pair<SurchargeKind, double> loads[] = {
        {SurchargeKind::Point, legacy.point}, {SurchargeKind::Line, legacy.line}, {SurchargeKind::Strip, legacy.strip}};
    for (const auto& [kind, magnitude] : loads) {
        if (!(magnitude > kLoadThreshold)) continue;
        // The integral is a right-endpoint sum over ten slices. With zTop 2 and thick 1, the
        // depths 2.1 to 3.0 are each weighted by 0.1.
        for (int j = 1; j <= kSlices; ++j) {
            const double z = zTop + j * thick / kSlices;
            pa1 += thick / kSlices * lateralPressure(kind, magnitude, g, z, PiForm::Resultants);
        }
    }
    return pa1;
}

}  // namespace torven::soil
