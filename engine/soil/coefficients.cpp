// Rankine (1857) coefficients: active and passive for a level backfill, the
// active one for a backfill sloping at less than phi, or the entered value.
#include "engine/soil/coefficients.h"

#include <cmath>

#include "engine/constants.h"
#include "engine/fortran_format.h"
#include "engine/soil/soil_report.h"

namespace torven::soil {

namespace {

// An entered Ka above this replaces the computed one; zero or anything smaller means none was
// entered.
constexpr double kEnteredThreshold = 1.0E-7;

// The warning and its two empty lines go to both the report and the monitor stream.
void warnSteepSlope(Report& report, std::ostream& monitor) {
    const char* const lines[] = {"", "", "**** WARNING ******",
                                 "THE BACKFILL SLOPE ANGLE SHOULD BE LESS THAN THE 'INTERNAL FRICTION ANGLE OF SAND."};
    for (const char* text : lines) {
        report.line(text);
        monitor << text << '\n';
    }
}

}  // namespace

std::vector<Coefficients> computeCoefficients(const EPProfile& profile, double slopeDegrees, double freeHeight,
                                              Report& r, std::ostream& monitor) {
    soilBox(r, "ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT");
    r.line(fmt::X(6) + "  LAYER         ACTIVE EARTH     PASSIVE EARTH   " + "  OPTIONAL EARTH");
    r.line(fmt::X(6) + "   NO.          COEFFICIENT      COEFFICIENT     " + "  COEFFICIENT   ");
    const double beta = slopeDegrees;
    std::vector<Coefficients> out;
    for (int i = 0; i < profile.count(); ++i) {
        const EPLayer& l = profile.layers[i];
        const double phi = l.phi;
        Coefficients c;
        // Level-backfill Rankine values, with degrees converted to radians: for phi = 30, sqrtKa =
        // tan 30° = 0.577, Ka = 0.333, and Kp = tan² 60° = 3.0.
        c.sqrtKa = std::tan((45.0 - phi / 2.0) / k::kDegreesPerRadian);
        c.ka = c.sqrtKa * c.sqrtKa;
        // A slope of zero keeps the level values. Rankine's sloping formula applies only when
        // |beta| < phi. A steeper slope keeps the level Ka, and it warns only for a layer whose
        // top lies above the free height. With beta = 0 the formula would give (1 − sin phi)/(1 +
        // sin phi), the level value.
        if (std::fabs(beta) > 0.0) {
            if (std::fabs(beta) < phi) {
                const double cb = std::cos(beta / k::kDegreesPerRadian);
                const double cf = std::cos(phi / k::kDegreesPerRadian);
                const double root = std::sqrt(cb * cb - cf * cf);
                c.ka = cb * (cb - root) / (cb + root);
                c.sqrtKa = std::sqrt(c.ka);
            } else if (l.zTop < freeHeight) {
                warnSteepSlope(r, monitor);
            }
        }
        const double sqrtKp = std::tan((45.0 + phi / 2.0) / k::kDegreesPerRadian);
        c.kp = sqrtKp * sqrtKp;
        // The row shows the computed Ka next to the entered one, because the override comes after
        // it.
        r.line(fmt::X(10) + fmt::I(i + 1, 2) + fmt::X(9) + fmt::E(c.ka, 10, 3) + fmt::X(8) + fmt::E(c.kp, 10, 3) +
               fmt::X(8) + fmt::E(l.kaInput, 10, 3));
        if (l.kaInput > kEnteredThreshold) {
            c.ka = l.kaInput;
            // Zeroing sqrtKa removes the cohesion term, 2·c·sqrtKa·factor, from the pressure rows
            // for a layer with an entered Ka.
            c.sqrtKa = 0.0;
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace torven::soil
