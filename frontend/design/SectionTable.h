#pragma once
// A table of wall sections to choose from, as CSV: a header line naming the
// columns with their units in parentheses, then one section a line. Lines
// starting with # are comments.
//   name,EI (lbs-in^2),moment capacity (in-kips),shear capacity (kips),weight (lbs/ft^2)
// EI per unit width or per pile as the project's wall stiffness; the
// capacities in the units of the moment and shear results; the weight per
// unit area of wall (or per unit length of pile) in any unit, stated.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace torven::design {

struct Section {
    std::string name;
    double stiffness = 0;
    double momentCapacity = 0;
    double shearCapacity = 0;
    double weight = 0;
};

struct SectionTable {
    std::vector<Section> sections;
    std::string weightUnit;
};

// The units the header must state for this project.
struct SectionUnits {
    std::string stiffness;
    std::string moment;
    std::string shear;
};

// Throws DesignError "FILE: line L, column C (what): why" for a bad header
// or row, and for a table without sections or with a name twice.
SectionTable ParseSectionTable(std::string_view text, const std::filesystem::path& file, const SectionUnits& units);
SectionTable ReadSectionTable(const std::filesystem::path& file, const SectionUnits& units);

}  // namespace torven::design
