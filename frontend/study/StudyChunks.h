#pragma once
// A study's rows in chunks of consecutive indices: a chunk's rows go to
// parts/chunk-N.csv.part as each analysis ends, in index order, and the file
// is renamed to chunk-N.csv when the chunk is complete, so a study stopped at
// any moment resumes where it stopped, and a cluster's array task runs one
// chunk.
#include <cstddef>
#include <filesystem>
#include <string>

namespace torven::study {

class ChunkFiles {
public:
    ChunkFiles(std::filesystem::path folder, std::size_t runs, std::size_t chunkSize);

    std::size_t Count() const { return (runs_ + chunkSize_ - 1) / chunkSize_; }
    std::size_t ChunkOf(std::size_t index) const { return (index - 1) / chunkSize_; }
    std::size_t First(std::size_t chunk) const { return chunk * chunkSize_ + 1; }
    std::size_t Last(std::size_t chunk) const;
    bool Complete(std::size_t chunk) const;
    // Analyses whose rows are in complete chunks.
    std::size_t CompleteAnalyses() const;

    // The first index without a whole row in the chunk's part file; a row
    // cut short by a kill is dropped from the file.
    std::size_t NextIndex(std::size_t chunk) const;
    // A row (a whole line) at the end of the chunk's part file.
    void Append(std::size_t chunk, const std::string& line) const;
    void MarkComplete(std::size_t chunk) const;

    // results.csv from the complete chunks, in index order, streamed into a
    // file beside it that is renamed over it when whole; false when a chunk
    // is missing (nothing is written then).
    bool Merge(const std::string& headerLine) const;

private:
    std::filesystem::path File(std::size_t chunk, bool complete) const;

    std::filesystem::path folder_;
    std::size_t runs_;
    std::size_t chunkSize_;
};

// About 64 chunks, of 1 to 100 analyses.
std::size_t ChunkSizeFor(std::size_t runs);

}  // namespace torven::study
