#pragma once
// One length design on a thread of its own, so the window keeps painting and
// answering Cancel while the analyses run on the workers. Progress and the
// end arrive as signals on the user-interface thread. Stopping lets the
// analyses under way end; going away stops and waits for them.
#include <QObject>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "frontend/design/DesignCriteria.h"
#include "frontend/design/LengthDesign.h"

namespace torven::ui {

struct DesignRunInput {
    std::filesystem::path dataFile;           // saved
    std::filesystem::path tablesDirectory;    // where main_tables.def is
    std::filesystem::path engineDirectory;
    design::DesignCriteria criteria;
    int workers = 1;
};

class DesignRun : public QObject {
    Q_OBJECT

public:
    DesignRun(DesignRunInput input, QObject* parent = nullptr);
    ~DesignRun() override;

    void Stop() { stop_ = true; }
    bool Stopped() const { return stop_; }

    // After finished: the result, or the error that ended the design.
    const std::unique_ptr<design::DesignResult>& Result() const { return result_; }
    const std::string& Error() const { return error_; }

signals:
    void progressed(int done, int total);
    void finished();

private:
    std::atomic<bool> stop_{false};
    std::unique_ptr<design::DesignResult> result_;
    std::string error_;
    std::thread thread_;
};

}  // namespace torven::ui
