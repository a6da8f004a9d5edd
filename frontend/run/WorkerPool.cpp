#include "frontend/run/WorkerPool.h"

#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace torven::run {

// A worker and the item it is running, if any.
struct WorkerPool::Slot {
    AnalysisWorker worker;
    std::optional<std::size_t> item;
};

std::string AbnormalEndText(int waitStatus) {
    if (WIFSIGNALED(waitStatus)) {
        return "the analysis ended abnormally: signal " + std::to_string(WTERMSIG(waitStatus)) + " (" +
               strsignal(WTERMSIG(waitStatus)) + ")";
    }
    return "the analysis ended abnormally: exit status " + std::to_string(WEXITSTATUS(waitStatus));
}

WorkerPool::WorkerPool(WorkerTask task, int workers) : task_(std::move(task)) {
    for (int i = 0; i < std::max(1, workers); ++i) slots_.push_back(std::make_unique<Slot>());
}

WorkerPool::~WorkerPool() = default;

void WorkerPool::Run(std::deque<std::size_t> items, const std::function<void(WorkerAnswer)>& answered,
                     const std::function<bool()>& stop) {
    for (;;) {
        if (stop && stop()) items.clear();
        GiveItems(items, answered);
        if (Busy() == 0 && items.empty()) break;
        WaitForAnswers(answered);
    }
    // Closing a worker's channel ends it; the slots reap them.
    for (auto& slot : slots_) slot = std::make_unique<Slot>();
}

std::size_t WorkerPool::Busy() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->item.has_value(); }));
}

// Idle workers get the next items; a slot without a worker gets a new one.
void WorkerPool::GiveItems(std::deque<std::size_t>& items, const std::function<void(WorkerAnswer)>& answered) {
    for (auto& slot : slots_) {
        if (items.empty()) return;
        if (slot->item) continue;
        if (!slot->worker.Running()) {
            if (const auto reason = slot->worker.Start(task_)) {
                if (Busy() == 0) {
                    WorkerAnswer answer;
                    answer.item = items.front();
                    answer.ending = "cannot start an analysis process: " + *reason;
                    answer.started = false;
                    items.pop_front();
                    answered(std::move(answer));
                }
                continue;
            }
        }
        slot->item = items.front();
        items.pop_front();
        // Sent to a worker that has ended: its end is seen below and
        // charged to this item, as a worker that ends before its first
        // answer may have been ended by the engine's loading.
        slot->worker.Give(*slot->item, task_.request(*slot->item));
    }
}

void WorkerPool::WaitForAnswers(const std::function<void(WorkerAnswer)>& answered) {
    std::vector<pollfd> waits;
    std::vector<Slot*> waiting;
    for (auto& slot : slots_) {
        if (!slot->item) continue;
        waits.push_back({slot->worker.Channel(), POLLIN, 0});
        waiting.push_back(slot.get());
    }
    if (waits.empty()) return;
    // A signal (Ctrl-C) wakes the wait, so a stop is seen at once.
    if (::poll(waits.data(), waits.size(), -1) < 0) return;
    for (std::size_t i = 0; i < waits.size(); ++i) {
        if (waits[i].revents != 0) answered(TakeAnswer(*waiting[i]));
    }
}

WorkerAnswer WorkerPool::TakeAnswer(Slot& slot) {
    WorkerAnswer answer;
    answer.item = *slot.item;
    slot.item.reset();
    answer.status = slot.worker.Answer();
    answer.console = slot.worker.Console();
    if (answer.status) {
        answer.text = slot.worker.Text();
    } else {
        answer.ending = AbnormalEndText(slot.worker.Reap());
    }
    return answer;
}

}  // namespace torven::run
