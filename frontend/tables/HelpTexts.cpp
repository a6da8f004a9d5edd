/*
 * Attaches fixed help texts and help-picture names to tables of a set by table name. Each name is
 * looked up with Find, and a name with no table in the set is skipped, so the set may lack any of
 * them. PileSect, BoundCond and SoilStrength end with the shared interpolation note after their
 * own text, and TblSand1, TblClay1 and TblSilt1 share one earth-pressure text.
 */
#include "frontend/tables/HelpTexts.h"

#include <string>
#include <utility>

#include "frontend/tables/TableSet.h"

namespace torven::tables {

namespace {

// Appended after a newline to the texts of PileSect, BoundCond and SoilStrength.
constexpr std::string_view kRangeNote =
    "Linear interpolation (when selected) is performed from START node of previous line to END node of the "
    "following line.";

constexpr std::string_view kEarthPressureCoefficient =
    "The user may optionally enter an earth pressure coefficient for generating \n"
    "lateral earth pressure that is equal to the vertical soil pressure multiplied \n"
    "by this user-specified coefficient. If the user does not intend to use this option, \n"
    "please leave the optional earth pressure coefficient as zero and the program will \n"
    "use the active earth pressure coefficient calculated internally.";

}  // namespace

void GiveHelpTexts(TableSet& tables) {
    // The texts are std::string because several are joined at run time from a literal and a shared
    // note.
    const std::pair<std::string_view, std::string> texts[] = {
        {"PileSect", "The nodal number at the top of the wall is set to be 0.\n"
                     "Values of Flexural Stiffness (EI) must be specified for all nodes of the wall.\n" +
                         std::string(kRangeNote)},
        {"BoundCond", "The concentrated loads are applied at nodal points only (including the specified START and "
                      "END nodes).\n" +
                          std::string(kRangeNote)},
        {"SoilStrength", "The spring stiffnesses are applied at nodal points only (including the specified START "
                         "and END nodes).\n" +
                             std::string(kRangeNote)},
        {"TblRock2", "* krm is a strain constant that seve to establish the overall stiffness of the curves"},
        {"SurchargeTable", "The unit for point load is lbs or kN \nThe unit for line load is lbs/in. or kN/m \n"
                           "The unit for strip load is lbs/in^2 or kN/m^2 \n"
                           "For strip load, Distance X goes from the wall to the middle of the strip width"},
        {"PYCurve2", "* Use negative (-) values for deflections to the left (to backfill)\n"
                     "     and positive (+) to the right (to excavation).\n"
                     "Lateral movement (y) should start from negative deflection\n"
                     "     (towards backfill) and gradually increase to positive\n"
                     "     deflection (towards excavation) for the range of the response.\n"
                     "Positive soil resistance (p) should correspond to the negative\n"
                     "     soil movement (-y) and negative soil resistance (-p) should\n"
                     "     correspond to the positive soil movement (y)."},
        {"TblSand1", std::string(kEarthPressureCoefficient)},
        {"TblClay1", std::string(kEarthPressureCoefficient)},
        {"TblSilt1", std::string(kEarthPressureCoefficient)},
    };
    for (const auto& [name, text] : texts) {
        // SetComments replaces whatever text the table held before.
        if (TGridTable* table = tables.Find(name)) table->SetComments(text);
    }
    // SoilStrength gets both a text above and a picture here; the picture names are the header's
    // constants.
    const std::pair<std::string_view, std::string_view> pictures[] = {
        {"DistLoad", kEarthPressurePicture}, {"LongDist", kEarthPressurePicture}, {"SoilStrength", kTiebackPicture}};
    for (const auto& [name, picture] : pictures) {
        // Stored as a std::string copy, since SetHelpPicture takes ownership of its own string.
        if (TGridTable* table = tables.Find(name)) table->SetHelpPicture(std::string(picture));
    }
}

}  // namespace torven::tables
