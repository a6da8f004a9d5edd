/*
 * Builds the study's method-and-size box on a grid and turns it into StudySettings and back. The
 * method and out-of-range combo boxes hold their items in the same order as kMethods and kRules,
 * and their indices are mapped through those arrays both ways. Each output from OutputNames gets a
 * summary box, a limit box and a limit field, stored in outputs_ at the same index, so ShowUnits,
 * Show and Settings all index OutputNames and outputs_ together. Settings validates only the
 * fields that apply to the chosen method and run target.
 */
#include "frontend/study/ui/StudySettingsFields.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <array>
#include <cstdint>

#include "frontend/data/DecimalText.h"
#include "frontend/study/NumberText.h"
#include "frontend/study/OutputUnits.h"
#include "frontend/study/StudyError.h"
#include "frontend/widgets/TDataEdit.h"

namespace torven::ui {

namespace {

using study::Method;
using study::OutOfRange;

// The order of the method box's items; Method() and Show map between indices and methods through
// it.
constexpr std::array<Method, 4> kMethods = {Method::Grid, Method::OneAtATime, Method::MonteCarlo,
                                            Method::LatinHypercube};
// The order of the out-of-range box's items.
constexpr std::array<OutOfRange, 3> kRules = {OutOfRange::Refuse, OutOfRange::Truncate, OutOfRange::Resample};
constexpr long double kMostRuns = 100'000'000;
constexpr long double kMostWorkers = 1024;
// Seeds stop at INT32_MAX; Show refuses a study with a larger one.
constexpr long double kMostSeed = INT32_MAX;

struct OutputCaption {
    std::string_view output;
    const char* caption;
    const char* limit;   // with its mnemonic, none on a letter of the main menu bar
};
// Looked up by output name; the caption labels the summary box and the limit text labels the limit
// box.
constexpr std::array kOutputCaptions = {
    OutputCaption{"max_deflection", "Maximum deflection", "l&imit"},
    OutputCaption{"max_moment", "Maximum moment", "limi&t"},
    OutputCaption{"max_shear", "Maximum shear", "limit"},
    OutputCaption{"max_reaction", "Maximum soil reaction", "limit"},
    OutputCaption{"tieback_force", "Tieback force", "limit"},
    OutputCaption{"iterations", "Iterations", "limit"},
};

const OutputCaption& CaptionOf(const std::string& output) {
    for (const OutputCaption& caption : kOutputCaptions) {
        if (caption.output == output) return caption;
    }
    // An output missing from the list takes the last entry's captions.
    return kOutputCaptions.back();
}

// A field that accepts whole numbers from least to most, showing value.
TDataEdit* WholeField(QWidget* parent, long double least, long double most, long double value) {
    auto* field = new TDataEdit(parent);
    field->SetIntegerOnly(true);
    field->SetMaxVal(most);
    field->SetMinVal(least);
    field->SetNumber(value);
    return field;
}

template <class T, std::size_t N>
int IndexOf(const std::array<T, N>& list, T value) {
    return static_cast<int>(std::find(list.begin(), list.end(), value) - list.begin());
}

}  // namespace

StudySettingsFields::StudySettingsFields(QWidget* parent) : QGroupBox(tr("Method and size"), parent) {
    auto* grid = new QGridLayout(this);
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("StudyMethod"));
    method_->addItems({tr("Grid"), tr("One at a time"), tr("Monte Carlo"), tr("Latin hypercube")});
    method_->setCurrentIndex(IndexOf(kMethods, Method::OneAtATime));
    auto* methodLabel = new QLabel(tr("&Method"), this);
    methodLabel->setBuddy(method_);
    grid->addWidget(methodLabel, 0, 0);
    grid->addWidget(method_, 0, 1);

    // Runs from 1 to 100,000,000 starting at 100; seed from 0 to INT32_MAX starting at 1.
    runs_ = WholeField(this, 1, kMostRuns, 100);
    runsLabel_ = new QLabel(tr("R&uns"), this);
    runsLabel_->setBuddy(runs_);
    grid->addWidget(runsLabel_, 0, 2);
    grid->addWidget(runs_, 0, 3);
    seed_ = WholeField(this, 0, kMostSeed, 1);
    seedLabel_ = new QLabel(tr("S&eed"), this);
    seedLabel_->setBuddy(seed_);
    grid->addWidget(seedLabel_, 0, 4);
    grid->addWidget(seed_, 0, 5);

