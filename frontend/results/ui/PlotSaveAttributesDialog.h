#pragma once
// "Save Attributes": the size of a saved bitmap in inches and its resolution.
#include <QDialog>

class QDoubleSpinBox;
class QSpinBox;

namespace torven::results {

class TPlotSaveAttributesDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPlotSaveAttributesDialog(QWidget* parent = nullptr);

    double HeightInches() const;
    double WidthInches() const;
    int PixelsPerInch() const;

private:
    QDoubleSpinBox* height_;
    QDoubleSpinBox* width_;
    QSpinBox* ppi_;
};

}  // namespace torven::results
