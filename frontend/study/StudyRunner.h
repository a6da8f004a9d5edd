#pragma once
// Running a study on this machine, for every program that runs studies.
//
//     study::StudySession session(study::ReadStudyFile("wall-study.json"), programDirectory);
//     study::RunSettings settings;
//     settings.workers = 2;
//     settings.engineDirectory = programDirectory;
//     settings.progress = [](const study::StudyProgress& p) { ... };
//     settings.stop = &stopRequested;   // e.g. set by a SIGINT handler
//     if (study::RunStudy(session, "wall-study", settings) == study::StudyEnd::Complete) ...
//
// The analyses run on worker processes that each load the engine once and
// run analysis after analysis; a worker that crashes costs only the analysis
// it was running, which becomes a row that says so. Rows are streamed to the
// results folder as analyses end (memory does not grow with the study), so a
// run stopped at any moment, by the stop flag or a kill, resumes where it
// stopped when it is run again. A study without a study file (a definition
// built in code) runs the same way.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

#include "frontend/study/StudySession.h"

namespace torven::study {

struct StudyProgress {
    std::size_t done = 0;          // analyses with a row, those of earlier runs included
    std::size_t total = 0;
    std::size_t doneAtStart = 0;   // those of earlier runs
    double seconds = 0;            // since this run started
};

struct RunSettings {
    int workers = 1;                         // worker processes, at least 1
    std::filesystem::path engineDirectory;   // where the engine library is
    std::size_t chunkSize = 0;               // analyses per chunk file; 0: ChunkSizeFor the study
    // Called on the calling thread after each row is written.
    std::function<void(const StudyProgress&)> progress;
    // Once set, no further analysis is started and the run returns when
    // those under way have ended; their rows are kept. A worker ended by the
    // same Ctrl-C leaves no row: its analysis runs again at the next run.
    const std::atomic<bool>* stop = nullptr;
    std::optional<std::size_t> onlyChunk;    // that chunk alone (a cluster's array task)
};

enum class StudyEnd { Complete, Stopped };

// The chunk size RunStudy and RunAnalyses use for session.
std::size_t ChunkSizeOf(const StudySession& session, const RunSettings& settings);

// The whole run in folder: the folder made or resumed (a folder of another
// study is refused unless replace; see StudyFolder), the analyses without a
// row run, and once all have one, results.csv (one row per analysis in index
// order) and summary.json written. Throws StudyError for a folder it cannot
// use or write.
StudyEnd RunStudy(StudySession& session, const std::filesystem::path& folder, const RunSettings& settings,
                  bool replace = false);

// The analyses without a row in folder's chunk files, on settings.workers
// workers; the caller holds and prepares the folder. Complete when every
// chunk asked for is complete.
StudyEnd RunAnalyses(StudySession& session, const std::filesystem::path& folder, const RunSettings& settings);

// results.csv and summary.json of a folder whose chunks are all complete;
// StudyError when some analyses have no row yet.
void FinishStudy(const StudySession& session, const std::filesystem::path& folder, std::size_t chunkSize);

}  // namespace torven::study
