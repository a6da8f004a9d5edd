/*
 * Implements the Export to Excel dialog. It makes one check box per offer, in order, so boxes_[i]
 * always belongs to offers_[i]. A disabled offer gets a greyed, unchecked box that Select All
 * cannot tick, and each tick change re-checks whether Generate may be pressed. Generate asks for
 * an xlsx name, turns the ticked graphs into sheets with WorkbookGraphOf, writes them with
 * WriteWorkbook, then tries to open the file and reports the result through prompts_.
 */
#include "frontend/results/ui/PlotExportDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "frontend/results/TGraphPlot.h"
#include "frontend/results/workbook/PlotWorkbook.h"
#include "frontend/results/workbook/WorkbookGraphs.h"

namespace torven::results {

// The first line of the success message that Generate shows.
const char* const TPlotExportDialog::kCompleted = "Export to Excel Completed";

TPlotExportDialog::TPlotExportDialog(std::vector<Offer> offers, ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), offers_(std::move(offers)), prompts_(prompts),
      generate_(new QPushButton("Generate Excel File")) {
    setWindowTitle("Export to Excel");
    auto* available = new QGroupBox("Available Plots");
    auto* list = new QVBoxLayout(available);
    for (const Offer& offer : offers_) {
        auto* box = new QCheckBox(QString::fromStdString(offer.graph->Caption));
        box->setEnabled(offer.enabled);
        // A disabled offer starts unticked and stays that way, since neither the user nor SetAll
        // can tick a disabled box.
        box->setChecked(offer.enabled);
        // toggled also fires for the setChecked calls in SetAll, so bulk changes update Generate
        // as well.
        connect(box, &QCheckBox::toggled, this, &TPlotExportDialog::UpdateGenerate);
        list->addWidget(box);
        boxes_.push_back(box);
    }
    auto* all = new QPushButton("Select All");
    auto* none = new QPushButton("Unselect All");
    auto* close = new QPushButton("Close Window");
    generate_->setObjectName("generate");
    connect(all, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(generate_, &QPushButton::clicked, this, &TPlotExportDialog::GenerateClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The workbook is a file of its own: nothing is left to save afterwards.
    auto* note = new QLabel(
        "A workbook file is written under the name you choose and then opens in your "
        "spreadsheet application (if one is installed).\n"
        "Please wait until all the data has been exported.");
    note->setWordWrap(true);

    auto* buttons = new QGridLayout;
    buttons->addWidget(all, 0, 0);
    buttons->addWidget(none, 0, 1);
    buttons->addWidget(generate_, 1, 0);
    buttons->addWidget(close, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(available);
    layout->addWidget(note);
    layout->addLayout(buttons);
    // Runs once at the start: with no enabled offers, or none at all, Generate starts disabled.
    UpdateGenerate();
}

void TPlotExportDialog::SetAll(bool ticked) {
    for (QCheckBox* box : boxes_)
        if (box->isEnabled()) box->setChecked(ticked);
}

void TPlotExportDialog::UpdateGenerate() {
    bool any = false;
    for (QCheckBox* box : boxes_) any = any || (box->isEnabled() && box->isChecked());
    generate_->setEnabled(any);
}

void TPlotExportDialog::GenerateClick() {
    const QString path = prompts_.OutputFile(this, "Export to Excel", "Excel workbook (*.xlsx)", "xlsx");
    // An empty path means the save dialog was cancelled, and nothing is written.
    if (!path.isEmpty()) Generate(path);
}

bool TPlotExportDialog::Generate(const QString& path) {
    std::vector<WorkbookGraph> sheets;
    for (size_t i = 0; i < offers_.size(); ++i)
        if (boxes_[i]->isEnabled() && boxes_[i]->isChecked()) sheets.push_back(WorkbookGraphOf(*offers_[i].graph));
    try {
        WriteWorkbook(path.toStdString(), sheets);
    } catch (const WorkbookError& error) {
        prompts_.Inform(this, QString::fromStdString(error.what()) + "\nThe export stopped; no workbook was written.");
        return false;
    }
    // Failing to open the file is not an error: the workbook is written, so true is returned and
    // the message says so.
    const bool opened = prompts_.OpenDocument(path);
    prompts_.Inform(this, QString(kCompleted) + "\nThe workbook was saved as " + path +
                              (opened ? "." : ".\nNo spreadsheet application could open it."));
    return true;
}

}  // namespace torven::results
