#pragma once
// The known names nearest to a mistyped one, for error messages.
#include <string>
#include <string_view>
#include <vector>

namespace torven::study {

// Up to `count` names by edit distance (Levenshtein), nearest first; ties
// keep the order of `known`.
std::vector<std::string> ClosestNames(std::string_view name, const std::vector<std::string>& known,
                                      std::size_t count = 3);

// "unknown <what> "name"; closest: "a", "b", "c"".
std::string UnknownNameMessage(std::string_view what, std::string_view name, const std::vector<std::string>& known);

}  // namespace torven::study
