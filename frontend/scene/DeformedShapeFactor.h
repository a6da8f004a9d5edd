#pragma once
// Steps of the deformed-shape exaggeration factor: 1, 2, ... 9, 10, 20, ...
// upwards and 1, 0.9, 0.8 ... downwards, on one significant digit.

namespace torven::results {

double StepDeformFactor(double factor, bool up);

}  // namespace torven::results
