/*
 * Names the criteria, looks up their limits and checks a set of design criteria. LimitOf maps each
 * criterion to its optional limit. IsGiven counts closure as always taking part and every other
 * criterion only when its limit is set. CheckCriteria throws DesignError, with the value it
 * refuses, for a factor below 1, a limit that is not positive or not finite, or a range with no
 * usable length.
 */
#include "frontend/design/DesignCriteria.h"

#include <cmath>
#include <string>

#include "frontend/design/DesignError.h"
#include "frontend/study/NumberText.h"

namespace torven::design {

std::string_view CriterionName(Criterion criterion) {
    switch (criterion) {
    case Criterion::Closure: return "closure";
    case Criterion::Deflection: return "deflection";
    case Criterion::Moment: return "moment";
    case Criterion::Shear: return "shear";
    case Criterion::TiebackForce: return "tieback_force";
    }
    // Reached only for a value outside the enumeration, and then gives an empty name.
    return {};
}

std::optional<double> LimitOf(const DesignCriteria& criteria, Criterion criterion) {
    switch (criterion) {
    case Criterion::Closure: return std::nullopt;
    case Criterion::Deflection: return criteria.maxDeflection;
    case Criterion::Moment: return criteria.momentCapacity;
    case Criterion::Shear: return criteria.shearCapacity;
    case Criterion::TiebackForce: return criteria.tiebackCapacity;
    }
    return std::nullopt;
}

bool IsGiven(const DesignCriteria& criteria, Criterion criterion) {
    return criterion == Criterion::Closure || LimitOf(criteria, criterion).has_value();
}

void CheckCriteria(const DesignCriteria& criteria) {
    // Infinite and NaN factors are refused along with any factor below 1.
    if (!std::isfinite(criteria.factor) || criteria.factor < 1) {
        throw DesignError("the factor of safety " + study::NumberText(criteria.factor) + " is below 1");
    }
    constexpr std::pair<Criterion, const char*> kLimitNames[] = {
        {Criterion::Deflection, "the deflection limit"},
        {Criterion::Moment, "the moment capacity"},
        {Criterion::Shear, "the shear capacity"},
        {Criterion::TiebackForce, "the tieback capacity"},
    };
    for (const auto& [criterion, name] : kLimitNames) {
        const std::optional<double> limit = LimitOf(criteria, criterion);
        // Written as a negation so that NaN, which fails every comparison, is refused too; limits
        // that are not given are skipped.
        if (limit && !(std::isfinite(*limit) && *limit > 0)) {
            throw DesignError(std::string(name) + " " + study::NumberText(*limit) + " is not above zero");
        }
    }
    if (criteria.range) {
        const auto [from, to] = *criteria.range;
        // A range whose ends are equal is allowed and stands for a single wall length.
        if (!std::isfinite(from) || !std::isfinite(to) || from > to) {
            throw DesignError("the range from " + study::NumberText(from) + " to " + study::NumberText(to) +
                              " allows no wall length");
        }
    }
}

}  // namespace torven::design
