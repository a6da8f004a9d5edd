#pragma once
// The manuals quote the program's own results: a placeholder
// {{EXAMPLE/CASE/LABEL}} in their HTML stands for the text after LABEL on the
// runner's summary line of that case, taken from the summary torven-run
// printed for examples/EXAMPLE.tv5d (SUMMARIES/EXAMPLE.txt).
#include <filesystem>
#include <optional>
#include <string>

namespace torven::manual {

// The text after label on the summary line of case caseNumber (the case line
// itself for label "case"); nullopt when the summary has no such line.
std::optional<std::string> SummaryValue(const std::string& summary, int caseNumber, const std::string& label);

// html with every placeholder filled. Throws std::runtime_error naming the
// placeholder that cannot be filled, so a manual never quotes a stale value.
std::string FillExampleValues(const std::string& html, const std::filesystem::path& summaries);

}  // namespace torven::manual
