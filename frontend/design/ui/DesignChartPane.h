#pragma once
// The design chart in a pane: each quantity's graph, two panels a row.
#include <vector>

#include "frontend/design/DesignChart.h"
#include "frontend/results/ui/RangedGraphPane.h"

namespace torven::ui {

class DesignChartPane : public RangedGraphPane {
    Q_OBJECT

public:
    explicit DesignChartPane(QWidget* parent = nullptr);

    // None: the pane says that no design has run.
    void Show(std::vector<design::DesignGraph> graphs);
    std::size_t GraphCount() const { return graphs_.size(); }

private:
    std::vector<design::DesignGraph> graphs_;
};

}  // namespace torven::ui
