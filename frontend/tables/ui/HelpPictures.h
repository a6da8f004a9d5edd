#pragma once
// The sketches shown under some grids and in the dialogs, drawn as vectors.
#include <string_view>

#include <QPixmap>

namespace torven::ui {

// Names a table's HelpPicture may hold.
inline constexpr std::string_view kEarthPressureSketch = "EarthPressure";
inline constexpr std::string_view kTiebackSketch = "Tieback";
// Pictures of the dialogs.
inline constexpr std::string_view kWallSketch = "Wall";
inline constexpr std::string_view kSlopeSketch = "Slope";
inline constexpr std::string_view kSpringSketch = "Spring";
inline constexpr std::string_view kConcentratedLoadSketch = "ConcentratedLoad";
inline constexpr std::string_view kSurchargeSketch = "Surcharge";

// A null pixmap for an empty or unknown name.
QPixmap HelpPicture(std::string_view name);

}  // namespace torven::ui
