#pragma once
// What a designed wall must meet: closure with the soil's strength divided by
// a factor, and the limits the user gives, in the units of the study outputs
// (deflection as the deflection graph, moment and shear as their graphs,
// tieback force per tieback as the report gives it).
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace torven::design {

enum class Criterion { Closure, Deflection, Moment, Shear, TiebackForce };
inline constexpr std::array kCriteria = {Criterion::Closure, Criterion::Deflection, Criterion::Moment,
                                         Criterion::Shear, Criterion::TiebackForce};

// "closure", "deflection", "moment", "shear", "tieback_force".
std::string_view CriterionName(Criterion criterion);

struct DesignCriteria {
    double factor = 1.5;
    std::optional<double> maxDeflection;
    std::optional<double> momentCapacity;
    std::optional<double> shearCapacity;
    std::optional<double> tiebackCapacity;
    // Shortest and longest wall, in the unit of depths.
    std::optional<std::pair<double, double>> range;
};

// The limit of a criterion; none for closure and for limits not given.
std::optional<double> LimitOf(const DesignCriteria& criteria, Criterion criterion);
// Whether the criterion takes part: closure always, the others with a limit.
bool IsGiven(const DesignCriteria& criteria, Criterion criterion);

// Throws DesignError for a factor below 1, a limit that is zero or
// negative, or a range whose ends are reversed or not finite.
void CheckCriteria(const DesignCriteria& criteria);

}  // namespace torven::design
