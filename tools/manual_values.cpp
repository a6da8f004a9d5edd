/*
 * FillExampleValues finds each placeholder with a regex, reads the named summary file again for
 * each match, gets the value from SummaryValue and splices it in with HTML escaping. SummaryValue
 * reads the summary line by line. A "case " line opens the block of the requested case, and a
 * "report:" line or another case line closes it. Any value that cannot be found, and any "{{" left
 * in the result, throws std::runtime_error.
 */
#include "tools/manual_values.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace torven::manual {

namespace fs = std::filesystem;

namespace {

// Blanks are space, tab and carriage return, so CRLF lines compare cleanly; an all-blank text
// gives the empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The words of label, then blanks, begin the line.
std::optional<std::string> After(const std::string& line, const std::string& label) {
    // rfind at position 0 is a prefix test.
    if (line.rfind(label, 0) != 0) return std::nullopt;
    const std::string rest = line.substr(label.size());
    // The character after the label must be a blank or a colon, so label "case 1" does not match
    // "case 12". A colon directly after it is dropped, so "depth: 3.2 m" gives "3.2 m".
    if (!rest.empty() && rest.front() != ' ' && rest.front() != ':') return std::nullopt;
    return Trimmed(rest.front() == ':' ? rest.substr(1) : rest);
}

std::string HtmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the runner's summary " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::string> SummaryValue(const std::string& summary, int caseNumber, const std::string& label) {
    std::istringstream lines(summary);
    const std::string caseLabel = "case " + std::to_string(caseNumber);
    bool inCase = false;
    for (std::string line; std::getline(lines, line);) {
        line = Trimmed(line);
        if (line.rfind("case ", 0) == 0) {
            inCase = After(line, caseLabel).has_value();
            // For label "case" the value is the rest of the case line itself: with caseNumber 2,
            // "case 2 free head" gives "free head".
            if (inCase && label == "case") return After(line, caseLabel);
            continue;
        }
        // A "report:" line ends the case block, so lines after it are never read as values of that
        // case.
        if (line.rfind("report:", 0) == 0) inCase = false;
        if (inCase) {
            if (auto value = After(line, label)) return value;
        }
    }
    return std::nullopt;
}

std::string FillExampleValues(const std::string& html, const fs::path& summaries) {
    // The example allows letters, digits, _, . and -, the case is digits, and the label runs to
    // the first }. For example, "{{pile1/2/max moment}}" reads pile1.txt, case 2, label "max
    // moment".
    static const std::regex placeholder(R"(\{\{([A-Za-z0-9_.-]+)/([0-9]+)/([^}]+)\}\})");
    std::string out;
    auto last = html.cbegin();
    for (std::sregex_iterator it(html.cbegin(), html.cend(), placeholder), end; it != end; ++it) {
        const std::smatch& match = *it;
        const std::string example = match[1];
        const auto value = SummaryValue(ReadFile(summaries / (example + ".txt")), std::stoi(match[2]), match[3]);
        if (!value) throw std::runtime_error("the summary of " + example + " has no value for " + match.str());
        out.append(last, match[0].first);
        out += HtmlEscaped(*value);
        last = match[0].second;
    }
    out.append(last, html.cend());
    // A "{{" that the regex did not match, such as "{{pile1/x/depth}}", stays in out and is
    // reported with up to 60 characters from it.
    if (out.find("{{") != std::string::npos) {
        throw std::runtime_error("a placeholder is malformed near: " + out.substr(out.find("{{"), 60));
    }
    return out;
}

}  // namespace torven::manual
