#include "frontend/results/SummaryFigures.h"

#include <cmath>

#include "frontend/data/FileUnits.h"
#include "frontend/data/GeneralFormat.h"

namespace torven::results {

namespace {
constexpr int kDigits = 3;
// Below this, fixed notation would run to a string of zeros (a deflection of
// 1.1E-17 in, a rounding residue, printed as 0.000000000000000011).
constexpr long double kSmallestFixed = 0.001L;
}  // namespace

SummaryUnits SummaryUnitsFor(int unitCode) {
    switch (unitCode) {
        case 1: return {"in", 1, "ft", "in-kips", "kips", 1.0L / data::kInchesPerFoot, 1.0L / data::kPoundsPerKip};
        case 2: return {"mm", data::kMillimetresPerMetre, "m", "kN-m", "kN", 1, 1};
        default: return {"L", 1, "L", "F-L", "F", 1, 1};
    }
}

std::string Figure(long double value, const char* unit) {
    const bool tiny = value != 0 && std::fabs(value) < kSmallestFixed;
    return (tiny ? data::FormatScientific(value, kDigits - 1, kDigits - 1) : data::FormatSignificant(value, kDigits)) +
           " " + unit;
}

std::string ReportFigure(double value, const std::string& text, long double scale, const char* unit) {
    if (!std::isfinite(value)) return text + " " + unit;
    return Figure(value * scale, unit);
}

}  // namespace torven::results
