#pragma once
// A length design for a script, on the design core with its analyses on the
// runner's workers: the same answer as torven-study design, returned as its
// files' texts instead of written into a folder. Touches no Python object.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/design/DesignCriteria.h"

namespace torven::script {

struct DesignRequest {
    std::filesystem::path dataFile;
    design::DesignCriteria criteria;
    std::optional<std::filesystem::path> sections;   // the section table
    int workers = 1;
};

struct DesignOutcome {
    bool stopped = false;
    std::string answerLine;               // as torven-study design prints it
    std::vector<std::string> notes;
    std::string csv, json;                // design.csv and design.json
    std::string designedText;             // the project at the answer; empty without one
};

// design::DesignError (a study::StudyError) for a design it cannot run.
// Checks `interrupted` after each analysis: once it says so, no further
// analysis starts and the outcome is stopped.
DesignOutcome RunDesign(const DesignRequest& request, const std::filesystem::path& engineDirectory,
                        const std::function<bool()>& interrupted);

}  // namespace torven::script
