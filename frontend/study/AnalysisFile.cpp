/*
 * Writes one analysis of a study as a data file of its own in the results folder. It first checks
 * that the folder's stamp still matches the session, then lets the session render the analysis's
 * text. Names are tried in turn (analysis-N, analysis-N-2, and so on) until one is free or already
 * holds exactly this text.
 */
#include "frontend/study/AnalysisFile.h"

#include "contract/engine_contract.h"
#include "frontend/project/TextFile.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudyFolder.h"

namespace torven::study {

namespace fs = std::filesystem;

fs::path WriteAnalysisFile(StudySession& session, const fs::path& folder, std::size_t index) {
    // Rows of a study or data file changed since would be written with values
    // they were not analysed with.
    if (!StampMatches(folder, session, RunOfFolder(folder).chunkSize)) {
        throw StudyError("the study or its data file changed since the results in " + folder.string() +
                         " were made; run the study again to open its analyses");
    }
    std::string refusal;
    // DataText reports a refusal through its out-parameter; a non-empty refusal stops here, before
    // any file is touched.
    const std::string text = session.DataText(index, refusal);
    const std::string number = std::to_string(index);
    if (!refusal.empty()) throw StudyError("analysis " + number + " cannot be written: " + refusal);
    const std::string stem = "analysis-" + number;
    // The loop has no bound and ends only by returning a path or throwing.
    for (int copy = 1;; ++copy) {
        std::string name = stem;
        if (copy > 1) name.append("-").append(std::to_string(copy));
        name += contract::kDataExtension;
        const fs::path file = folder / name;
        std::error_code error;
        // When exists fails, error is set and the name is treated as free. An existing file with
        // the same text is returned as it is, so writing the same analysis twice adds no file. An
        // unreadable or different file moves on to the next copy number.
        if (fs::exists(file, error)) {
            std::string held;
            try {
                held = data::ReadFileText(file);
            } catch (const data::FileError&) {
                continue;
            }
            if (held == text) return file;
            continue;
        }
        try {
            data::SaveOutputFile(file, text);
        } catch (const data::FileError& failure) {
            throw StudyError(failure.what());
        }
        return file;
    }
}

}  // namespace torven::study
