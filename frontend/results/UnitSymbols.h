#pragma once
// Unit symbols of graph axis titles. A graph's own rule, apart from the
// table-column labels: one force form and one length form are replaced.
#include <string>
#include <string_view>

namespace torven::results {

// English: "F2" tons, else "F1" kips, else "F" lbs; then "L2" ft, else "L1"
// in, else "L" in. SI: "F2", "F1" or "F" kN; "L2" m, else "L1" mm, else "L"
// m. Free units (3): unchanged. "F/L" reads lbs/in or kN/m.
std::string UnitSymbols(std::string_view pattern, int units);

// The unit after a number: the symbols above, and in free units the pattern
// without its unit-category digits ("L2" reads L).
std::string ValueSymbol(std::string_view pattern, int units);

// caption + " (" + symbols + ")", or the caption alone without a pattern.
std::string AxisTitle(std::string_view caption, std::string_view pattern, int units);

}  // namespace torven::results
