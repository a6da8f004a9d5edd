#pragma once
// One study run on a thread of its own, so the window keeps painting and
// answering Cancel while the analyses run on the local workers or as a Slurm
// job array. Stopping lets the analyses under way end (or cancels the job)
// and keeps their rows.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "frontend/study/ClusterStudy.h"
#include "frontend/study/StudyRunner.h"
#include "frontend/widgets/BackgroundRun.h"

namespace torven::ui {

struct StudyRunInput {
    std::shared_ptr<study::StudySession> session;
    std::filesystem::path folder;            // the results folder
    std::filesystem::path engineDirectory;
    int workers = 1;
    bool replace = false;                    // the folder's other study results go
    // A Slurm job array instead of the local workers.
    std::optional<study::ClusterSettings> cluster;
};

class StudyRun : public BackgroundRun {
    Q_OBJECT

public:
    explicit StudyRun(StudyRunInput input, QObject* parent = nullptr);

    // After finished: every analysis has its row and the results are written.
    bool Complete() const { return complete_; }
    // After a complete run: why a copy the study asks for (the workbook)
    // was not written, or empty. The results themselves stand.
    const std::string& CopiesProblem() const { return copiesProblem_; }

signals:
    void progressed(const torven::study::StudyProgress& progress);

private:
    // On this thread; true when the study is complete.
    bool RunHere(const StudyRunInput& input);
    bool RunOnCluster(const StudyRunInput& input);

    bool complete_ = false;
    std::string copiesProblem_;
};

}  // namespace torven::ui
