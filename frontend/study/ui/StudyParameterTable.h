#pragma once
// The study table: one row of fields for each parameter ticked in the list,
// in the order they were ticked.
#include <QScrollArea>
#include <optional>
#include <string>
#include <vector>

#include "frontend/study/ParameterEntry.h"

class QVBoxLayout;

namespace torven::ui {

class StudyParameterRow;

class StudyParameterTable : public QScrollArea {
    Q_OBJECT

public:
    explicit StudyParameterTable(QWidget* parent = nullptr);

    void Add(const study::ProjectParameter& parameter, const study::ParameterEntry& entry);
    void Remove(const std::string& name);
    void Clear();
    void SetMethod(study::Method method);

    std::vector<std::string> Names() const;
    StudyParameterRow* Row(const std::string& name) const;
    // Every row as typed, or none when a field fails its check (its
    // message shown, the focus kept on it).
    std::optional<std::vector<study::ParameterEntry>> Entries();

signals:
    // A row came or went, or changed its kind of numbers or distribution.
    void edited();

private:
    QWidget* rowsHolder_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    std::vector<StudyParameterRow*> rowList_;
    study::Method method_ = study::Method::OneAtATime;
};

}  // namespace torven::ui
