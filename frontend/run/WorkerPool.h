#pragma once
// Items run on up to N worker processes, each running item after item: the
// engine works in the process's current directory, so runs side by side need
// separate processes, and a worker that crashes costs only the item it was
// running (a new worker takes the next one).
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/run/AnalysisWorker.h"

namespace torven::run {

// What became of one item.
struct WorkerAnswer {
    std::size_t item = 0;
    std::optional<int> status;   // the task's; none when the item got no answer
    std::string text;            // the task's text, when answered
    std::string console;         // the engine's console text while the item ran
    std::string ending;          // without an answer: why ("the analysis ended abnormally: ...")
    bool started = true;         // false: no worker could be started for it
};

// "the analysis ended abnormally: signal 11 (Segmentation fault)" or
// "...: exit status 3", from a wait status.
std::string AbnormalEndText(int waitStatus);

class WorkerPool {
public:
    WorkerPool(WorkerTask task, int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Gives the items to the workers in their order and calls answered for
    // each as it ends, in the order they end. When no worker at all can be
    // started, the next item is answered with the reason. Once stop says so,
    // no further item is given and those under way are waited for. Returns
    // when no item is under way; the workers are ended then.
    void Run(std::deque<std::size_t> items, const std::function<void(WorkerAnswer)>& answered,
             const std::function<bool()>& stop = {});

private:
    struct Slot;
    void GiveItems(std::deque<std::size_t>& items, const std::function<void(WorkerAnswer)>& answered);
    void WaitForAnswers(const std::function<void(WorkerAnswer)>& answered);
    WorkerAnswer TakeAnswer(Slot& slot);
    std::size_t Busy() const;

    WorkerTask task_;
    std::vector<std::unique_ptr<Slot>> slots_;
};

}  // namespace torven::run
