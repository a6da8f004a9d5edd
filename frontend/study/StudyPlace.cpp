/*
 * Places a project's study file and its results folder by path arithmetic alone; LiesIn decides
 * whether a project lies among the installed examples, which sends its study to the other folder.
 */
#include "frontend/study/StudyPlace.h"

namespace torven::study {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStudySuffix = "-study.json";

}  // namespace

bool LiesIn(const fs::path& file, const fs::path& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    const fs::path a = fs::weakly_canonical(fs::absolute(file), error).lexically_normal();
    const fs::path b = fs::weakly_canonical(fs::absolute(folder), error).lexically_normal();
    const fs::path relative = a.lexically_relative(b);
    // A file outside the folder gives an empty path or one starting with ".."; the folder itself
    // gives "." and counts as inside.
    return !relative.empty() && *relative.begin() != "..";
}

fs::path DefaultStudyFile(const fs::path& project, const fs::path& installedExamples, const fs::path& elsewhere) {
    const fs::path name = project.stem().string() + kStudySuffix;
    return (LiesIn(project, installedExamples) ? elsewhere : project.parent_path()) / name;
}

// /p/beam-study.json gives /p/beam-study.
fs::path ResultsFolderOf(const fs::path& studyFile) { return studyFile.parent_path() / studyFile.stem(); }

}  // namespace torven::study
