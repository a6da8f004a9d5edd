#include "frontend/study/StudyRunner.h"

#include <unistd.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <string>

#include "frontend/project/TextFile.h"
#include "frontend/run/WorkerPool.h"
#include "frontend/study/RowWork.h"
#include "frontend/study/StudyChunks.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudyFolder.h"
#include "frontend/study/StudySummary.h"

namespace torven::study {

namespace {

namespace fs = std::filesystem;

std::string HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "host";
    return name;
}

// What a worker is sent for an index; the analyses' data files are written
// in a folder of the worker's own under work.
run::WorkerTask RowTask(StudySession& session, const fs::path& work, const fs::path& engineDirectory) {
    return {kRowWork, engineDirectory, [&session, work](std::size_t index) { return session.WorkerRequest(index, work); }};
}

// Rows arrive in the order analyses end and go to their chunk files in
// index order; a row waits here only while an earlier one is under way.
class RowWriter {
public:
    RowWriter(const StudySession& session, const ChunkFiles& chunks) : session_(session), chunks_(chunks) {}

    // The analyses to run, in index order, from where each chunk stopped.
    std::deque<std::size_t> Start(const std::optional<std::size_t>& onlyChunk) {
        std::deque<std::size_t> items;
        for (std::size_t c = 0; c < chunks_.Count(); ++c) {
            if ((onlyChunk && *onlyChunk != c) || chunks_.Complete(c)) continue;
            const std::size_t next = chunks_.NextIndex(c);
            if (next > chunks_.Last(c)) {
                chunks_.MarkComplete(c);   // stopped between its last row and its rename
                continue;
            }
            next_[c] = next;
            done_ += next - chunks_.First(c);
            for (std::size_t i = next; i <= chunks_.Last(c); ++i) items.push_back(i);
        }
        done_ += chunks_.CompleteAnalyses();
        return items;
    }

    std::size_t Done() const { return done_; }

    void Put(std::size_t index, std::string line) {
        waiting_[index] = std::move(line);
        const std::size_t chunk = chunks_.ChunkOf(index);
        std::size_t& next = next_.at(chunk);
        for (auto row = waiting_.find(next); row != waiting_.end(); row = waiting_.find(next)) {
            chunks_.Append(chunk, row->second);
            waiting_.erase(row);
            ++next;
            ++done_;
        }
        if (next > chunks_.Last(chunk)) {
            chunks_.MarkComplete(chunk);
            next_.erase(chunk);
        }
    }

    // The line of an analysis's row, with its index and values.
    std::string Line(std::size_t index, AnalysisRow row) const {
        row.index = index;
        row.values = session_.Plan().Values(index);
        return session_.Columns().Line(row);
    }

private:
    const StudySession& session_;
    const ChunkFiles& chunks_;
    std::map<std::size_t, std::size_t> next_;   // per chunk under way, its next row's index
    std::map<std::size_t, std::string> waiting_;
    std::size_t done_ = 0;
};

}  // namespace

std::size_t ChunkSizeOf(const StudySession& session, const RunSettings& settings) {
    return settings.chunkSize > 0 ? settings.chunkSize : ChunkSizeFor(session.Plan().RunCount());
}

StudyEnd RunAnalyses(StudySession& session, const fs::path& folder, const RunSettings& settings) {
    const ChunkFiles chunks(folder, session.Plan().RunCount(), ChunkSizeOf(session, settings));
    RowWriter writer(session, chunks);
    std::deque<std::size_t> items = writer.Start(settings.onlyChunk);
    const auto stopped = [&settings] { return settings.stop && settings.stop->load(); };
    StudyProgress progress;
    progress.total = session.Plan().RunCount();
    progress.done = progress.doneAtStart = writer.Done();
    const auto start = std::chrono::steady_clock::now();
    // This run's own folder: cluster tasks of one study share its folder.
    const fs::path work = folder / "work" / (HostName() + "-" + std::to_string(::getpid()));
    run::WorkerPool pool(RowTask(session, work, settings.engineDirectory),
                         static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(1, settings.workers)),
                                                                std::max<std::size_t>(1, items.size()))));
    const auto answered = [&](run::WorkerAnswer answer) {
        if (!answer.started) throw StudyError(answer.ending);
        if (answer.status || !stopped()) {
            // Not a worker ended by the Ctrl-C that stops the run.
            writer.Put(answer.item, writer.Line(answer.item, RowOfAnswer(answer)));
        }
        progress.done = writer.Done();
        progress.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (settings.progress) settings.progress(progress);
    };
    try {
        pool.Run(std::move(items), answered, stopped);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(work, ignored);
        throw;
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    fs::remove(folder / "work", ignored);   // only when no other run left anything there
    for (std::size_t c = 0; c < chunks.Count(); ++c) {
        if ((!settings.onlyChunk || *settings.onlyChunk == c) && !chunks.Complete(c)) return StudyEnd::Stopped;
    }
    return StudyEnd::Complete;
}

void FinishStudy(const StudySession& session, const fs::path& folder, std::size_t chunkSize) {
    const ChunkFiles chunks(folder, session.Plan().RunCount(), chunkSize);
    if (!chunks.Merge(session.Columns().HeaderLine())) {
        throw StudyError("some analyses have no results yet; run the same command again to finish the study");
    }
    std::ifstream results(folder / "results.csv");
    data::SaveOutputFile(folder / "summary.json", SummaryText(session.Study(), results, session.UnitSystem()));
}

StudyEnd RunStudy(StudySession& session, const fs::path& folder, const RunSettings& settings, bool replace) {
    const StudyFolder held(folder);
    const std::size_t chunkSize = ChunkSizeOf(session, settings);
    held.Prepare(session, chunkSize, replace);
    RunSettings all = settings;
    all.chunkSize = chunkSize;
    all.onlyChunk.reset();
    if (RunAnalyses(session, folder, all) == StudyEnd::Stopped) return StudyEnd::Stopped;
    FinishStudy(session, folder, chunkSize);
    return StudyEnd::Complete;
}

}  // namespace torven::study
