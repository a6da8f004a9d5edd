#pragma once
// The soil's strength divided by a factor of safety in every soil table the
// shown stage uses (short- and long-term): undrained shear strength c/F,
// tan(phi)/F, the rock's uniaxial compressive strength /F. User p-y curves
// and M-EI curves are left as they are.
namespace torven::data {
class TProgramData;
}

namespace torven::design {

void ReduceStrength(data::TProgramData& project, double factor);

}  // namespace torven::design
