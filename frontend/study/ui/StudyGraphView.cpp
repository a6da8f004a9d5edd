/*
 * Draws at most one study picture in a ranged graph pane and keeps it, so the answer pane can
 * export what is drawn.
 */
#include "frontend/study/ui/StudyGraphView.h"

#include "frontend/results/TGraphPlot.h"

namespace torven::ui {

namespace {

const GraphPaneLook kLook{{280, 200}, {640, 420}, {520, 360}, 1, std::nullopt};

}  // namespace

StudyGraphView::StudyGraphView(QWidget* parent) : RangedGraphPane(kLook, parent) {}

void StudyGraphView::Show(std::optional<study::StudyPicture> picture, const QString& absence) {
    picture_ = std::move(picture);
    std::vector<results::RangedGraph> drawn;
    // With no picture, the list stays empty and the pane shows the absence text.
    if (picture_) drawn.push_back(InRanges(*picture_->graph, picture_->ranges));
    Draw(std::move(drawn), absence);
}

}  // namespace torven::ui
