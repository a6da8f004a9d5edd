#pragma once
// Reading input data files and stage files into a project. Only file and
// read failures are caught: they come back as the problem, and every value
// read before the failure stays in the project.
#include <filesystem>
#include <memory>
#include <optional>

#include "frontend/project/ProjectCallbacks.h"
#include "frontend/project/ReadProblem.h"

namespace torven::tables {
class TableSet;
}

namespace torven::data {

class TProgramData;

// A project opened from a file, with the first problem met on the way.
struct OpenedProject {
    std::unique_ptr<TProgramData> project;
    std::optional<ReadProblem> problem;
};

// A data file in the layout of the variant, into a project whose tables
// are empty: the first data set and, after a long-term code 9, the long-term
// set. Afterwards every table the file left empty holds its minimum rows of
// defaults and the project is unmodified.
std::optional<ReadProblem> ReadInputFile(TProgramData& project, const std::filesystem::path& file, int variant);

// A stage file in the layout the project's layout flags name; messages count
// lines from firstLine.
std::optional<ReadProblem> ReadStageFile(TProgramData& project, const std::filesystem::path& file, int firstLine = 1);

// A new project on the tables, read from the data file; its problem is also
// told through the callbacks (TProgramData::CreateFromFile without the problem).
OpenedProject ReadNewProject(tables::TableSet& tables, const std::filesystem::path& file, int variant,
                             ProjectCallbacks callbacks = {});

}  // namespace torven::data
