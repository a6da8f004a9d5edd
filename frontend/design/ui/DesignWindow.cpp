#include "frontend/design/ui/DesignWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "frontend/design/DesignAnswerText.h"
#include "frontend/design/DesignChart.h"
#include "frontend/design/WallLength.h"
#include "frontend/design/ui/DesignChartPane.h"
#include "frontend/design/ui/DesignCriteriaFields.h"
#include "frontend/design/ui/DesignRun.h"
#include "frontend/project/TProgramData.h"
#include "frontend/widgets/Prompts.h"

namespace torven::ui {

namespace {

const char* const kStopped =
    "The design was stopped: the chart shows the lengths whose analyses ended, and no length is answered.";
const char* const kApplied = "The wall now has %1 increments; save the project to keep them.";
const char* const kNoLengthApplied = "The project cannot have the designed length: %1";

QString FromText(const std::string& text) { return QString::fromStdString(text); }

// The default range of lengths, to show in the range fields. A staged
// project's starts below the deepest stage's excavation, which the stage on
// screen does not tell: its fields are left empty rather than show another.
std::optional<std::pair<double, double>> DefaultRange(const data::TProgramData& project) {
    if (project.NumStages() > 1) return std::nullopt;
    try {
        const design::WallGeometry wall = design::GeometryOf(project);
        const design::IncrementRange range = design::RangeOfIncrements(wall, std::nullopt);
        return std::pair(design::DepthOfStation(wall, range.first), design::DepthOfStation(wall, range.last));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

DesignWindow::DesignWindow(DesignWindowContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    setWindowTitle(tr("Design Wall Length"));
    criteria_ = new DesignCriteriaFields(this);
    runButton_ = new QPushButton(tr("&Run Design"), this);
    cancelButton_ = new QPushButton(tr("Ca&ncel"), this);
    cancelButton_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    answer_ = new QPlainTextEdit(this);
    answer_->setReadOnly(true);
    answer_->setObjectName(QStringLiteral("DesignAnswer"));
    applyButton_ = new QPushButton(tr("&Apply Length"), this);
    applyButton_->setEnabled(false);
    chart_ = new DesignChartPane(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(runButton_);
    buttons->addWidget(cancelButton_);
    auto* left = new QVBoxLayout;
    left->addWidget(criteria_);
    left->addLayout(buttons);
    left->addWidget(progress_);
    left->addWidget(status_);
    left->addWidget(new QLabel(tr("Answer"), this));
    left->addWidget(answer_, 1);
    left->addWidget(applyButton_);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left, 0);
    whole->addWidget(chart_, 1);

    connect(runButton_, &QPushButton::clicked, this, &DesignWindow::RunDesign);
    connect(cancelButton_, &QPushButton::clicked, this, &DesignWindow::CancelDesign);
    connect(applyButton_, &QPushButton::clicked, this, &DesignWindow::ApplyLength);
    ShowUnits();
}

DesignWindow::~DesignWindow() = default;

void DesignWindow::ShowUnits() {
    const data::TProgramData& project = context_.project();
    criteria_->ShowUnits(project.Units(), DefaultRange(project));
}

void DesignWindow::Tell(const QString& message) {
    if (context_.prompts != nullptr) {
        context_.prompts->Warn(this, message);
    } else {
        SharedPrompts().Warn(this, message);
    }
}

void DesignWindow::SetRunning(bool running) {
    // The focus goes to the button that is enabled before the other goes, so
    // it never leaves the window (and with it the window's keys).
    QPushButton* next = running ? cancelButton_ : runButton_;
    next->setEnabled(true);
    next->setFocus(Qt::OtherFocusReason);
    (running ? runButton_ : cancelButton_)->setEnabled(false);
    criteria_->setEnabled(!running);
    if (running) applyButton_->setEnabled(false);
    emit runningChanged(running);
}

void DesignWindow::RunDesign() {
    if (Running()) return;
    const std::optional<design::DesignCriteria> criteria = criteria_->Criteria();
    if (!criteria) return;
    try {
        design::CheckCriteria(*criteria);
    } catch (const std::exception& error) {
        Tell(FromText(error.what()));
        return;
    }
    // The design reads the saved file: it never works on an older one than
    // the user sees.
    if (!context_.saveProject()) return;
    DesignRunInput input{context_.project().FileName(), context_.tablesDirectory, context_.engineDirectory, *criteria,
                         context_.workers};
    answerIncrements_.reset();
    projectMoved_ = false;
    answer_->clear();
    status_->setText(tr("Running the design..."));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    try {
        run_ = std::make_unique<DesignRun>(std::move(input));
    } catch (const std::exception& error) {
        Tell(FromText(error.what()));
        return;
    }
    connect(run_.get(), &DesignRun::progressed, this, [this](int done, int total) {
        progress_->setRange(0, total);
        progress_->setValue(done);
        status_->setText(tr("%1 of %2 analyses").arg(done).arg(total));
    });
    connect(run_.get(), &DesignRun::finished, this, &DesignWindow::Finished);
    SetRunning(true);
}

void DesignWindow::CancelDesign() {
    if (!Running()) return;
    run_->Stop();
    cancelButton_->setEnabled(false);
    status_->setText(tr("Stopping: the analyses under way end first..."));
}

void DesignWindow::Finished() {
    // The run is deleted once its signal has returned.
    DesignRun* ended = run_.release();
    ended->deleteLater();
    const bool stopped = ended->Stopped();
    SetRunning(false);
    if (!ended->Error().empty()) {
        status_->setText(tr("The design did not run."));
        Tell(FromText(ended->Error()));
        return;
    }
    const design::DesignResult& result = *ended->Result();
    try {
        chart_->Show(design::DesignGraphs(result));
        if (stopped) {
            status_->setText(QString::fromLatin1(kStopped));
            return;
        }
        progress_->setValue(progress_->maximum());
        QStringList lines;
        for (const std::string& line : design::AnswerLines(result)) lines << FromText(line);
        answer_->setPlainText(lines.join('\n'));
        status_->setText(tr("The design is complete."));
        answerIncrements_ = design::AnswerIncrements(result);
    } catch (const std::exception& error) {
        Tell(FromText(error.what()));
    }
    if (projectMoved_) answerIncrements_.reset();
    applyButton_->setEnabled(answerIncrements_.has_value());
}

void DesignWindow::ApplyLength() {
    if (!answerIncrements_ || Running()) return;
    data::TProgramData& project = context_.project();
    const int increments = *answerIncrements_;
    try {
        const design::LengthChange change = design::ApplyWallIncrements(project, increments);
        if (!change.invalid.empty()) {
            Tell(QString::fromLatin1(kNoLengthApplied).arg(FromText(change.invalid)));
            if (project.NumStages() > 1) return;
        }
    } catch (const std::exception& error) {
        // A staged project is read back as it was; a single one may be half changed.
        Tell(FromText(error.what()));
        if (project.NumStages() > 1) return;
    }
    emit projectEdited();
    status_->setText(QString::fromLatin1(kApplied).arg(increments));
}

void DesignWindow::ProjectChanged() {
    projectMoved_ = true;
    answerIncrements_.reset();
    applyButton_->setEnabled(false);
    if (!Running()) ShowUnits();
}

void DesignWindow::closeEvent(QCloseEvent* event) {
    // Closing stops the design; the analyses under way end as the window
    // goes, and nothing of it is kept.
    if (Running()) {
        run_->Stop();
        emit runningChanged(false);
    }
    QWidget::closeEvent(event);
}

}  // namespace torven::ui
