#pragma once
// Residuals of the wall's station equations at a double-double solution,
// formed in double-double, for iterative refinement.

namespace torven {

struct StationResidualInputs {
    int n = 0;                    // rows 3 .. n+5 (K indexing of WallModel)
    double h = 0.0;
    const double *ei, *q, *s, *t, *p, *r;  // EI, Qw, Sw, T, P, R by K
    const double *high, *low;     // the solution, zero outside rows 3 .. n+5
    bool axialOrCouples = false;  // any P, R or T on the wall
};

// Work arrays of n + 8 doubles each.
struct StationResidualWork {
    double *momentHigh, *momentLow, *fluxHigh, *fluxLow;
};

// Writes the residual f - (row . W) of rows 3 .. n+5 as high + low parts.
void formStationResiduals(const StationResidualInputs& in, const StationResidualWork& work, double* high,
                          double* low);

}  // namespace torven
