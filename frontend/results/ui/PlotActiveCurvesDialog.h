#pragma once
// "Active Curves": which lines are offered in the legend and the Plot menu.
// The flags are edited here and taken over by the caller on OK.
#include <QDialog>
#include <QStringList>
#include <vector>

class QListWidget;

namespace torven::results {

class TPlotActiveCurvesDialog : public QDialog {
    Q_OBJECT
public:
    TPlotActiveCurvesDialog(const QStringList& names, const std::vector<bool>& listed,
                            QWidget* parent = nullptr);

    const std::vector<bool>& Listed() const { return listed_; }

    // The row text: " yes : " or " no  : ", three blanks and the name.
    static QString RowText(const QString& name, bool listed);

private:
    void FlipSelected();
    void SetAll(bool listed);
    void ShowRow(int row);

    QStringList names_;
    std::vector<bool> listed_;
    QListWidget* list_;
};

}  // namespace torven::results
