#pragma once
// The units of a run's summary figures, shared by torven-run's summary and
// every other reader of the same figures, so that they agree.
namespace torven::cli {

// Labels of the summary's figures. The plot values come as the result graphs
// hold them (English: depth in ft, moment in kip-in, shear in kips); the
// tieback rows as the report prints them (English: inches and pounds).
struct SummaryUnits {
    const char* deflection;
    long double deflectionScale;   // plot deflection to the label's unit
    const char* depth;
    const char* moment;
    const char* force;
    long double reportLengthToDepth;
    long double reportForceToForce;
};

// For the plot data file's unit code: 1 English, 2 SI, else consistent units.
SummaryUnits SummaryUnitsFor(int unitCode);

}  // namespace torven::cli
