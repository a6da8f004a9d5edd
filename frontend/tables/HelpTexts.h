#pragma once
// The help texts and pictures the table editors show under their grids,
// given to the main window's tables at start-up.
#include <string_view>

namespace torven::tables {

class TableSet;

// Picture names a table's HelpPicture holds.
inline constexpr std::string_view kEarthPressurePicture = "EarthPressure";
inline constexpr std::string_view kTiebackPicture = "Tieback";

void GiveHelpTexts(TableSet& tables);

}  // namespace torven::tables