    outOfRange_ = new QComboBox(this);
    outOfRange_->addItems({tr("refuse the study"), tr("take the nearest end"), tr("draw again")});
    auto* ruleLabel = new QLabel(tr("A value outside its r&ange"), this);
    ruleLabel->setBuddy(outOfRange_);
    grid->addWidget(ruleLabel, 1, 0);
    grid->addWidget(outOfRange_, 1, 1);
    workers_ = WholeField(this, 1, kMostWorkers, 1);
    auto* workersLabel = new QLabel(tr("Local wor&kers"), this);
    workersLabel->setBuddy(workers_);
    grid->addWidget(workersLabel, 1, 2);
    grid->addWidget(workers_, 1, 3);
    // Holds only the local item, and stays hidden, until OfferCluster adds Slurm items.
    runOn_ = new QComboBox(this);
    runOn_->addItem(tr("this computer"));
    runOnLabel_ = new QLabel(tr("Run on"), this);
    runOnLabel_->setBuddy(runOn_);
    grid->addWidget(runOnLabel_, 1, 4);
    grid->addWidget(runOn_, 1, 5);
    runOnLabel_->hide();
    runOn_->hide();
    // Index 0 is this computer, and -1 is counted as local too; the workers apply only there.
    connect(runOn_, &QComboBox::currentIndexChanged, this,
            [this, workersLabel](int index) {
                workers_->setEnabled(index <= 0);
                workersLabel->setEnabled(index <= 0);
            });

    auto* outputsLabel = new QLabel(tr("Outputs summarised"), this);
    grid->addWidget(outputsLabel, 2, 0);
    int row = 3;
    for (const std::string& output : study::OutputNames()) {
        const OutputCaption& caption = CaptionOf(output);
        Output entry;
        entry.box = new QCheckBox(QString::fromLatin1(caption.caption), this);
        // All outputs but iterations start ticked.
        entry.box->setChecked(output != "iterations");
        entry.limitBox = new QCheckBox(this);
        entry.limit = new TDataEdit(this);
        // The limit field is off until its limit box is ticked.
        entry.limit->setEnabled(false);
        connect(entry.limitBox, &QCheckBox::toggled, entry.limit, &QWidget::setEnabled);
        // A limit needs its output summarised.
        connect(entry.limitBox, &QCheckBox::toggled, entry.box, [box = entry.box](bool on) {
            if (on) box->setChecked(true);
        });
        const int column = (row - 3) % 2 == 0 ? 0 : 3;
        const int line = 3 + (row - 3) / 2;
        grid->addWidget(entry.box, line, column);
        grid->addWidget(entry.limitBox, line, column + 1);
        grid->addWidget(entry.limit, line, column + 2);
        outputs_.push_back(entry);
        ++row;
    }
    workbook_ = new QCheckBox(tr("Also write the results as an Excel work&book (results.xlsx)"), this);
    // The workbook box spans every column on the line below the outputs.
    grid->addWidget(workbook_, grid->rowCount(), 0, 1, -1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    // The runs and seed fields are updated before methodChanged goes out.
    connect(method_, &QComboBox::currentIndexChanged, this, [this] {
        ShowSampled();
        emit methodChanged(Method());
    });
    // Unit system 1 until the window passes the project's units.
    ShowUnits(1);
    ShowSampled();
}

void StudySettingsFields::ShowUnits(int unitSystem) {
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        const std::string& output = study::OutputNames()[i];
        const std::string unit = study::OutputUnit(output, unitSystem);
        QString text = QString::fromLatin1(CaptionOf(output).limit);
        // With a unit the limit box reads, for example, "l&imit (unit)"; with none, just its limit
        // text.
        if (!unit.empty()) text += QStringLiteral(" (") + QString::fromStdString(unit) + QStringLiteral(")");
        outputs_[i].limitBox->setText(text);
    }
}

