#pragma once
// The method and size of a study: the method, runs and seed of a sampled
// one, what becomes of a value outside its item's range, the outputs
// summarised with their limits in the project's units, the number of local
// workers, and whether the results are also written as a workbook. Numeric
// fields of the program's kind.
#include <QGroupBox>
#include <optional>
#include <vector>

#include "frontend/study/StudyFile.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace torven::ui {

class TDataEdit;

struct StudySettings {
    study::Method method = study::Method::OneAtATime;
    std::uint64_t runs = 100;
    std::uint64_t seed = 1;
    study::OutOfRange outOfRange = study::OutOfRange::Refuse;
    std::vector<std::string> outputs;
    std::vector<std::pair<std::string, double>> limits;
    bool workbook = false;   // results.xlsx beside results.csv
    int workers = 1;
    // Run as a Slurm job array in this partition (empty: the cluster's
    // default) instead of on local workers.
    std::optional<std::string> partition;
};

class StudySettingsFields : public QGroupBox {
    Q_OBJECT

public:
    explicit StudySettingsFields(QWidget* parent = nullptr);

    // Units of the limits in unit system 1, 2 or 3.
    void ShowUnits(int unitSystem);
    // A study's settings shown; the workers stay as they are.
    void Show(const study::StudyDefinition& study);
    void SetWorkers(int workers);
    // Offers Slurm beside the local workers: the cluster's default partition
    // and each of partitions.
    void OfferCluster(const std::vector<std::string>& partitions);

    // The settings typed, or none when a field fails its check (its message
    // shown, the focus kept on it).
    std::optional<StudySettings> Settings();
    study::Method Method() const;

    QComboBox* MethodBox() const { return method_; }
    TDataEdit* RunsField() const { return runs_; }
    TDataEdit* SeedField() const { return seed_; }
    TDataEdit* WorkersField() const { return workers_; }
    QComboBox* RunOnBox() const { return runOn_; }
    QCheckBox* OutputBox(std::size_t output) const { return outputs_.at(output).box; }
    QCheckBox* LimitBox(std::size_t output) const { return outputs_.at(output).limitBox; }
    TDataEdit* LimitField(std::size_t output) const { return outputs_.at(output).limit; }
    QCheckBox* WorkbookBox() const { return workbook_; }

signals:
    void methodChanged(study::Method method);

private:
    struct Output {
        QCheckBox* box = nullptr;
        QCheckBox* limitBox = nullptr;
        TDataEdit* limit = nullptr;
    };
    void ShowSampled();

    QComboBox* method_ = nullptr;
    QLabel* runsLabel_ = nullptr;
    TDataEdit* runs_ = nullptr;
    QLabel* seedLabel_ = nullptr;
    TDataEdit* seed_ = nullptr;
    QComboBox* outOfRange_ = nullptr;
    TDataEdit* workers_ = nullptr;
    QLabel* runOnLabel_ = nullptr;
    QComboBox* runOn_ = nullptr;
    std::vector<std::string> partitions_;   // of the run-on entries after the first; "" the default
    std::vector<Output> outputs_;
    QCheckBox* workbook_ = nullptr;
};

}  // namespace torven::ui
