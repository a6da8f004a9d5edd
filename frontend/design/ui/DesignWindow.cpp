/*
 * The window where the user sets criteria, runs a design, reads its answer and chart, and applies
 * the answered length. StartRun saves the project and starts a DesignRun; ShowDesign fills the
 * chart, answer and stored increments when the run ends; ApplyLength writes those increments
 * through ApplyWallIncrements. ProjectChanged and projectMoved_ drop a stored answer once the
 * project changes, so Apply is enabled only for a design of the project as it stands.
 */
#include "frontend/design/ui/DesignWindow.h"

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

namespace torven::ui {

namespace {

const char* const kStopped =
    "The design was stopped: the chart shows the lengths whose analyses ended, and no length is answered.";
// %1 is the number of increments applied.
const char* const kApplied = "The wall now has %1 increments; save the project to keep them.";
const char* const kNoLengthApplied = "The project cannot have the designed length: %1";

QString FromText(const std::string& text) { return QString::fromStdString(text); }

// The default range of lengths, to show in the range fields. A staged
// project's starts below the deepest stage's excavation, which the stage on
// screen does not tell: its fields are left empty rather than show another.
std::optional<std::pair<double, double>> DefaultRange(const data::TProgramData& project) {
    if (project.NumStages() > 1) return std::nullopt;
    // Any exception, such as an excavation at or below the tip or no length left, leaves the
    // fields empty rather than showing an error.
    try {
        const design::WallGeometry wall = design::GeometryOf(project);
        const design::IncrementRange range = design::RangeOfIncrements(wall, std::nullopt);
        // Station indices become depths in the unit of depths.
        return std::pair(design::DepthOfStation(wall, range.first), design::DepthOfStation(wall, range.last));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

DesignWindow::DesignWindow(ProjectWindowContext context, QWidget* parent)
    : ProjectRunWindow(std::move(context), tr("The design did not run."), parent) {
    setWindowTitle(tr("Design Wall Length"));
    criteria_ = new DesignCriteriaFields(this);
    MakeRunControls(tr("&Run Design"));
    answer_ = new QPlainTextEdit(this);
    answer_->setReadOnly(true);
    answer_->setObjectName(QStringLiteral("DesignAnswer"));
    applyButton_ = new QPushButton(tr("&Apply Length"), this);
    // Enabled only by ShowDesign once a design gives an answer.
    applyButton_->setEnabled(false);
    chart_ = new DesignChartPane(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RunButton());
    buttons->addWidget(CancelButton());
    auto* left = new QVBoxLayout;
    left->addWidget(criteria_);
    left->addLayout(buttons);
    left->addWidget(Progress());
    left->addWidget(Status());
    left->addWidget(new QLabel(tr("Answer"), this));
    left->addWidget(answer_, 1);
    left->addWidget(applyButton_);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left, 0);
    whole->addWidget(chart_, 1);

    connect(applyButton_, &QPushButton::clicked, this, &DesignWindow::ApplyLength);
    ShowUnits();
}

DesignWindow::~DesignWindow() = default;

void DesignWindow::ShowUnits() {
    const data::TProgramData& project = Context().project();
    criteria_->ShowUnits(project.Units(), DefaultRange(project));
}

void DesignWindow::EnableSetUp(bool enabled) {
    criteria_->setEnabled(enabled);
    // Enabling the set-up leaves Apply as it is; only ShowDesign turns it on.
    if (!enabled) applyButton_->setEnabled(false);
}

void DesignWindow::StartRun() {
    if (Running()) return;
    const std::optional<design::DesignCriteria> criteria = criteria_->Criteria();
    // Criteria has already shown its own message.
    if (!criteria) return;
    try {
        design::CheckCriteria(*criteria);
    } catch (const std::exception& error) {
        Tell(FromText(error.what()));
        return;
    }
    // The design reads the saved file: it never works on an older one than
    // the user sees.
    const ProjectWindowContext& context = Context();
    // Nothing starts when saveProject returns false.
    if (!context.saveProject()) return;
    DesignRunInput input{context.project().FileName(), context.tablesDirectory, context.engineDirectory, *criteria,
                         context.workers};
    // Cleared before the run so an older answer cannot be applied; projectMoved_ then catches any
    // change made while the run goes on.
    answerIncrements_.reset();
    projectMoved_ = false;
    answer_->clear();
    ShowProgress(0, 1, tr("Running the design..."));
    const DesignRun* run = BeginRun<DesignRun>(std::move(input), [this](const DesignRun& ended) { ShowDesign(ended); });
    // With no run started there is nothing to connect progress to.
    if (run == nullptr) return;
    connect(run, &DesignRun::progressed, this, [this](int done, int total) {
        ShowProgress(done, total, tr("%1 of %2 analyses").arg(done).arg(total));
    });
}

void DesignWindow::ShowDesign(const DesignRun& ended) {
    const design::DesignResult& result = *ended.Result();
    try {
        chart_->Show(design::DesignGraphs(result));
        // The chart is drawn before the stop check, so a stopped run shows the lengths that
        // finished while the answer and the stored increments stay empty.
        if (ended.Stopped()) {
            Status()->setText(QString::fromLatin1(kStopped));
            return;
        }
        QStringList lines;
        for (const std::string& line : design::AnswerLines(result)) lines << FromText(line);
        answer_->setPlainText(lines.join('\n'));
        ShowComplete(tr("The design is complete."));
        answerIncrements_ = design::AnswerIncrements(result);
    } catch (const std::exception& error) {
        Tell(FromText(error.what()));
    }
    // A project changed during the run makes the shown answer unusable for Apply.
    if (projectMoved_) answerIncrements_.reset();
    applyButton_->setEnabled(answerIncrements_.has_value());
}

void DesignWindow::ApplyLength() {
    if (!answerIncrements_ || Running()) return;
    data::TProgramData& project = Context().project();
    const int increments = *answerIncrements_;
    try {
        const design::LengthChange change = design::ApplyWallIncrements(project, increments);
        if (!change.invalid.empty()) {
            Tell(QString::fromLatin1(kNoLengthApplied).arg(FromText(change.invalid)));
            // A staged project is left unchanged and nothing is announced.
            if (project.NumStages() > 1) return;
        }
    } catch (const std::exception& error) {
        // A staged project is read back as it was; a single one may be half changed.
        Tell(FromText(error.what()));
        if (project.NumStages() > 1) return;
    }
    // A single-stage project was edited even when a reason or error was reported, so the edit is
    // still announced.
    emit projectEdited();
    Status()->setText(QString::fromLatin1(kApplied).arg(increments));
}

void DesignWindow::ProjectChanged() {
    // The answer belonged to the project as it was.
    projectMoved_ = true;
    answerIncrements_.reset();
    applyButton_->setEnabled(false);
    // The units and default range wait while a run is going.
    if (!Running()) ShowUnits();
}

}  // namespace torven::ui