void StudySettingsFields::ShowSampled() {
    // Runs and seed mean something only to the two sampled methods.
    const bool sampled = Method() == Method::MonteCarlo || Method() == Method::LatinHypercube;
    for (QWidget* widget : std::initializer_list<QWidget*>{runsLabel_, runs_, seedLabel_, seed_}) {
        widget->setEnabled(sampled);
    }
}

// An empty box (index -1) reads as the first method, Grid.
study::Method StudySettingsFields::Method() const { return kMethods[std::max(0, method_->currentIndex())]; }

void StudySettingsFields::SetWorkers(int workers) { workers_->SetNumber(workers); }

void StudySettingsFields::OfferCluster(const std::vector<std::string>& partitions) {
    // partitions_ follows the run-on items after the first: item 1 is "" for the default
    // partition, item k + 2 is partitions[k].
    partitions_ = {""};
    runOn_->addItem(tr("Slurm, the default partition"));
    for (const std::string& partition : partitions) {
        partitions_.push_back(partition);
        runOn_->addItem(tr("Slurm partition %1").arg(QString::fromStdString(partition)));
    }
    runOnLabel_->show();
    runOn_->show();
}

void StudySettingsFields::Show(const study::StudyDefinition& study) {
    // Checked before any field changes, so a refused study leaves the fields as they were.
    if (study.seed > static_cast<std::uint64_t>(kMostSeed)) {
        throw study::StudyError("the window takes seeds up to " + std::to_string(INT32_MAX) + "; this study's is " +
                                std::to_string(study.seed));
    }
    method_->setCurrentIndex(IndexOf(kMethods, study.method));
    // A study with no runs leaves the runs field as it is.
    if (study.runs > 0) runs_->SetNumber(static_cast<long double>(study.runs));
    seed_->SetNumber(static_cast<long double>(study.seed));
    outOfRange_->setCurrentIndex(IndexOf(kRules, study.outOfRange));
    workbook_->setChecked(study.workbook);
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        const std::string& output = study::OutputNames()[i];
        // An empty output list means every output is summarised.
        const bool summarised = study.outputs.empty() ||
                                std::find(study.outputs.begin(), study.outputs.end(), output) != study.outputs.end();
        outputs_[i].box->setChecked(summarised);
        const auto limit = std::find_if(study.limits.begin(), study.limits.end(),
                                        [&](const auto& entry) { return entry.first == output; });
        outputs_[i].limitBox->setChecked(limit != study.limits.end());
        if (limit != study.limits.end()) {
            outputs_[i].limit->SetNumber(data::ReadDecimal(study::NumberText(limit->second)).value);
        }
    }
}

std::optional<StudySettings> StudySettingsFields::Settings() {
    StudySettings settings;
    settings.method = Method();
    const bool sampled = settings.method == Method::MonteCarlo || settings.method == Method::LatinHypercube;
    // Runs and seed are checked and read only for a sampled method; otherwise they keep the
    // struct's 100 and 1.
    if (sampled) {
        if (!runs_->Validate() || !seed_->Validate()) return std::nullopt;
        settings.runs = static_cast<std::uint64_t>(runs_->Number());
        settings.seed = static_cast<std::uint64_t>(seed_->Number());
    }
    // An empty box reads as Refuse.
    settings.outOfRange = kRules[std::max(0, outOfRange_->currentIndex())];
    settings.workbook = workbook_->isChecked();
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        const std::string& output = study::OutputNames()[i];
        if (outputs_[i].box->isChecked()) settings.outputs.push_back(output);
        if (!outputs_[i].limitBox->isChecked()) continue;
        // Stops at the first limit that fails its check; later outputs are not read.
        if (!outputs_[i].limit->Validate()) return std::nullopt;
        settings.limits.emplace_back(output, static_cast<double>(outputs_[i].limit->Number()));
    }
    // A Slurm item: the workers are neither checked nor read and stay at 1. Index 1 gives
    // partitions_[0], the empty default.
    if (runOn_->currentIndex() > 0) {
        settings.partition = partitions_.at(static_cast<std::size_t>(runOn_->currentIndex() - 1));
        return settings;
    }
    if (!workers_->Validate()) return std::nullopt;
    settings.workers = static_cast<int>(workers_->Number());
    return settings;
}

}  // namespace torven::ui
