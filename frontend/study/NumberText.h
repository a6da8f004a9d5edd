#pragma once
// Study values are 64-bit reals: their text is the shortest general format
// that reads back as the same double (0.0001, not the long double's
// 0.00010000000000000000479), "." as separator whatever the locale.
#include <string>

namespace torven::study {

std::string NumberText(double value);

}  // namespace torven::study
