/*
 * Writes report text to a stream one newline-ended line at a time; every other method is built
 * from `line` and `emptyLines`, so each section gets the same spacing. `UnitLabels::forUnits` maps
 * the case's unit code to the padded labels that the column headers use.
 */
#include "engine/report.h"

#include "engine/fortran_format.h"

namespace torven {

UnitLabels UnitLabels::forUnits(int units) {
    switch (units) {
        // Units 1 gives inch-pound labels and 2 metric; any other code, 0 included, gives the
        // generic L and F. Each label keeps its field width, 3 or 4 characters, so header columns
        // line up whatever the units.
        case 1: return {" IN", " LBS", "IN", "LBS"};
        case 2: return {"  M", "  KN", " M", " KN"};
        default: return {"  L", "   F", " L", "  F"};
    }
}

void Report::line(std::string_view text) { out_ << text << '\n'; }

void Report::emptyLines(int count) {
    // A count of zero or less writes nothing.
    for (int i = 0; i < count; ++i) line();
}

void Report::errorLine(const std::string& message) {
    emptyLines(2);
    line(message);
}

void Report::sectionBox(const std::string& title) {
    emptyLines(2);
    const std::string stars(50, '*');
    line(fmt::X(6) + stars);
    // One star, 48 title columns and one star make 50, matching the star lines above and below.
    line(fmt::X(6) + "*" + fmt::Text(title, 48) + "*");
    line(fmt::X(6) + stars);
}

void Report::depthPressureHeader(const UnitLabels& labels) {
    emptyLines(2);
    line(fmt::X(8) + " DEPTH         ACTIVE EARTH PRESSURE");
    line(fmt::X(9) + labels.length3 + fmt::X(17) + labels.force4 + "/" + labels.length2);
    line(fmt::X(8) + "--------       ------------------------");
}

void Report::depthPressureRow(double depth, double pressure) {
    line(fmt::X(6) + fmt::E(depth, 10, 3) + fmt::X(10) + fmt::E(pressure, 10, 3));
}

}  // namespace torven
