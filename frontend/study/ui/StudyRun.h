#pragma once
// One study run on a thread of its own, so the window keeps painting and
// answering Cancel while the analyses run on the workers. Stopping lets the
// analyses under way end and keeps their rows.
#include <filesystem>
#include <memory>

#include "frontend/study/StudyRunner.h"
#include "frontend/widgets/BackgroundRun.h"

namespace torven::ui {

struct StudyRunInput {
    std::shared_ptr<study::StudySession> session;
    std::filesystem::path folder;            // the results folder
    std::filesystem::path engineDirectory;
    int workers = 1;
    bool replace = false;                    // the folder's other study results go
};

class StudyRun : public BackgroundRun {
    Q_OBJECT

public:
    explicit StudyRun(StudyRunInput input, QObject* parent = nullptr);

    // After finished: every analysis has its row and the results are written.
    bool Complete() const { return complete_; }

signals:
    void progressed(const torven::study::StudyProgress& progress);

private:
    bool complete_ = false;
};

}  // namespace torven::ui
