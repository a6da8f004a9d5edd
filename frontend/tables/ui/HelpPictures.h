#pragma once
// The sketches shown under some grids and in the dialogs, drawn as vectors.
#include <string_view>

#include <QPixmap>

#include "frontend/tables/HelpTexts.h"

namespace torven::ui {

// Names a table's HelpPicture may hold.
inline constexpr std::string_view kEarthPressureSketch = tables::kEarthPressurePicture;
inline constexpr std::string_view kTiebackSketch = tables::kTiebackPicture;
// Pictures of the dialogs.
inline constexpr std::string_view kWallSketch = "Wall";
inline constexpr std::string_view kSlopeSketch = "Slope";
inline constexpr std::string_view kSpringSketch = "Spring";
inline constexpr std::string_view kConcentratedLoadSketch = "ConcentratedLoad";
inline constexpr std::string_view kSurchargeSketch = "Surcharge";

// A null pixmap for an empty or unknown name.
QPixmap HelpPicture(std::string_view name);

}  // namespace torven::ui
