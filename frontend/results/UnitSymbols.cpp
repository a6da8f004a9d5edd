/*
 * Turns unit patterns into readable symbols by replacing, first for force and then for length,
 * every occurrence of the first form found in the text.
 */
#include "frontend/results/UnitSymbols.h"

#include <initializer_list>
#include <utility>

namespace torven::results {

namespace {

using Forms = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Replaces every occurrence of the first form that occurs.
void ReplaceFirstForm(std::string& text, Forms forms) {
    // Forms are tried in the order given, longer first, so "F2" is replaced whole rather than as
    // "F" followed by a digit.
    for (const auto& [form, symbol] : forms) {
        if (text.find(form) == std::string::npos) continue;
        // The search resumes after the inserted symbol, so text just written is never searched
        // again.
        for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + symbol.size())) {
            text.replace(at, form.size(), symbol);
        }
        return;
    }
}

}  // namespace

std::string UnitSymbols(std::string_view pattern, int units) {
    std::string text(pattern);
    if (units == 1) {
        ReplaceFirstForm(text, {{"F2", "tons"}, {"F1", "kips"}, {"F", "lbs"}});
        ReplaceFirstForm(text, {{"L2", "ft"}, {"L1", "in"}, {"L", "in"}});
    } else if (units == 2) {
        ReplaceFirstForm(text, {{"F2", "kN"}, {"F1", "kN"}, {"F", "kN"}});
        ReplaceFirstForm(text, {{"L2", "m"}, {"L1", "mm"}, {"L", "m"}});
    }
    return text;
}

std::string ValueSymbol(std::string_view pattern, int units) {
    std::string text = UnitSymbols(pattern, units);
    // Outside systems 1 and 2 the pattern stays unchanged, so its digits are dropped here: "L2"
    // reads L and "F/L1" reads F/L.
    if (units != 1 && units != 2) std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
    return text;
}

std::string AxisTitle(std::string_view caption, std::string_view pattern, int units) {
    std::string title(caption);
    if (!pattern.empty()) title += " (" + UnitSymbols(pattern, units) + ")";
    return title;
}

}  // namespace torven::results
