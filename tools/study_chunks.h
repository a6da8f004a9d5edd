#pragma once
// A study's analyses in chunks of consecutive indices, each chunk in a
// process of its own (the engine keeps module state and works in the current
// directory). A chunk's rows go to parts/chunk-N.csv.part as each analysis
// ends and the file is renamed to chunk-N.csv when the chunk is complete, so
// a study stopped at any moment resumes where it stopped.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>

#include "tools/study_session.h"

namespace torven::cli {

struct ChunkOptions {
    int jobs = 1;
    std::size_t chunkSize = 1;
    bool progress = false;   // count, rate and time left on `progress`
    std::optional<std::size_t> only;   // this chunk alone (a cluster's array task)
};

// Runs every chunk not yet complete. An analysis whose process ends
// abnormally becomes a "crashed" row and its chunk goes on after it.
void RunChunks(StudySession& session, const std::filesystem::path& folder, const std::filesystem::path& engineDirectory,
               const ChunkOptions& options, std::ostream& progress);

// results.csv from the complete chunks, in index order; false when a chunk
// is missing (nothing is written then).
bool MergeChunks(const StudySession& session, const std::filesystem::path& folder, std::size_t chunkSize);

std::size_t ChunkCount(std::size_t runs, std::size_t chunkSize);
// Analyses whose rows are in complete chunks.
std::size_t CompleteAnalyses(const StudySession& session, const std::filesystem::path& folder, std::size_t chunkSize);

}  // namespace torven::cli
