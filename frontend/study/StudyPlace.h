#pragma once
// Where the desktop window keeps a project's study when the user has not
// chosen: PROJECT-study.json beside the project (its results folder beside
// that, named after it, as torven-study names it). A project in the
// program's installed examples keeps its study elsewhere: that folder is the
// installation's, read-only for users and replaced by an update.
#include <filesystem>

namespace torven::study {

// file lies in folder or below it (both made absolute, neither need exist).
bool LiesIn(const std::filesystem::path& file, const std::filesystem::path& folder);

// The study file for project; `elsewhere` is the folder for a project that
// lies in installedExamples.
std::filesystem::path DefaultStudyFile(const std::filesystem::path& project,
                                       const std::filesystem::path& installedExamples,
                                       const std::filesystem::path& elsewhere);

// The results folder of a study file: beside it, named after it.
std::filesystem::path ResultsFolderOf(const std::filesystem::path& studyFile);

}  // namespace torven::study
