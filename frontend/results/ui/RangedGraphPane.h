#pragma once
// Graphs in their ranges drawn by the program's graph painter into a pane,
// a grid of panels filling the pane as it resizes; with no graph the pane
// says why. The graphs are the owner's: a pane that shows some keeps them.
#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "frontend/results/paint/PlotPictures.h"

namespace torven::ui {

struct GraphPaneLook {
    QSize minimum;
    QSize hint;
    // Below this a panel is drawn at this size and shrunk to fit, so that its
    // titles and labels are smaller rather than cut off.
    QSize smallestDrawn;
    int columns = 1;                     // with two graphs or more
    std::optional<QPointF> legendAt;     // the painter's place when none
};

class RangedGraphPane : public QWidget {
    Q_OBJECT

public:
    explicit RangedGraphPane(GraphPaneLook look, QWidget* parent = nullptr);

    QSize sizeHint() const override { return look_.hint; }

protected:
    // The graphs must live until the next call; none: absence is shown.
    void Draw(std::vector<results::RangedGraph> graphs, const QString& absence);
    // A graph drawn in the same ranges in every panel of its page.
    static results::RangedGraph InRanges(const results::TGraphPlot& graph, const results::DataRanges& ranges) {
        return {&graph, {ranges, ranges, ranges}};
    }
    void paintEvent(QPaintEvent* event) override;

private:
    GraphPaneLook look_;
    std::vector<results::RangedGraph> graphs_;
    QString absence_;
};

}  // namespace torven::ui
