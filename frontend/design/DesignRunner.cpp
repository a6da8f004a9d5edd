/*
 * Builds the AnalysisRunner that spreads a batch of data file texts over a pool of worker
 * processes. The returned closure turns each text into a worker request through study::RowRequest,
 * with the scratch folder's path. It hands the item indices to run::WorkerPool and stores each
 * answer's row at that item's place, with a 1-based index. Items the pool never answered are then
 * filled in as failed rows, so the result has exactly one row per text, in the texts' order.
 */
#include "frontend/design/DesignRunner.h"

#include <deque>

#include "frontend/project/PrivateFolder.h"
#include "frontend/run/WorkerPool.h"
#include "frontend/study/RowWork.h"

namespace torven::design {

namespace {

using study::AnalysisRow;

// A row for an analysis that produced no answer; callers pass a 1-based index, like the answered
// rows.
AnalysisRow EndedRow(std::size_t index, std::string_view status, const std::string& why) {
    AnalysisRow row;
    row.index = index;
    row.status = std::string(status);
    row.messages.push_back(why);
    return row;
}

}  // namespace

AnalysisRunner WorkerRunner(DesignRunSettings settings) {
    return [settings](const std::vector<std::string>& texts) {
        std::vector<AnalysisRow> rows(texts.size());
        // An empty batch returns before any scratch folder or worker is made.
        if (texts.empty()) return rows;
        // The folder lives until the closure returns, so the data files written into it outlast
        // the whole pool run.
        const data::PrivateFolder scratch("torven-design", "the analyses' data files");
        run::WorkerTask task{study::kRowWork, settings.engineDirectory,
                             [&texts, folder = scratch.path()](std::size_t item) {
                                 return study::RowRequest(folder, texts[item]);
                             }};
        // At least one worker and never more than there are texts: 8 requested with 3 texts gives
        // 3, and 0 requested gives 1.
        const int workers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(1, settings.workers)), texts.size()));
        run::WorkerPool pool(task, workers);
        std::deque<std::size_t> items;
        for (std::size_t i = 0; i < texts.size(); ++i) items.push_back(i);
        std::vector<bool> answered(texts.size(), false);
        std::size_t done = 0;
        pool.Run(
            std::move(items),
            [&](run::WorkerAnswer answer) {
                // The answer's item is its index into texts, so rows keep the texts' order
                // whatever order the workers finish in.
                rows[answer.item] = study::RowOfAnswer(answer);
                rows[answer.item].index = answer.item + 1;
                answered[answer.item] = true;
                if (settings.progress) settings.progress(++done, texts.size());
            },
            [&settings] { return settings.stop && settings.stop->load(); });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Only items the pool never answered land here, which happens once the stop flag has
            // kept them from starting.
            if (!answered[i]) rows[i] = EndedRow(i + 1, study::kStatusFailed, "the design was stopped before this analysis ran");
        }
        return rows;
    };
}

}  // namespace torven::design
