#pragma once
// One study picture drawn by the graph painter, filling the view as it
// resizes.
#include <optional>

#include "frontend/results/ui/RangedGraphPane.h"
#include "frontend/study/StudyGraphs.h"

namespace torven::ui {

class StudyGraphView : public RangedGraphPane {
    Q_OBJECT

public:
    explicit StudyGraphView(QWidget* parent = nullptr);

    // None: the view says why there is nothing to draw.
    void Show(std::optional<study::StudyPicture> picture, const QString& absence);
    const study::StudyPicture* Picture() const { return picture_ ? &*picture_ : nullptr; }

private:
    std::optional<study::StudyPicture> picture_;
};

}  // namespace torven::ui
