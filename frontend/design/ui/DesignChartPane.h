#pragma once
// The design chart in a pane: each quantity's graph drawn by the program's
// graph painter, two panels a row, filling the pane as it resizes.
#include <QWidget>
#include <vector>

#include "frontend/design/DesignChart.h"

namespace torven::ui {

class DesignChartPane : public QWidget {
    Q_OBJECT

public:
    explicit DesignChartPane(QWidget* parent = nullptr);

    // None: the pane says that no design has run.
    void Show(std::vector<design::DesignGraph> graphs);
    std::size_t GraphCount() const { return graphs_.size(); }

    QSize sizeHint() const override { return {640, 480}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<design::DesignGraph> graphs_;
};

}  // namespace torven::ui
