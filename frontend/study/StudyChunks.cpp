/*
 * Maps 1-based analysis indices onto fixed-size chunks and keeps each chunk's rows in its own file
 * under the folder's parts directory. A runner calls NextIndex to learn where a chunk resumes,
 * calls Append for each finished row, then calls MarkComplete. The rename that MarkComplete does
 * is the only sign that Complete and Merge look for. Merge then joins every finished chunk, in
 * chunk order, into results.csv.
 */
#include "frontend/study/StudyChunks.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "frontend/study/StudyError.h"

namespace torven::study {

namespace fs = std::filesystem;

ChunkFiles::ChunkFiles(fs::path folder, std::size_t runs, std::size_t chunkSize)
    : folder_(std::move(folder)), runs_(runs), chunkSize_(std::max<std::size_t>(1, chunkSize)) {}

fs::path ChunkFiles::File(std::size_t chunk, bool complete) const {
    char name[40];
    // The index is zero-padded to six digits, so an unfinished chunk 3 is "chunk-000003.csv.part"
    // and names sort in chunk order.
    std::snprintf(name, sizeof name, "chunk-%06zu.csv%s", chunk, complete ? "" : ".part");
    return folder_ / "parts" / name;
}

// The final chunk stops at runs: with 250 runs in chunks of 100, chunk 2 covers 201 to 250.
std::size_t ChunkFiles::Last(std::size_t chunk) const { return std::min(runs_, (chunk + 1) * chunkSize_); }

bool ChunkFiles::Complete(std::size_t chunk) const { return fs::exists(File(chunk, true)); }

std::size_t ChunkFiles::CompleteAnalyses() const {
    std::size_t done = 0;
    for (std::size_t c = 0; c < Count(); ++c) {
        // A finished chunk's analyses are counted from its index range, not by reading its rows.
        if (Complete(c)) done += Last(c) - First(c) + 1;
    }
    return done;
}

std::size_t ChunkFiles::NextIndex(std::size_t chunk) const {
    const fs::path part = File(chunk, false);
    std::ifstream in(part, std::ios::binary);
    // With no part file yet, the chunk starts at its first index.
    if (!in) return First(chunk);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t next = First(chunk), kept = 0;
    // Rows are accepted only while each one ends in a newline and begins with the next expected
    // index and a comma. For chunk 0, "1,..\n2,..\n3,.." gives 3 and keeps the first two lines.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) break;
        const std::string expected = std::to_string(next) + ",";
        if (text.compare(start, expected.size(), expected) != 0) break;
        ++next;
        start = kept = end + 1;
    }
    // Anything after the last accepted row, such as a partial line or a row out of order, is cut
    // away so the next Append starts on a fresh line.
    if (kept < text.size()) fs::resize_file(part, kept);
    return next;
}

void ChunkFiles::Append(std::size_t chunk, const std::string& line) const {
    const fs::path part = File(chunk, false);
    fs::create_directories(part.parent_path());
    // O_APPEND puts every write at the file's current end.
    const int fd = ::open(part.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw StudyError("cannot write " + part.string() + ": " + std::strerror(errno));
    std::string_view rest = line;
    // write may take fewer bytes than asked, so the loop sends the rest; a call interrupted by a
    // signal is tried again.
    while (!rest.empty()) {
        const ssize_t put = ::write(fd, rest.data(), rest.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int error = errno;
            ::close(fd);
            throw StudyError("cannot write " + part.string() + ": " + std::strerror(error));
        }
        rest.remove_prefix(static_cast<std::size_t>(put));
    }
    ::close(fd);
}

void ChunkFiles::MarkComplete(std::size_t chunk) const { fs::rename(File(chunk, false), File(chunk, true)); }

bool ChunkFiles::Merge(const std::string& headerLine) const {
    // This is checked before anything is written, so a missing chunk leaves results.csv untouched.
    for (std::size_t c = 0; c < Count(); ++c) {
        if (!Complete(c)) return false;
    }
    const fs::path target = folder_ / "results.csv";
    const fs::path temporary = folder_ / ".results.csv.writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << headerLine;
        for (std::size_t c = 0; c < Count(); ++c) {
            std::ifstream in(File(c, true), std::ios::binary);
            // An empty stream would set out's failbit.
            if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
        }
        out.flush();
        if (!out) {
            fs::remove(temporary);
            throw StudyError("cannot write " + target.string());
        }
    }
    // results.csv is only ever replaced by a file that was written whole.
    fs::rename(temporary, target);
    return true;
}

// This is runs divided by 64, kept from 1 to 100: 1000 runs give 15, 50 runs give 1 and a million
// give 100.
std::size_t ChunkSizeFor(std::size_t runs) { return std::clamp<std::size_t>(runs / 64, 1, 100); }

}  // namespace torven::study
