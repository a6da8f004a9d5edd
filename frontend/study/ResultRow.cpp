/*
 * Writes and reads the lines of results.csv. ResultColumns fixes the columns from the parameter
 * names, the case count and the tieback count. Names and Line must give fields in the same order:
 * index, parameters, status, then per case iterations, closed, the four extremes each followed by
 * its depth, and tieback forces, and finally messages. OutputOfColumn maps a column name back to
 * its output, and SplitCsvLine splits a written line back into fields.
 */
#include "frontend/study/ResultRow.h"

#include "frontend/study/NumberText.h"

namespace torven::study {

namespace {

std::string Number(double value) { return NumberText(value); }

std::string Quoted(std::string_view text) {
    // Text is quoted only when it holds a comma, quote or line break. Inner quotes are doubled:
    // a"b,c becomes "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

template <class T, class F>
std::string Field(const std::optional<T>& value, F format) {
    // An absent value writes an empty field, which keeps the column count.
    return value ? format(*value) : std::string();
}

// Two columns per extreme, value then depth, matching the "_depth" names.
void AddExtreme(std::vector<std::string>& fields, const std::optional<Extreme>& extreme) {
    fields.push_back(Field(extreme, [](const Extreme& e) { return Number(e.value); }));
    fields.push_back(Field(extreme, [](const Extreme& e) { return Number(e.depth); }));
}

// This order must match the AddExtreme calls in Line: deflection, moment, shear, reaction.
constexpr std::string_view kExtremes[] = {"max_deflection", "max_moment", "max_shear", "max_reaction"};

}  // namespace

ResultColumns::ResultColumns(std::vector<std::string> parameterNames, int caseCount, int tiebackCount,
                             std::string caseWord)
    : parameters_(std::move(parameterNames)), cases_(caseCount), tiebacks_(tiebackCount), caseWord_(std::move(caseWord)) {}

std::vector<std::string> ResultColumns::Names() const {
    std::vector<std::string> names = {"index"};
    names.insert(names.end(), parameters_.begin(), parameters_.end());
    names.push_back("status");
    // Cases are numbered from 1, as in case1.iterations.
    for (int c = 1; c <= cases_; ++c) {
        const std::string prefix = caseWord_ + std::to_string(c) + ".";
        names.push_back(prefix + "iterations");
        names.push_back(prefix + "closed");
        for (const std::string_view extreme : kExtremes) {
            names.push_back(prefix + std::string(extreme));
            names.push_back(prefix + std::string(extreme) + "_depth");
        }
        for (int t = 1; t <= tiebacks_; ++t) names.push_back(prefix + "tieback_force[" + std::to_string(t) + "]");
    }
    names.push_back("messages");
    return names;
}

std::string ResultColumns::HeaderLine() const {
    std::string line;
    for (const std::string& name : Names()) line += (line.empty() ? "" : ",") + Quoted(name);
    return line + "\n";
}

std::string ResultColumns::Line(const AnalysisRow& row) const {
    std::vector<std::string> fields = {std::to_string(row.index)};
    for (std::size_t p = 0; p < parameters_.size(); ++p) {
        // Parameters beyond row.values get empty fields, so the columns still line up with the
        // header.
        fields.push_back(p < row.values.size() ? Number(row.values[p]) : std::string());
    }
    // Status is written unquoted; the status words hold no comma or quote.
    fields.push_back(row.status);
    for (int c = 0; c < cases_; ++c) {
        const CaseOutputs none;
        // Cases the row lacks, as in a failed analysis, fall back to an empty CaseOutputs, so
        // every line has all the header's fields.
        const CaseOutputs& outputs = c < static_cast<int>(row.cases.size()) ? row.cases[c] : none;
        fields.push_back(Field(outputs.iterations, [](int i) { return std::to_string(i); }));
        fields.push_back(Field(outputs.closed, [](bool closed) { return std::string(closed ? "yes" : "no"); }));
        AddExtreme(fields, outputs.deflection);
        AddExtreme(fields, outputs.moment);
        AddExtreme(fields, outputs.shear);
        AddExtreme(fields, outputs.reaction);
        for (int t = 0; t < tiebacks_; ++t) {
            const bool known = t < static_cast<int>(outputs.tiebackForces.size());
            fields.push_back(known ? Field(outputs.tiebackForces[t], Number) : std::string());
        }
    }
    std::string messages;
    // Messages are joined with " | " into one field.
    for (const std::string& message : row.messages) messages += (messages.empty() ? "" : " | ") + message;
    // One line per analysis, whatever a message holds.
    for (char& c : messages) c = (c == '\n' || c == '\r') ? ' ' : c;
    fields.push_back(Quoted(messages));
    std::string line;
    // Fields are joined without further quoting. The only text fields that are not numbers are the
    // status and the messages, and the messages are already quoted.
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : ",") + fields[i];
    return line + "\n";
}

std::string OutputOfColumn(std::string_view column) {
    // Only columns starting with case or stage count. The output is the text after the first dot,
    // so tieback_force[3] maps to tieback_force, while closed and the _depth columns map to empty.
    if (column.substr(0, 4) != "case" && column.substr(0, 5) != "stage") return {};
    const std::size_t dot = column.find('.');
    if (dot == std::string_view::npos) return {};
    std::string_view output = column.substr(dot + 1);
    if (output.substr(0, 13) == "tieback_force") return "tieback_force";
    if (output == "iterations") return "iterations";
    for (const std::string_view extreme : kExtremes) {
        if (output == extreme) return std::string(extreme);
    }
    return {};
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
    // Starts with one empty field, so an empty line yields one empty field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote; a single quote ends the quoted
            // part.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\n' && c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace torven::study
