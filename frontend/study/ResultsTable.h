#pragma once
// The columns of results.csv that a summary or a picture needs, read back
// from the file, one value (or none) per analysis.
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "frontend/study/StudyFile.h"

namespace torven::study {

struct ResultColumn {
    std::string name;     // "case1.max_deflection", or a parameter's name
    std::string output;   // "max_deflection"; empty for a parameter
    std::string unit;     // an output's unit; empty when unknown or none
    std::vector<std::optional<double>> values;   // by analysis, in index order
    std::vector<double> Known() const;
};

struct ResultsTable {
    std::size_t analyses = 0;
    std::size_t ok = 0;
    std::vector<ResultColumn> parameters;
    std::vector<ResultColumn> outputs;   // the study's chosen outputs and those with limits
};

// Outputs get the units of unitSystem (1 English, 2 SI, 3 free; 0: none),
// parameters theirs from parameterUnits (in the study's order) when given.
// Throws StudyError when the file has no header line.
ResultsTable ReadResults(const StudyDefinition& study, std::istream& results, int unitSystem = 0,
                         const std::vector<std::string>& parameterUnits = {});

// "case1.max_deflection (in)", or the name alone without a unit.
std::string TitleOf(const ResultColumn& column);

}  // namespace torven::study
