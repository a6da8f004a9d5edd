#pragma once
// The edit window of a curve table: the curve as a line chart above the
// grid, and import of the rows from a text file or the clipboard.
#include <functional>

#include "frontend/tables/ValueImport.h"
#include "frontend/tables/ui/TTableForm.h"

class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;

namespace torven::tables {
class TGridTableChart;
}

namespace torven::ui {

class TTableChartForm : public TTableForm {
    Q_OBJECT

public:
    TTableChartForm(tables::TGridTableChart& table, TableWindowHost* host, bool modal, QWidget* parent = nullptr);

    // Redraws the chart from the table.
    void UpdateChart();
    // "Read values from File": the file named in the file-name field.
    void ReadValuesFromFile();
    // "Paste values from  Clipboard (text)".
    void PasteValues();
    void BrowseClick();
    void ViewEditClick();

    QLineEdit& FileNameEdit() const { return *fileName_; }
    QPushButton& ReadButton() const { return *readButton_; }
    QPushButton& ViewButton() const { return *viewButton_; }
    QPushButton& PasteButton() const { return *pasteButton_; }
    QChartView* Chart() const { return chartView_; }

protected:
    int MaxShownRows() const override;
    int GridTop() const override;
    int ArrangeExtras(int top) override;
    int ExtraWidth() const override;
    void Refreshed() override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool ShowsChart() const;
    tables::TGridTableChart* ChartTable() const;
    void UpdateFileButtons();
    // Runs an import into the table: the new rows come into view, and a
    // refused value or a text without values is named.
    void Import(const std::function<tables::ImportResult(tables::TGridTableChart&)>& import);

    QChartView* chartView_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QPushButton* viewButton_ = nullptr;
    QPushButton* readButton_ = nullptr;
    QPushButton* pasteButton_ = nullptr;
};

}  // namespace torven::ui
