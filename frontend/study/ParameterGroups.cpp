/*
 * Sorts the catalog's parameters into titled groups for the window's list. PlacementOf matches the
 * part of a name before the first "." or "[" against kGroups and, for row-grouped rules, reads the
 * bracketed row. TitleOf turns that placement into the title, and the title is the group's key.
 * GroupParameters collects indexes under each title, then orders the groups by the first rule
 * bearing the title and then by row.
 */
#include "frontend/study/ParameterGroups.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace torven::study {

namespace {

struct GroupRule {
    std::string_view prefix;   // the name up to "." or "["
    std::string_view title;
    bool byRow;                // one group per row of the table
};
// The order here is the order of the groups. Prefixes with the same title merge into one group, as
// backfill and stiffness do into Wall.
constexpr std::array kGroups = {
    GroupRule{"wall", "Wall", false},
    GroupRule{"backfill", "Wall", false},
    GroupRule{"stiffness", "Wall", false},
    GroupRule{"soil", "Soil layer", true},
    GroupRule{"long_soil", "Long-term soil layer", true},
    GroupRule{"pressure", "Loads", false},
    GroupRule{"long_pressure", "Loads", false},
    GroupRule{"load", "Loads", false},
    GroupRule{"tieback", "Tiebacks", false},
    GroupRule{"restraint", "Restraints", false},
    GroupRule{"spring", "Springs", false},
    GroupRule{"py_modifier", "P-y modifiers", false},
    GroupRule{"water", "Water", false},
    GroupRule{"surcharge", "Surcharges", false},
};
constexpr std::string_view kOther = "Other";

struct Placement {
    std::size_t rule;   // index in kGroups; kGroups.size() for others
    int row;            // table row from 1; 0 when not grouped by row
};

Placement PlacementOf(const std::string& name) {
    // A name without "." or "[" uses its whole text as prefix, since substr to npos takes
    // everything.
    const std::size_t end = name.find_first_of(".[");
    const std::string_view prefix = std::string_view(name).substr(0, end);
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        if (kGroups[i].prefix != prefix) continue;
        int row = 0;
        // atoi reads the digits after "[" and stops at "]": soil[2].cohesion gives row 2. A
        // non-number gives 0, which titles the parameter plain "Soil layer".
        if (kGroups[i].byRow && end != std::string::npos && name[end] == '[') row = std::atoi(name.c_str() + end + 1);
        return {i, row};
    }
    // Unmatched names get the index one past the rules, which TitleOf names Other.
    return {kGroups.size(), 0};
}

// Rules sharing a title share a group: its order is the first rule's.
std::size_t FirstRuleTitled(std::size_t rule) {
    // Other keeps its index past every rule, so it sorts last.
    if (rule >= kGroups.size()) return rule;
    for (std::size_t i = 0; i < rule; ++i) {
        if (kGroups[i].title == kGroups[rule].title) return i;
    }
    return rule;
}

std::string TitleOf(const Placement& placement) {
    if (placement.rule >= kGroups.size()) return std::string(kOther);
    std::string title(kGroups[placement.rule].title);
    if (placement.row > 0) title += " " + std::to_string(placement.row);
    return title;
}

}  // namespace

std::string GroupTitle(const std::string& name) { return TitleOf(PlacementOf(name)); }

std::vector<ParameterGroup> GroupParameters(const std::vector<ProjectParameter>& parameters) {
    struct Keyed {
        std::size_t order;
        int row;
        ParameterGroup group;
    };
    std::vector<Keyed> groups;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Placement placement = PlacementOf(parameters[i].name);
        const std::string title = TitleOf(placement);
        // Groups are found by title, so different prefixes or rules that give the same title share
        // one group.
        auto found = std::find_if(groups.begin(), groups.end(), [&](const Keyed& g) { return g.group.title == title; });
        if (found == groups.end()) {
            // The order key comes from the first rule with this title, so a merged group sorts the
            // same whichever of its prefixes appears first.
            groups.push_back({FirstRuleTitled(placement.rule), placement.row, {title, {}}});
            found = groups.end() - 1;
        }
        found->group.members.push_back(i);
    }
    // stable_sort keeps first-seen order among equal keys. Members stay in catalog order because
    // indexes are appended in ascending order.
    std::stable_sort(groups.begin(), groups.end(), [](const Keyed& a, const Keyed& b) {
        return a.order != b.order ? a.order < b.order : a.row < b.row;
    });
    std::vector<ParameterGroup> ordered;
    for (Keyed& keyed : groups) ordered.push_back(std::move(keyed.group));
    return ordered;
}

}  // namespace torven::study
