/*
 * Ranks known names by Levenshtein distance to a given name and builds an unknown-name message
 * that lists the nearest few.
 */
#include "frontend/study/ClosestNames.h"

#include <algorithm>
#include <numeric>

namespace torven::study {

namespace {

// Keeps one row of the dynamic-programming table: row[j] is the cost of turning the first i
// characters of a into the first j of b. diagonal holds the previous row's row[j-1] before it is
// overwritten. For example, abc to abd gives 1, one substitution.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0u);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // The candidates are deletion, insertion and substitution; substitution is free when
            // the characters match.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> ClosestNames(std::string_view name, const std::vector<std::string>& known,
                                      std::size_t count) {
    std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, position
    for (std::size_t i = 0; i < known.size(); ++i) ranked.emplace_back(EditDistance(name, known[i]), i);
    // Sorting on distance alone with stable_sort keeps equal distances in the order of known.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i) names.push_back(known[ranked[i].second]);
    return names;
}

std::string UnknownNameMessage(std::string_view what, std::string_view name, const std::vector<std::string>& known) {
    std::string message = "unknown " + std::string(what) + " \"" + std::string(name) + "\"";
    // count defaults to 3 here; with no known names the message ends after the quoted name.
    const auto closest = ClosestNames(name, known);
    for (std::size_t i = 0; i < closest.size(); ++i) {
        message += (i == 0 ? "; closest: \"" : ", \"") + closest[i] + "\"";
    }
    return message;
}

}  // namespace torven::study
