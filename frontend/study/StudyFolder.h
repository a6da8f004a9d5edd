#pragma once
// The results folder of a study: held by one process at a time (a second
// in it at once would run the same analyses and mix their rows) and stamped
// with the study and its data file, so that a later run of the same study
// resumes in it and another study's run is refused.
#include <cstddef>
#include <filesystem>
#include <string>

#include "frontend/study/StudySession.h"

namespace torven::study {

class StudyFolder {
public:
    // Makes the folder when missing and holds it; StudyError when another
    // process holds it.
    explicit StudyFolder(std::filesystem::path folder);
    ~StudyFolder();
    StudyFolder(const StudyFolder&) = delete;
    StudyFolder& operator=(const StudyFolder&) = delete;

    const std::filesystem::path& Path() const { return folder_; }
    // The folder did not exist before.
    bool Made() const { return made_; }

    // Ready for session's analyses in chunks of chunkSize: kept as it is
    // when it holds this study (resumed); otherwise, when empty or when
    // replace is given, emptied of study results and stamped. A folder of
    // another study or with other files is refused (StudyError).
    void Prepare(const StudySession& session, std::size_t chunkSize, bool replace) const;

private:
    std::filesystem::path folder_;
    bool made_ = false;
    int fd_ = -1;
};

// The chunk size and the study file a folder was started with, for a
// collect; StudyError when it is not a study's results folder.
struct FolderRun {
    std::size_t chunkSize = 1;
    std::filesystem::path studyFile;
};
FolderRun RunOfFolder(const std::filesystem::path& folder);

// The folder was stamped for session and chunkSize: neither the study nor
// its data file changed since it was started.
bool StampMatches(const std::filesystem::path& folder, const StudySession& session, std::size_t chunkSize);

// The folder holds something a run of session would refuse without replace:
// another study's results (or an earlier set-up of this one) or other files.
bool HoldsOtherResults(const std::filesystem::path& folder, const StudySession& session, std::size_t chunkSize);

}  // namespace torven::study
