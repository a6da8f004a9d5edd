/*
 * Reads a small JSON object and copies its engineer, checker, job and client strings into a
 * TitleBlock. The file's size, the JSON's shape, each key and each value are checked in turn, and
 * the first failure throws a ReportError that names the file. Fields the file leaves out keep
 * whatever the TitleBlock already held.
 */
#include "frontend/report/TitleBlockFile.h"

#include <nlohmann/json.hpp>

#include "frontend/project/TextFile.h"
#include "frontend/report/ReportError.h"

namespace torven::report {

namespace {
// A title block is a few lines; anything larger is not one.
constexpr std::uintmax_t kMostBytes = 64 * 1024;
constexpr std::size_t kMostCharacters = 200;
}  // namespace

void ReadTitleBlockFile(const std::filesystem::path& file, TitleBlock& titleBlock) {
    const std::string where = "the title block " + file.string();
    std::error_code error;
    // The size is checked only for a regular file, because the || short-circuits. The error_code
    // keeps both calls from throwing, and a failed file_size returns the largest uintmax_t, which
    // exceeds the limit and so also throws.
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) > kMostBytes)
        throw ReportError(where + " is not a readable file of at most 64 KB");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(data::ReadFileText(file));
    } catch (const nlohmann::json::exception& failure) {
        throw ReportError(where + " is not valid JSON: " + failure.what());
    } catch (const std::exception& failure) {
        throw ReportError(where + " cannot be read: " + failure.what());
    }
    if (!json.is_object()) throw ReportError(where + " must hold one JSON object");
    // Fields are assigned as their keys are met, so a bad key later in the object throws after
    // earlier fields have already been changed.
    for (const auto& [key, value] : json.items()) {
        std::string* field = key == "engineer" ? &titleBlock.engineer
                             : key == "checker" ? &titleBlock.checker
                             : key == "job"     ? &titleBlock.job
                             : key == "client"  ? &titleBlock.client
                                                : nullptr;
        if (!field)
            throw ReportError(where + ": unknown key \"" + key + "\" (engineer, checker, job and client are known)");
        // The type is checked first, so get<std::string> is only reached for a string value.
        if (!value.is_string() || value.get<std::string>().size() > kMostCharacters)
            throw ReportError(where + ": \"" + key + "\" must be text of at most 200 characters");
        *field = value.get<std::string>();
    }
}

}  // namespace torven::report
