#pragma once
// Every item of the project a study can vary, grouped as the dialogs and
// tables group them, each with its current value and unit, a filter box
// above; ticking an item asks for it in the study table.
#include <QWidget>
#include <string>
#include <vector>

#include "frontend/study/ParameterCatalog.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace torven::ui {

class StudyParameterList : public QWidget {
    Q_OBJECT

public:
    explicit StudyParameterList(QWidget* parent = nullptr);

    // The catalog's items shown afresh, those named in `ticked` ticked.
    void Show(const std::vector<study::ProjectParameter>& parameters, const std::vector<std::string>& ticked);
    // Ticks or clears an item without asking for it again.
    void SetTicked(const std::string& name, bool ticked);

    QLineEdit* Filter() const { return filter_; }
    QTreeWidget* Tree() const { return tree_; }
    QTreeWidgetItem* Item(const std::string& name) const;

signals:
    void tickChanged(const std::string& name, bool ticked);

private:
    void ApplyFilter(const QString& text);

    QLineEdit* filter_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    bool filling_ = false;
};

}  // namespace torven::ui
