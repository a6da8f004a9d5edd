/*
 * Drives one background run per window. MakeRunControls builds Run, Cancel, the bar and the status
 * line, and BeginRun builds the run, which Adopt owns while it locks the set-up. The run's
 * finished signal leads to Finished, which releases the run, unlocks the set-up and either shows
 * the error or calls ended. CancelRun and closing raise the run's stop flag rather than ending its
 * thread.
 */
#include "frontend/widgets/ProjectRunWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "frontend/widgets/BackgroundRun.h"
#include "frontend/widgets/Prompts.h"

namespace torven::ui {

ProjectRunWindow::ProjectRunWindow(ProjectWindowContext context, QString notRun, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), notRun_(std::move(notRun)) {}

ProjectRunWindow::~ProjectRunWindow() = default;

void ProjectRunWindow::MakeRunControls(const QString& runCaption) {
    runButton_ = new QPushButton(runCaption, this);
    cancelButton_ = new QPushButton(tr("Ca&ncel"), this);
    cancelButton_->setEnabled(false);
    progress_ = new QProgressBar(this);
    // A 0-to-1 range at 0 shows an empty bar before the first progress report.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    connect(runButton_, &QPushButton::clicked, this, &ProjectRunWindow::StartRun);
    connect(cancelButton_, &QPushButton::clicked, this, &ProjectRunWindow::CancelRun);
}

QPushButton* ProjectRunWindow::RunButton() const { return runButton_; }
QPushButton* ProjectRunWindow::CancelButton() const { return cancelButton_; }
QProgressBar* ProjectRunWindow::Progress() const { return progress_; }
QLabel* ProjectRunWindow::Status() const { return status_; }

Prompts& ProjectRunWindow::WindowPrompts() const {
    return context_.prompts != nullptr ? *context_.prompts : SharedPrompts();
}

void ProjectRunWindow::Tell(const QString& message) { WindowPrompts().Warn(this, message); }

void ProjectRunWindow::ShowProgress(int done, int total, const QString& text) {
    progress_->setRange(0, total);
    progress_->setValue(done);
    status_->setText(text);
}

void ProjectRunWindow::ShowComplete(const QString& text) {
    // Fills to whatever maximum the last progress report set, for example 40 of 40.
    progress_->setValue(progress_->maximum());
    status_->setText(text);
}

void ProjectRunWindow::SetRunning(bool running) {
    // The focus goes to the button that is enabled before the other goes, so
    // it never leaves the window (and with it the window's keys).
    QPushButton* next = running ? cancelButton_ : runButton_;
    next->setEnabled(true);
    next->setFocus(Qt::OtherFocusReason);
    (running ? runButton_ : cancelButton_)->setEnabled(false);
    EnableSetUp(!running);
    emit runningChanged(running);
}

void ProjectRunWindow::Adopt(std::unique_ptr<BackgroundRun> run, std::function<void()> ended) {
    run_ = std::move(run);
    // ended runs only through Finished, after the run's own handover has run and its error is set.
    connect(run_.get(), &BackgroundRun::finished, this, [this, ended = std::move(ended)] { Finished(ended); });
    SetRunning(true);
}

void ProjectRunWindow::CancelRun() {
    // Running means a run is owned, so Cancel before a run or after its end does nothing.
    if (!Running()) return;
    run_->Stop();
    cancelButton_->setEnabled(false);
    status_->setText(tr("Stopping: the analyses under way end first..."));
}

void ProjectRunWindow::Finished(const std::function<void()>& ended) {
    // The run is deleted once its signal has returned.
    BackgroundRun* run = run_.release();
    run->deleteLater();
    SetRunning(false);
    if (!run->Error().empty()) {
        status_->setText(notRun_);
        Tell(QString::fromStdString(run->Error()));
        return;
    }
    ended();
}

void ProjectRunWindow::closeEvent(QCloseEvent* event) {
    // Closing stops the run; the analyses under way end as the window goes.
    if (Running()) {
        // Only the flag is raised; the run stays owned and is destroyed with the window, whose
        // run's destructor waits for the thread.
        run_->Stop();
        emit runningChanged(false);
    }
    QWidget::closeEvent(event);
}

}  // namespace torven::ui
