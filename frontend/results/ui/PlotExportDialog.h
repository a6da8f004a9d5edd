#pragma once
// "Export to Excel": the result graphs to write into a workbook file, which
// then opens in the desktop's spreadsheet application when there is one.
#include <QDialog>
#include <vector>

#include "frontend/widgets/Prompts.h"

class QCheckBox;
class QPushButton;

namespace torven::results {

class TGraphPlot;

class TPlotExportDialog : public QDialog {
    Q_OBJECT
public:
    struct Offer {
        const TGraphPlot* graph;
        bool enabled;  // the main window's command for the graph is enabled
    };

    // offers in the order the dialog lists them.
    TPlotExportDialog(std::vector<Offer> offers, ui::Prompts& prompts, QWidget* parent = nullptr);

    QCheckBox* Entry(int index) const { return boxes_.at(index); }
    QPushButton* GenerateButton() const { return generate_; }

    // Writes the ticked graphs to `path` and tells the outcome; true when written.
    bool Generate(const QString& path);

    static const char* const kCompleted;

private:
    void SetAll(bool ticked);
    void UpdateGenerate();
    void GenerateClick();

    std::vector<Offer> offers_;
    ui::Prompts& prompts_;
    std::vector<QCheckBox*> boxes_;
    QPushButton* generate_;
};

}  // namespace torven::results
