// The Graphics menu and the result buttons: each opens its graph window; and
// the export of the result graphs into a workbook.
#include "frontend/app/ui/TMainForm.h"

#include <QAction>
#include <algorithm>
#include <optional>

#include "frontend/app/ui/MainFormText.h"
#include "frontend/results/ui/PlotExportDialog.h"
#include "frontend/results/ui/PlotForm.h"
#include "frontend/results/workbook/WorkbookGraphs.h"

namespace torven::ui {

namespace {

// The Graphics entry of a graph of the set.
std::optional<frame::Command> CommandOf(const results::TGraphPlot& graph) {
    const auto& ids = frame::GraphIds();
    const auto found = std::find(ids.begin(), ids.end(), graph.Identifier());
    if (found == ids.end()) return std::nullopt;
    return frame::GraphMenuCommand(static_cast<frame::Graph>(found - ids.begin()));
}

}  // namespace

void TMainForm::GraphClick(frame::Graph graph) {
    const char* id = frame::GraphIds()[static_cast<int>(graph)];
    results::TGraphPlot* plot = graphs_.Find(id);
    if (plot == nullptr) return;
    ShowChild(QString::fromLatin1(id),
              [this, plot]() -> QWidget* { return results::TPlotForm::Create(*plot, *prompts_, this); });
}

void TMainForm::GraphExportClick() {
    RefreshCommands();
    std::vector<results::TPlotExportDialog::Offer> offers;
    for (const results::TGraphPlot* graph : results::ExportableGraphs(graphs_)) {
        const std::optional<frame::Command> command = CommandOf(*graph);
        offers.push_back({graph, command && Action(*command)->isEnabled()});
    }
    results::TPlotExportDialog dialog(offers, *prompts_, this);
    dialog.exec();
}

}  // namespace torven::ui
