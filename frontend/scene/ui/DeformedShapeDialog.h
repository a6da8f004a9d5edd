#pragma once
// The deformed-shape dialog ("Deformed Shape", TDlgDeformedShape): whether
// the 3-D view draws the deformed wall and the undeformed model, the
// exaggeration factor, typed or stepped, and which case's deflections.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace torven::results::ui {

class TDlgBlock;

class TDlgDeformedShape : public QDialog {
    Q_OBJECT
public:
    explicit TDlgDeformedShape(TDlgBlock& view);

    // Shows the view's settings again.
    void Activate();
    // One step of the up-down control.
    void UpDownDefFactorClick(bool up);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateEnabling();
    void ShowCase();
    void EditChanged(const QString& text);
    void EditFinished();

    TDlgBlock& view_;
    QCheckBox* deformed_;
    QCheckBox* undeformed_;
    QLineEdit* factor_;
    QToolButton* up_;
    QToolButton* down_;
    QRadioButton* shortTerm_;
    QRadioButton* longTerm_;
    QLabel* shownCase_;
    bool reporting_ = false;
};

}  // namespace torven::results::ui
