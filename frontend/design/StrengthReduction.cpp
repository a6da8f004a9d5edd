/*
 * Divides the soil strengths of every parameter the ParameterCatalog lists by the factor: cohesion
 * and uniaxial compressive strength directly, the friction angle through its tangent. Only
 * soil-table parameters ending in a column's .top or .bottom are touched.
 */
#include "frontend/design/StrengthReduction.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "frontend/study/ParameterCatalog.h"

namespace torven::design {

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsSoil(std::string_view name) { return name.starts_with("soil[") || name.starts_with("long_soil["); }

// The strength columns, named per row of a layer (top and bottom), so each
// cell is divided once.
bool Holds(std::string_view name, std::string_view column) {
    // "soil[0].cohesion.top" matches column "cohesion"; a name without the row suffix does not.
    const std::string dot = "." + std::string(column);
    return IsSoil(name) && (EndsWith(name, dot + ".top") || EndsWith(name, dot + ".bottom"));
}

double ReducedAngle(double degrees, double factor) {
    constexpr double kDegree = std::numbers::pi / 180;
    // For 30 degrees and factor 1.5: tan 30° = 0.577, divided gives 0.385, atan gives about 21.05
    // degrees.
    return std::atan(std::tan(degrees * kDegree) / factor) / kDegree;
}

}  // namespace

void ReduceStrength(data::TProgramData& project, double factor) {
    const study::ParameterCatalog catalog(project);
    for (const study::ProjectParameter& parameter : catalog.Parameters()) {
        if (Holds(parameter.name, "cohesion") || Holds(parameter.name, "uniaxial_compressive_strength")) {
            parameter.set(parameter.get() / factor);
        } else if (Holds(parameter.name, "friction_angle")) {
            parameter.set(ReducedAngle(parameter.get(), factor));
        }
    }
}

}  // namespace torven::design
