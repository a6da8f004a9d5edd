/*
 * Runs a study's analyses by chunk in forked processes. Each chunk appends one CSV row per
 * analysis to its part file and renames that file complete when it ends. The parent keeps at most
 * jobs children and counts finished analyses from the complete files. After an abnormal end it
 * appends a crashed row and queues the chunk again. MergeChunks joins the complete files under one
 * header into results.csv. Chunk c covers indices c*chunkSize+1 up to the smaller of
 * (c+1)*chunkSize and the run count.
 */
#include "tools/study_chunks.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <set>
#include <string>

#include "frontend/study/StudyError.h"

namespace torven::cli {

namespace {

namespace fs = std::filesystem;
using study::StudyError;

fs::path ChunkFile(const fs::path& folder, std::size_t chunk, bool complete) {
    char name[40];
    // The number is padded to six digits. Chunk 7 gives "chunk-000007.csv", or
    // "chunk-000007.csv.part" while it is under way.
    std::snprintf(name, sizeof name, "chunk-%06zu.csv%s", chunk, complete ? "" : ".part");
    return folder / "parts" / name;
}

// Why a chunk's process stopped, when it could say.
fs::path ProblemFile(const fs::path& folder, std::size_t chunk) {
    // replace_extension swaps only the last extension, so "chunk-000007.csv.part" gives
    // "chunk-000007.csv.problem".
    return fs::path(ChunkFile(folder, chunk, false)).replace_extension(".problem");
}

// Indices count from 1. With chunkSize 10, chunk 0 runs 1 to 10 and chunk 2 runs 21 to 30, or 21
// to 25 when the plan has 25 runs.
std::size_t FirstIndex(std::size_t chunk, std::size_t chunkSize) { return chunk * chunkSize + 1; }
std::size_t LastIndex(const StudySession& session, std::size_t chunk, std::size_t chunkSize) {
    return std::min(session.Plan().RunCount(), (chunk + 1) * chunkSize);
}

// Whole rows at the start of a part file that follow each other from
// `first`; the rest (a row cut short by a kill) is dropped from the file.
std::size_t NextIndexOfPart(const fs::path& part, std::size_t first) {
    std::ifstream in(part, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t next = first, kept = 0;
    // A row is whole only when it ends in a newline and begins with the expected index and a
    // comma. With first 11 and the text "11,..\n12,..\n13,.." the loop keeps two rows, returns 13
    // and cuts the file before "13". A missing part file reads as empty and gives first.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) break;
        const std::string expected = std::to_string(next) + ",";
        if (text.compare(start, expected.size(), expected) != 0) break;
        ++next;
        start = kept = end + 1;
    }
    if (kept < text.size()) fs::resize_file(part, kept);
    return next;
}

void AppendLine(const fs::path& part, const std::string& line) {
    // The file is opened again for each row and O_APPEND puts each row at its end, so every
    // finished analysis is in the file before the next one starts. A partial write is continued
    // and EINTR is retried.
    const int fd = ::open(part.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw StudyError("cannot write " + part.string() + ": " + std::strerror(errno));
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t put = ::write(fd, rest.data(), rest.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            ::close(fd);
            throw StudyError("cannot write " + part.string() + ": " + std::strerror(errno));
        }
        rest.remove_prefix(static_cast<std::size_t>(put));
    }
    ::close(fd);
}

class Progress {
public:
    Progress(std::ostream& out, bool shown, std::size_t total) : out_(out), shown_(shown), total_(total) {}
    void Show(std::size_t done, std::size_t doneAtStart) {
        if (!shown_) return;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        // The rate counts only analyses finished since this run started, not those already
        // complete, so a resumed study shows its real speed. Time left is (total - done) / rate:
        // 40 of 100 done at 2/s gives 30 s.
        const double rate = seconds > 0 ? (done - doneAtStart) / seconds : 0;
        out_ << "\r" << done << "/" << total_ << " analyses";
        if (rate > 0) {
            out_ << std::fixed << std::setprecision(1) << ", " << rate << "/s, "
                 << static_cast<long>((total_ - done) / rate) << " s left";
        }
        // The trailing spaces blank out what a longer earlier line left after the carriage return.
        // A newline ends the line only when every analysis is done.
        out_ << "   " << (done == total_ ? "\n" : "") << std::flush;
    }

private:
    std::ostream& out_;
    bool shown_;
    std::size_t total_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::string CrashText(int status) {
    // A process killed by a signal is reported by the signal's number and its strsignal text.
    // Otherwise the exit status is given, for example 3 when the chunk threw.
    if (WIFSIGNALED(status)) {
        return "the analysis ended abnormally: signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    }
    return "the analysis ended abnormally: exit status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

// Rounds up: 25 runs in chunks of 10 give 3 chunks.
std::size_t ChunkCount(std::size_t runs, std::size_t chunkSize) { return (runs + chunkSize - 1) / chunkSize; }

namespace {

void RunChunk(StudySession& session, const fs::path& folder, const fs::path& engineDirectory, std::size_t chunk,
              std::size_t chunkSize) {
    const fs::path complete = ChunkFile(folder, chunk, true);
    // A chunk that is already complete is left as it stands, so its process does no work.
    if (fs::exists(complete)) return;
    const fs::path part = ChunkFile(folder, chunk, false);
    const fs::path work = folder / "work" / ("chunk-" + std::to_string(chunk));
    fs::create_directories(work);
    const std::size_t last = LastIndex(session, chunk, chunkSize);
    // Starts after the last whole row of the part file, so a chunk restarted after a kill or a
    // crash neither repeats nor skips an analysis. Every analysis of the chunk uses the same data
    // file path in the chunk's work directory.
    for (std::size_t index = NextIndexOfPart(part, FirstIndex(chunk, chunkSize)); index <= last; ++index) {
        AppendLine(part, session.Columns().Line(session.Analyse(index, work / "analysis.tv5d", engineDirectory)));
    }
    // The rename is what marks the chunk complete. Until then its rows stay in the .part file.
    fs::rename(part, complete);
    fs::remove_all(work);
}

}  // namespace

std::size_t CompleteAnalyses(const StudySession& session, const fs::path& folder, std::size_t chunkSize) {
    std::size_t done = 0;
    for (std::size_t c = 0; c < ChunkCount(session.Plan().RunCount(), chunkSize); ++c) {
        if (fs::exists(ChunkFile(folder, c, true))) {
            // Complete chunks count in full; with 25 runs in chunks of 10, the last chunk adds 5.
            // Rows in part files are not counted.
            done += LastIndex(session, c, chunkSize) - FirstIndex(c, chunkSize) + 1;
        }
    }
    return done;
}

void RunChunks(StudySession& session, const fs::path& folder, const fs::path& engineDirectory,
               const ChunkOptions& options, std::ostream& progressOut) {
    fs::create_directories(folder / "parts");
    const std::size_t runs = session.Plan().RunCount();
    const std::size_t chunks = ChunkCount(runs, options.chunkSize);
    std::set<std::size_t> waiting;
    for (std::size_t c = 0; c < chunks; ++c) {
        // When only is set, just that chunk is queued; the others are neither waited for nor
        // started.
        const bool wanted = !options.only || *options.only == c;
        if (wanted && !fs::exists(ChunkFile(folder, c, true))) waiting.insert(c);
    }
    std::size_t done = CompleteAnalyses(session, folder, options.chunkSize);
    Progress progress(progressOut, options.progress, runs);
    const std::size_t doneAtStart = done;
    std::map<pid_t, std::size_t> running;
    std::cout.flush();
    progressOut.flush();
    while (!waiting.empty() || !running.empty()) {
        // A jobs value below 1 still runs one process at a time.
        while (!waiting.empty() && running.size() < static_cast<std::size_t>(std::max(1, options.jobs))) {
            const std::size_t chunk = *waiting.begin();
            // Flushing every C stream before fork keeps buffered output from being written twice,
            // once by each process.
            std::fflush(nullptr);
            const pid_t pid = ::fork();
            if (pid < 0) {
                // If fork fails while children are running, the loop waits for one of them to end
                // and then tries again. With no child running, the failure is an error.
                if (!running.empty()) break;
                throw StudyError(std::string("cannot start an analysis process: ") + std::strerror(errno));
            }
            if (pid == 0) {
                // The engine's console text is not the study's.
                const int null = ::open("/dev/null", O_WRONLY);
                ::dup2(null, STDOUT_FILENO);
                ::dup2(null, STDERR_FILENO);
                int status = 0;
                try {
                    // The child works on its own copy of the session, made by fork, so nothing it
                    // changes reaches the parent.
                    RunChunk(session, folder, engineDirectory, chunk, options.chunkSize);
                } catch (const std::exception& error) {
                    // The reason goes into the row the study writes for it.
                    std::ofstream(ProblemFile(folder, chunk)) << error.what();
                    // Exit status 3 marks a thrown error. The parent treats it like any other
                    // abnormal end: a crashed row, with the problem file's text added.
                    status = 3;
                }
                ::_exit(status);
            }
            waiting.erase(waiting.begin());
            running[pid] = chunk;
        }
        int status = 0;
        // Waits for any child and retries on EINTR. Any other failure ends the loop, and chunks
        // still waiting are not started.
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const auto found = running.find(pid);
        // A pid that is not in running is not one of this loop's children, so it is passed over.
        if (found == running.end()) continue;
        const std::size_t chunk = found->second;
        running.erase(found);
        // Only exit status 0 counts the chunk's analyses as done, so progress moves a whole chunk
        // at a time.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            done += LastIndex(session, chunk, options.chunkSize) - FirstIndex(chunk, options.chunkSize) + 1;
            progress.Show(done, doneAtStart);
            continue;
        }
        // The analysis that was running when the process ended gets a row
        // that says so; the chunk goes on after it.
        const fs::path part = ChunkFile(folder, chunk, false);
        // The first index without a whole row is the analysis that was running when the process
        // ended.
        const std::size_t index = NextIndexOfPart(part, FirstIndex(chunk, options.chunkSize));
        // If every row of the chunk is already in the part file but the rename did not happen, no
        // analysis can take the crashed row, and the study stops with an error.
        if (index > LastIndex(session, chunk, options.chunkSize)) {
            throw StudyError("the rows of analyses " + std::to_string(FirstIndex(chunk, options.chunkSize)) + " to " +
                             std::to_string(index - 1) + " cannot be put in place in " + (folder / "parts").string());
        }
        {
            study::AnalysisRow row;
            row.index = index;
            row.values = session.Plan().Values(index);
            row.status = study::kStatusCrashed;
            row.messages.push_back(CrashText(status));
            const fs::path problem = ProblemFile(folder, chunk);
            std::ifstream said(problem);
            std::string reason;
            // Only the first line of the problem file is added, and only when it is not empty. The
            // file is then removed so that a later crash of the same chunk does not repeat its
            // reason.
            if (std::getline(said, reason) && !reason.empty()) row.messages.push_back(reason);
            std::error_code ignored;
            fs::remove(problem, ignored);
            AppendLine(part, session.Columns().Line(row));
        }
        // The chunk is queued again, and its next process starts after the crashed row. A crashing
        // analysis therefore costs one row, not its chunk.
        waiting.insert(chunk);
    }
    std::error_code ignored;
    fs::remove(folder / "work", ignored);   // only when no chunk left anything there
}

bool MergeChunks(const StudySession& session, const fs::path& folder, std::size_t chunkSize) {
    const std::size_t chunks = ChunkCount(session.Plan().RunCount(), chunkSize);
    for (std::size_t c = 0; c < chunks; ++c) {
        // Nothing is merged while any chunk is incomplete.
        if (!fs::exists(ChunkFile(folder, c, true))) return false;
    }
    // Streamed into a file beside the target and renamed over it when whole.
    const fs::path target = folder / "results.csv";
    const fs::path temporary = folder / ".results.csv.writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << session.Columns().HeaderLine();
        for (std::size_t c = 0; c < chunks; ++c) {
            std::ifstream in(ChunkFile(folder, c, true), std::ios::binary);
            // Files are copied in chunk order, which is index order, because each chunk covers
            // consecutive indices and keeps its rows in order.
            out << in.rdbuf();
        }
        out.flush();
        // On a write failure the temporary file is removed instead of renamed, so an earlier
        // results.csv is left as it was.
        if (!out) {
            fs::remove(temporary);
            throw StudyError("cannot write " + target.string());
        }
    }
    // The rename puts the new results.csv in place in one step, so a reader sees the old file or
    // the whole new one.
    fs::rename(temporary, target);
    return true;
}

}  // namespace torven::cli
