#pragma once
// The study file: which data file, which parameters and how they vary, the
// method, the outputs and limits. JSON; see the user's manual for its keys.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/study/Sampler.h"

namespace torven::study {

enum class Method { Grid, OneAtATime, MonteCarlo, LatinHypercube, Cases };
// What becomes of a value outside its item's range.
enum class OutOfRange { Refuse, Truncate, Resample };

// A number as written, or relative to the project's value.
struct ValueSpec {
    enum class Kind { Absolute, Scale, Shift };
    Kind kind = Kind::Absolute;
    double number = 0;
    double Resolve(double base) const;
};

struct ParameterSpec {
    std::string name;
    std::vector<ValueSpec> values;               // grid values, or low and high for one-at-a-time
    std::optional<Distribution> distribution;    // monte-carlo, latin-hypercube
    ValueSpec::Kind sampleIs = ValueSpec::Kind::Absolute;   // a sample taken as a factor or an offset
};

struct StudyDefinition {
    std::filesystem::path file;      // the study file
    std::filesystem::path project;   // the data file, resolved against the study file's folder
    Method method = Method::Grid;
    std::uint64_t runs = 0;          // monte-carlo, latin-hypercube
    std::uint64_t seed = 1;
    OutOfRange outOfRange = OutOfRange::Refuse;
    std::vector<ParameterSpec> parameters;
    std::vector<std::vector<ValueSpec>> cases;   // one row of values per case, in parameter order
    std::vector<std::string> outputs;            // for the summary; every output when empty
    std::vector<std::pair<std::string, double>> limits;
    bool workbook = false;           // kResultsWorkbook beside results.csv
    std::string canonicalText;       // the file's content, written back in a fixed form
};

// The workbook copy of results.csv that the workbook key asks for.
inline constexpr const char* kResultsWorkbook = "results.xlsx";

// The output names a study can summarise and limit.
const std::vector<std::string>& OutputNames();

// Throws StudyError with "FILE:LINE:COLUMN: ..." for malformed JSON and
// "FILE: WHERE: ..." for a key or value it cannot take.
StudyDefinition ParseStudy(std::string_view text, const std::filesystem::path& file);
StudyDefinition ReadStudyFile(const std::filesystem::path& file);

std::string_view MethodName(Method method);

}  // namespace torven::study
