/*
 * Builds the two fixed tables of numeric fields that the Wall Properties and Wall Configuration
 * dialogs lay out. Each entry pairs a control name, caption, unit code and limits with a load
 * function, which turns the project's stored value into the shown one, and a store function, which
 * turns it back. The depth and pressure conversions live here, so the tables and the dialogs share
 * one rule. English projects show depths in feet and pressure per square foot, while other unit
 * systems pass values through unchanged. TitleLine trims a title to its first line and to the
 * title length limit.
 */
#include "frontend/dialogs/DialogFields.h"

#include <array>
#include <cmath>

#include "frontend/data/FileUnits.h"
#include "frontend/data/UnitSystem.h"
#include "frontend/project/TProgramData.h"

namespace torven::dialogs {

namespace {

using data::TProgramData;

using data::kInchesPerFoot;
using data::kSquareInchesPerSquareFoot;

// Only the English unit system triggers the depth and pressure conversions; every other value of
// Units() passes values through as stored.
bool English(const TProgramData& project) { return project.Units() == data::kEnglish; }

// Fields that show an item as it is stored.
#define TORVEN_PLAIN_ITEM(item)                                                 \
    [](const TProgramData& p) { return p.Get(data::Item::item); },           \
    [](TProgramData& p, long double shown) { p.Set(data::Item::item, shown); }
// Depth items go through ShownDepth and StoredDepth, so with kInchesPerFoot at 12 an English free
// height stored as 120 shows as 10, and a typed 10 is stored back as 120.
#define TORVEN_DEPTH_ITEM(item)                                                 \
    [](const TProgramData& p) { return ShownDepth(p, p.Get(data::Item::item)); }, \
    [](TProgramData& p, long double shown) { p.Set(data::Item::item, StoredDepth(p, shown)); }

// The free height appears in both dialogs under different control names and limits: here it is
// DeFH and unbounded, while Wall Configuration has deHL, bounded at plus or minus one million.
const NumericField kFreeHeightProp{"DeFH", "Free Height of Wall", "L2", false, -kUnbounded, kUnbounded,
                                   TORVEN_DEPTH_ITEM(FreeHeight)};

// The increment count is the only integer-only field, bounded 1 to 300; its store rounds with
// std::lround before SetNumIncrements, so a typed 12.6 becomes 13.
const std::array kWallProperties = {
    NumericField{"deNI", "&Increments (nodes)", "", true, 1, 300,
                 [](const TProgramData& p) -> long double { return p.NumIncrements(); },
                 [](TProgramData& p, long double shown) { p.SetNumIncrements(static_cast<int>(std::lround(shown))); }},
    NumericField{"deXGS", "Increment Length", "L", false, -kUnbounded, kUnbounded,
                 TORVEN_PLAIN_ITEM(IncrementLength)},
    kFreeHeightProp,
    NumericField{"deXLN", "Maximum Allowable Deflection for computation iteration", "L", false, -kUnbounded,
                 kUnbounded, TORVEN_PLAIN_ITEM(MaxDeflection)},
    NumericField{"deSlope", "Deflection Closure Tolerance", "L", false, -kUnbounded, kUnbounded,
                 TORVEN_PLAIN_ITEM(DeflTolerance)},
};

// A limit of kUnbounded sets no bound on that side. The surcharge entry reads through
// UniformSurcharge() but writes through Set(Item::UniformSurcharge), and converts with
// ShownPressure and StoredPressure.
const std::array kWallConfiguration = {
    NumericField{"deHL", "&Free Height of Wall, H", "L2", false, -1000000, 1000000, TORVEN_DEPTH_ITEM(FreeHeight)},
    NumericField{"deWidth", "&Width for Active Earth Press. Calculation, Wa", "L", false, -kUnbounded, 1200,
                 TORVEN_PLAIN_ITEM(WidthActive)},
    NumericField{"dePYW", "Width for Generating &p-y Soil Resistance, Wp", "L", false, -kUnbounded, 120,
                 TORVEN_PLAIN_ITEM(WidthPY)},
    NumericField{"deHW", "&Depth to the Water Table in backfill side, DWb", "L2", false, -kUnbounded, 1000000,
                 TORVEN_DEPTH_ITEM(WaterDepthBackfill)},
    NumericField{"DeHW2", "&Depth to the Water Table in excavation side, DWe", "L2", false, -kUnbounded, 1000000,
                 TORVEN_DEPTH_ITEM(WaterDepthExcavation)},
    NumericField{"deGw", "Modification Factor for Active Earth Pressure", "", false, -kUnbounded, 1000,
                 TORVEN_PLAIN_ITEM(ActiveFactor)},
    NumericField{"beta", "Slope of the backfill, Beta", "deg.", false, -45, 45, TORVEN_PLAIN_ITEM(BackfillSlope)},
    NumericField{"deSP", "Uniform Distributed Load at the top of backfill side ", "F/L2^2", false, -kUnbounded,
                 10000000, [](const TProgramData& p) { return ShownPressure(p, p.UniformSurcharge()); },
                 [](TProgramData& p, long double shown) { p.Set(data::Item::UniformSurcharge, StoredPressure(p, shown)); }},
};

#undef TORVEN_PLAIN_ITEM
#undef TORVEN_DEPTH_ITEM

}  // namespace

// The spans view static arrays, so the NumericField pointers that dialogs keep stay valid for as
// long as the program runs.
std::span<const NumericField> WallPropertiesFields() { return kWallProperties; }
std::span<const NumericField> WallConfigurationFields() { return kWallConfiguration; }

// Example: in an English project a stored 120 shows as 10; in any other unit system it shows as
// 120.
long double ShownDepth(const TProgramData& project, long double stored) {
    return English(project) ? stored / kInchesPerFoot : stored;
}
long double StoredDepth(const TProgramData& project, long double shown) {
    return English(project) ? shown * kInchesPerFoot : shown;
}
// Pressure converts the other way round from depth, by multiplying, so 1 lb/in^2 stored shows as
// 144 lb/ft^2 in an English project.
long double ShownPressure(const TProgramData& project, long double stored) {
    return English(project) ? stored * kSquareInchesPerSquareFoot : stored;
}
long double StoredPressure(const TProgramData& project, long double shown) {
    return English(project) ? shown / kSquareInchesPerSquareFoot : shown;
}

// Cuts at the first carriage return or line feed, so pasted multi-line text keeps only its first
// line; when neither is present, npos keeps the whole text. The result is then truncated to
// kTitleLength characters.
std::string TitleLine(std::string_view text) {
    std::string line(text.substr(0, text.find_first_of("\r\n")));
    if (line.size() > static_cast<std::size_t>(kTitleLength)) line.resize(kTitleLength);
    return line;
}

}  // namespace torven::dialogs
