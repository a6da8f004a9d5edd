#include "frontend/study/StudyFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "frontend/data/DecimalText.h"
#include "frontend/data/InputFile.h"
#include "frontend/project/TextFile.h"
#include "frontend/study/StudyError.h"

namespace torven::study {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStampFile = "study-stamp.json";
// The chunk size and the study file, for a collect.
constexpr const char* kRunFile = "study-run.txt";
// Files of a results folder that a replacing run may remove; nothing else is.
constexpr const char* kOwnEntries[] = {"parts", "work", "pictures", "results.csv", kResultsWorkbook,
                                       "summary.json", ".results.csv.writing", "slurm", kRunFile, kStampFile};

// The study as far as its rows depend on it: without the keys that only
// describe it or ask for copies of its results, so that ticking the
// workbook after a run resumes the folder instead of running it afresh.
std::string RowsText(const std::string& canonicalText) {
    if (canonicalText.empty()) return canonicalText;
    nlohmann::json document = nlohmann::json::parse(canonicalText);
    document.erase("workbook");
    document.erase("comment");
    return document.dump();
}

std::string StampOf(const std::string& studyText, const StudySession& session, std::size_t chunkSize) {
    const data::InputText project = data::ReadInputFile(session.Study().project);
    std::uint64_t hash = 1469598103934665603ULL;   // FNV-1a
    for (const unsigned char c : project.text) hash = (hash ^ c) * 1099511628211ULL;
    return "{\"study\": " + studyText + ", \"project_fnv1a\": \"" + std::to_string(hash) +
           "\", \"chunk\": " + std::to_string(chunkSize) + "}\n";
}

// The study and its data file as they were when the folder was started.
std::string Stamp(const StudySession& session, std::size_t chunkSize) {
    return StampOf(RowsText(session.Study().canonicalText), session, chunkSize);
}

}  // namespace

StudyFolder::StudyFolder(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    made_ = !fs::exists(folder_, error);
    fs::create_directories(folder_);
    fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (fd_ >= 0) ::close(fd_);
        throw StudyError("another torven-study is working in " + folder_.string() + "; wait for it to end or stop it");
    }
}

StudyFolder::~StudyFolder() { ::close(fd_); }

void StudyFolder::Prepare(const StudySession& session, std::size_t chunkSize, bool replace) const {
    std::error_code error;
    if (fs::exists(folder_ / kStampFile, error) && StampMatches(folder_, session, chunkSize)) return;   // resumed
    if (!fs::is_empty(folder_, error)) {
        if (!replace) {
            throw StudyError(folder_.string() +
                             " holds the results of another study or other files; choose another folder with --out, "
                             "or give --force to replace its study results");
        }
        for (const char* entry : kOwnEntries) fs::remove_all(folder_ / entry);
    }
    data::SaveOutputFile(folder_ / kRunFile,
                         std::to_string(chunkSize) + "\n" + session.Study().file.string() + "\n");
    data::SaveOutputFile(folder_ / kStampFile, Stamp(session, chunkSize));
}

bool StampMatches(const fs::path& folder, const StudySession& session, std::size_t chunkSize) {
    const data::InputText stamp = data::ReadInputFile(folder / kStampFile);
    // Folders stamped before with the whole study text resume too.
    return stamp.problem.empty() && (stamp.text == Stamp(session, chunkSize) ||
                                     stamp.text == StampOf(session.Study().canonicalText, session, chunkSize));
}

bool HoldsOtherResults(const fs::path& folder, const StudySession& session, std::size_t chunkSize) {
    std::error_code error;
    if (!fs::exists(folder, error) || fs::is_empty(folder, error)) return false;
    return !(fs::exists(folder / kStampFile, error) && StampMatches(folder, session, chunkSize));
}

FolderRun RunOfFolder(const fs::path& folder) {
    const data::InputText text = data::ReadInputFile(folder / kRunFile);
    const std::vector<std::string> lines = data::SplitLines(text.text);
    const auto chunk = lines.empty() ? data::DecimalResult{} : data::ReadDecimal(lines[0]);
    if (!text.problem.empty() || lines.size() < 2 || chunk.status != data::DecimalStatus::Ok || chunk.value < 1 ||
        chunk.value != static_cast<std::size_t>(chunk.value)) {
        throw StudyError(folder.string() + " is not the results folder of a study");
    }
    return {static_cast<std::size_t>(chunk.value), lines[1]};
}

}  // namespace torven::study
