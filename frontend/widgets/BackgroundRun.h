#pragma once
// Work of a window on a thread of its own, so the window keeps painting and
// answering Cancel: the work's calls back (progress) and its end arrive on
// the user-interface thread. Stopping asks the work to end; going away stops
// and waits for it.
#include <QObject>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace torven::ui {

class BackgroundRun : public QObject {
    Q_OBJECT

public:
    explicit BackgroundRun(QObject* parent = nullptr) : QObject(parent) {}
    ~BackgroundRun() override;

    void Stop() { stop_ = true; }
    bool Stopped() const { return stop_; }
    // After finished: the error that ended the work, or empty.
    const std::string& Error() const { return error_; }

signals:
    void finished();

protected:
    // Runs work on the thread; what it returns runs on the user-interface
    // thread just before finished, and an exception's text becomes Error().
    // The work uses what it captured and this base only: a derived object's
    // members are gone by the time the base waits for the thread.
    void Start(std::function<std::function<void()>()> work);
    // Runs call on the user-interface thread, later.
    void Post(std::function<void()> call);
    const std::atomic<bool>* StopFlag() const { return &stop_; }

private:
    std::atomic<bool> stop_{false};
    std::string error_;
    std::thread thread_;
};

}  // namespace torven::ui
