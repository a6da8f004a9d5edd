#pragma once
// Fill patterns of the soil strip, drawn by us so that every output shows them.
#include <QBrush>

namespace torven::results {

// Pattern code of a layer line (x of its point): 1 clay, 7 sand, 8 silt,
// 9 strong rock, 10 weak rock; 2 to 6 hatches; 11 and 12 further patterns;
// anything else no fill. `scale` enlarges the bitmap patterns for devices
// finer than a screen (the print variants).
QBrush SoilBrush(int code, double scale = 1.0);

// The same brush for a device of the given pixels per inch.
double SoilPatternScale(int ppi);

}  // namespace torven::results
