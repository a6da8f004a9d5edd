/*
 * Writes the fixed-column report lines of the p-y section: the modification table, side titles,
 * multiplier lines, the tiny-deflection warning, point headers and point rows. Columns come from
 * counts of spaces made by fmt::X and fixed-width F, E and D fields, so changing one width shifts
 * every later column.
 */
#include "engine/py/py_report.h"

#include "engine/constants.h"
#include "engine/fortran_format.h"
#include "engine/soil/soil_units.h"

namespace torven::py {

void writeModificationTable(Report& r, const std::vector<PYModRow>& rows) {
    r.line();
    r.line(fmt::X(9) + "REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS");
    // This line holds only 40 spaces.
    r.line(fmt::X(7 + 33));
    r.line(fmt::X(7) + "      DEPTH     P-FACTOR     Y-FACTOR        ");
    r.line();
    for (const PYModRow& row : rows)
        r.line(fmt::X(12) + fmt::F(row.depth, 7, 2) + fmt::X(4) + fmt::F(row.pMultiplier, 6, 2) + fmt::X(6) +
               fmt::F(row.yMultiplier, 6, 2));
}

void writeSideTitle(Report& r, Side side) {
    r.emptyLines(2);
    r.line(fmt::X(9) + (side == Side::Excavation ? "AT THE EXCAVATION SIDE" : "AT THE BACKFILL SIDE"));
}

void writeMultiplierLine(Report& r, double pMultiplier, double yMultiplier) {
    r.line();
    r.line(fmt::X(21) + " P-Multiplier = " + fmt::E(pMultiplier, 10, 3) + " Y-Multiplier = " +
           fmt::E(yMultiplier, 10, 3));
}

void writeTinyDeflectionWarning(Report& r, double initialModulus) {
    r.line();
    r.line(fmt::X(29) + "**** WARNING ****");
    r.line(fmt::X(5) + "DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM");
    r.line(fmt::X(5) + "USED A SOIL MODULUS OF " + fmt::E(initialModulus, 12, 4));
}

std::string pointLine(PointFormat format, double y, double p) {
    // Picks one append function for both fields, so y and p always share a format.
    auto* const field = format == PointFormat::Scientific  ? fmt::AppendE
                        : format == PointFormat::DExponent ? fmt::AppendD
                                                           : fmt::AppendF;
    // Scientific fields get 3 decimals; D-exponent and fixed fields get 5.
    const int decimals = format == PointFormat::Scientific ? 3 : 5;
    // Starts with 21 blanks, then appends y and p in 20-character fields.
    std::string line(21, ' ');
    field(line, y, 20, decimals);
    field(line, p, 20, decimals);
    return line;
}

void writePointHeader(Report& r, const UnitLabels& u, int indent, int gap) {
    r.line(fmt::X(indent) + "Y" + fmt::X(19) + "P");
    r.line(fmt::X(indent) + u.length3 + fmt::X(gap) + soil::forcePerLengthLabel(u));
}

// Converts with kPiSingle rather than full pi.
double degrees(double radians) { return radians * 180.0 / k::kPiSingle; }

}  // namespace torven::py
