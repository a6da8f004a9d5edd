/*
 * Gives named tables their help text and help sketches, looking each table up by name in a
 * TableSet. A name the set does not hold is passed over without error. One sentence on
 * interpolation is appended to three tables' own texts. A single earth pressure coefficient text
 * is shared by three soil tables. SoilStrength gets both a text and a sketch.
 */
#include "frontend/main/TableHelp.h"

#include <string_view>

#include "frontend/tables/TableSet.h"

namespace torven::frame {

namespace {

struct Help {
    std::string_view table;
    std::string_view text;
};

constexpr std::string_view kInterpolation =
    "Linear interpolation (when selected) is performed from START node of previous line to END node of the "
    "following line.";

constexpr std::string_view kEarthPressureCoefficient =
    "The user may optionally enter an earth pressure coefficient for generating \n"
    "lateral earth pressure that is equal to the vertical soil pressure multiplied \n"
    "by this user-specified coefficient. If the user does not intend to use this option, \n"
    "please leave the optional earth pressure coefficient as zero and the program will \n"
    "use the active earth pressure coefficient calculated internally.";

constexpr std::string_view kCurvePoints =
    "* Use negative (-) values for deflections to the left (to backfill)\n"
    "     and positive (+) to the right (to excavation).\n"
    "Lateral movement (y) should start from negative deflection\n"
    "     (towards backfill) and gradually increase to positive\n"
    "     deflection (towards excavation) for the range of the response.\n"
    "Positive soil resistance (p) should correspond to the negative\n"
    "     soil movement (-y) and negative soil resistance (-p) should\n"
    "     correspond to the positive soil movement (y).";

// Names of the sketches the table windows draw.
constexpr std::string_view kEarthPressureSketch = "EarthPressure";
constexpr std::string_view kTiebackSketch = "Tieback";

// The text is taken by value and moved into the table, so callers can pass temporaries without a
// second copy.
void SetComments(tables::TableSet& tables, std::string_view name, std::string text) {
    if (tables::TGridTable* table = tables.Find(name)) table->SetComments(std::move(text));
}

void SetPicture(tables::TableSet& tables, std::string_view name, std::string_view picture) {
    if (tables::TGridTable* table = tables.Find(name)) table->SetHelpPicture(std::string(picture));
}

}  // namespace

void GiveTablesTheirHelp(tables::TableSet& tables) {
    // Converted once to std::string because a string_view cannot be joined to a literal with +,
    // while a std::string can be appended after each literal below.
    const std::string interpolation(kInterpolation);
    SetComments(tables, "PileSect",
                "The nodal number at the top of the wall is set to be 0.\n"
                "Values of Flexural Stiffness (EI) must be specified for all nodes of the wall.\n" +
                    interpolation);
    SetComments(tables, "BoundCond",
                "The concentrated loads are applied at nodal points only (including the specified START and END "
                "nodes).\n" +
                    interpolation);
    SetComments(tables, "SoilStrength",
                "The spring stiffnesses are applied at nodal points only (including the specified START and END "
                "nodes).\n" +
                    interpolation);
    SetComments(tables, "TblRock2",
                "* krm is a strain constant that seve to establish the overall stiffness of the curves");
    SetComments(tables, "SurchargeTable",
                "The unit for point load is lbs or kN \n"
                "The unit for line load is lbs/in. or kN/m \n"
                "The unit for strip load is lbs/in^2 or kN/m^2 \n"
                "For strip load, Distance X goes from the wall to the middle of the strip width");
    SetComments(tables, "PYCurve2", std::string(kCurvePoints));
    // Each of these three soil tables gets the same coefficient text, copied once per table.
    for (std::string_view soil : {"TblSand1", "TblClay1", "TblSilt1"}) {
        SetComments(tables, soil, std::string(kEarthPressureCoefficient));
    }
    // The sketch names are handed to the tables as plain strings; the two load tables share the
    // earth pressure sketch.
    SetPicture(tables, "DistLoad", kEarthPressureSketch);
    SetPicture(tables, "LongDist", kEarthPressureSketch);
    SetPicture(tables, "SoilStrength", kTiebackSketch);
}

}  // namespace torven::frame
