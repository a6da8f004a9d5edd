#pragma once
// "Legend": renames the graph's lines. The names are edited here and taken
// over by the caller only when the dialog is accepted.
#include <QColor>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;

namespace torven::results {

class TPlotLegendDialog : public QDialog {
    Q_OBJECT
public:
    // colours[i] is the palette colour of line i.
    TPlotLegendDialog(const QStringList& names, const std::vector<QColor>& colours,
                      QWidget* parent = nullptr);

    QStringList Names() const { return names_; }

    // Shows "The line must have a name!"; tests replace it.
    std::function<void(const QString&)> warn;

private:
    void SelectLine(int row);
    void StoreEdit();

    QStringList names_;
    std::vector<QColor> colours_;
    QListWidget* list_;
    QLineEdit* edit_;
    int selected_ = -1;
};

}  // namespace torven::results
