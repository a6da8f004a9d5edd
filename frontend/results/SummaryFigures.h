#pragma once
// The governing values as the runner prints them: three significant digits
// with the unit, in the units each source gives them.
#include <string>

namespace torven::results {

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

// 1 English, 2 SI, anything else consistent units.
SummaryUnits SummaryUnitsFor(int unitCode);

// Three significant digits: fixed notation, or scientific for tiny values.
std::string Figure(long double value, const char* unit);

// A report field: its number scaled, or its text as printed when it
// overflowed (asterisks, an infinite or undefined value).
std::string ReportFigure(double value, const std::string& text, long double scale, const char* unit);

}  // namespace torven::results
