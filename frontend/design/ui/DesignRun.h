#pragma once
// One length design on a thread of its own, so the window keeps painting and
// answering Cancel while the analyses run on the workers. Stopping lets the
// analyses under way end; going away stops and waits for them.
#include <filesystem>
#include <memory>

#include "frontend/design/DesignCriteria.h"
#include "frontend/design/LengthDesign.h"
#include "frontend/widgets/BackgroundRun.h"

namespace torven::ui {

struct DesignRunInput {
    std::filesystem::path dataFile;           // saved
    std::filesystem::path tablesDirectory;    // where main_tables.def is
    std::filesystem::path engineDirectory;
    design::DesignCriteria criteria;
    int workers = 1;
};

class DesignRun : public BackgroundRun {
    Q_OBJECT

public:
    explicit DesignRun(DesignRunInput input, QObject* parent = nullptr);

    // After finished: the result, unless an error ended the design.
    const std::unique_ptr<design::DesignResult>& Result() const { return result_; }

signals:
    void progressed(int done, int total);

private:
    std::unique_ptr<design::DesignResult> result_;
};

}  // namespace torven::ui
