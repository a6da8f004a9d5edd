/*
 * Runs the given work on its own thread and catches a std::exception's text. It then posts the
 * work's result and the error to the object's thread, where finished is emitted. The destructor
 * raises the stop flag and joins the thread.
 */
#include "frontend/widgets/BackgroundRun.h"

#include <QMetaObject>

namespace torven::ui {

void BackgroundRun::Start(std::function<std::function<void()>()> work) {
    thread_ = std::thread([this, work = std::move(work)] {
        std::function<void()> handOver;
        std::string error;
        try {
            handOver = work();
        } catch (const std::exception& e) {
            error = e.what();
        }
        // Handed over on the user-interface thread, which reads the results
        // only after finished.
        Post([this, handOver = std::move(handOver), error] {
            if (handOver) handOver();
            error_ = error;
            emit finished();
        });
    });
}

void BackgroundRun::Post(std::function<void()> call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

BackgroundRun::~BackgroundRun() {
    // Set first so that work watching the flag can end and the join returns.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

}  // namespace torven::ui
