/*
 * Reads results.csv back into typed columns. The header line fixes where each of the study's
 * parameters and each selected output sits. Every later line then adds one value, or none, to each
 * column and counts as an analysis. It also counts as ok when its status field is the ok status.
 */
#include "frontend/study/ResultsTable.h"

#include <algorithm>

#include "frontend/data/DecimalText.h"
#include "frontend/study/OutputUnits.h"
#include "frontend/study/ResultRow.h"
#include "frontend/study/StudyError.h"

namespace torven::study {

namespace {

// A column is kept when it names an output and the study either chose no outputs (then all are
// kept), listed it, or sets a limit on it. A column that names no output, such as index or status,
// is never kept.
bool Selected(const StudyDefinition& study, const std::string& output) {
    if (output.empty()) return false;
    return study.outputs.empty() ||
           std::find(study.outputs.begin(), study.outputs.end(), output) != study.outputs.end() ||
           std::any_of(study.limits.begin(), study.limits.end(), [&](const auto& l) { return l.first == output; });
}

// A position past the row's end, as for a parameter missing from the header, gives no value; so
// does a field that is not a decimal number.
std::optional<double> ValueOf(const std::vector<std::string>& fields, std::size_t position) {
    if (position >= fields.size()) return std::nullopt;
    const auto number = data::ReadDecimal(fields[position]);
    if (number.status != data::DecimalStatus::Ok) return std::nullopt;
    return static_cast<double>(number.value);
}

}  // namespace

std::vector<double> ResultColumn::Known() const {
    std::vector<double> known;
    for (const auto& value : values) {
        if (value) known.push_back(*value);
    }
    return known;
}

std::string TitleOf(const ResultColumn& column) {
    return column.unit.empty() ? column.name : column.name + " (" + column.unit + ")";
}

ResultsTable ReadResults(const StudyDefinition& study, std::istream& results, int unitSystem,
                         const std::vector<std::string>& parameterUnits) {
    std::string line;
    if (!std::getline(results, line)) throw StudyError("results.csv is empty");
    const std::vector<std::string> header = SplitCsvLine(line);
    ResultsTable table;
    std::vector<std::size_t> parameterAt, outputAt;
    for (const ParameterSpec& parameter : study.parameters) {
        const auto at = std::find(header.begin(), header.end(), parameter.name);
        // A parameter absent from the header gets header.size() here, so every one of its values
        // is none.
        parameterAt.push_back(static_cast<std::size_t>(at - header.begin()));
        const std::size_t p = table.parameters.size();
        table.parameters.push_back({parameter.name, {}, p < parameterUnits.size() ? parameterUnits[p] : "", {}});
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string output = OutputOfColumn(header[i]);
        if (!Selected(study, output)) continue;
        table.outputs.push_back({header[i], output, OutputUnit(output, unitSystem), {}});
        outputAt.push_back(i);
    }
    // Without a status column, statusAt is header.size(), so no row counts as ok.
    const std::size_t statusAt = std::find(header.begin(), header.end(), "status") - header.begin();
    while (std::getline(results, line)) {
        const std::vector<std::string> fields = SplitCsvLine(line);
        // Every line after the header counts as an analysis, short or blank ones too; their
        // missing fields give none.
        ++table.analyses;
        if (statusAt < fields.size() && fields[statusAt] == kStatusOk) ++table.ok;
        for (std::size_t c = 0; c < table.parameters.size(); ++c) {
            table.parameters[c].values.push_back(ValueOf(fields, parameterAt[c]));
        }
        for (std::size_t c = 0; c < table.outputs.size(); ++c) {
            table.outputs[c].values.push_back(ValueOf(fields, outputAt[c]));
        }
    }
    return table;
}

}  // namespace torven::study
