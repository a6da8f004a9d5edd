#pragma once
// The numeric fields of the input dialogs: captions, limits, unit codes and
// how each shown value is taken from and given back to the project.
// English projects show the free height and water depths in feet and the
// uniform surcharge in lb/ft^2, while the project keeps inches and lb/in^2.
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace torven::data {
class TProgramData;
}

namespace torven::dialogs {

inline constexpr long double kUnbounded = std::numeric_limits<long double>::max();

struct NumericField {
    std::string_view name;  // the control's name
    std::string_view caption;
    std::string_view unitCode;  // empty: no unit
    bool integerOnly = false;
    long double minVal = -kUnbounded;
    long double maxVal = kUnbounded;
    long double (*load)(const data::TProgramData&) = nullptr;  // the value shown
    void (*store)(data::TProgramData&, long double shown) = nullptr;
};

// Wall Properties: increments, increment length, free height, maximum
// deflection and closure tolerance.
std::span<const NumericField> WallPropertiesFields();
// Wall Configuration: free height, widths, water depths, active-pressure
// factor, backfill slope and uniform surcharge.
std::span<const NumericField> WallConfigurationFields();

// Feet shown for inches stored, in English projects only.
long double ShownDepth(const data::TProgramData& project, long double stored);
long double StoredDepth(const data::TProgramData& project, long double shown);
// lb/ft^2 shown for lb/in^2 stored, in English projects only.
long double ShownPressure(const data::TProgramData& project, long double stored);
long double StoredPressure(const data::TProgramData& project, long double shown);

inline constexpr int kTitleLength = 80;
// The title as the Project Title dialog stores it: one line of at most 80
// characters.
std::string TitleLine(std::string_view text);

}  // namespace torven::dialogs
