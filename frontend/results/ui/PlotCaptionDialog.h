#pragma once
// "Graph Caption": the graph title and whether it sits above or below the plot.
#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace torven::results {

class TPlotCaptionDialog : public QDialog {
    Q_OBJECT
public:
    TPlotCaptionDialog(const QString& title, bool atTop, QWidget* parent = nullptr);

    QString Title() const;
    bool AtTop() const;

private:
    QLineEdit* title_;
    QRadioButton* top_;
    QRadioButton* bottom_;
};

}  // namespace torven::results
