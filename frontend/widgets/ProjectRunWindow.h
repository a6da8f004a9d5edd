#pragma once
// A window that runs work on the open project in the background, one run at
// a time: Run and Cancel enabled by whether a run is under way, a progress
// bar and a status line, the run's errors shown when it ends, and closing
// that stops it. A base rather than a held helper, because the windows are
// this kind of window: the main window treats them alike through it, and
// each keeps only its own set-up, run and answer.
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

#include "frontend/widgets/ProjectWindowContext.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace torven::ui {

class BackgroundRun;
class Prompts;

class ProjectRunWindow : public QWidget {
    Q_OBJECT

public:
    ~ProjectRunWindow() override;

    bool Running() const { return run_ != nullptr; }
    QPushButton* RunButton() const;
    QPushButton* CancelButton() const;
    QProgressBar* Progress() const;
    QLabel* Status() const;

public slots:
    // The Run button: checks the set-up and starts a run, or says why not.
    virtual void StartRun() = 0;
    void CancelRun();
    // The project changed or was replaced.
    virtual void ProjectChanged() = 0;

signals:
    // A run started (true) or ended (false).
    void runningChanged(bool running);

protected:
    // notRun: the status when an error ended the run.
    ProjectRunWindow(ProjectWindowContext context, QString notRun, QWidget* parent);

    // Run, Cancel, the progress bar and the status line, made where the
    // window wants them in its order of keys.
    void MakeRunControls(const QString& runCaption);
    // The set-up is locked while a run lasts.
    virtual void EnableSetUp(bool enabled) = 0;
    // A run made of input, the window's until it ends; ended is given it
    // only when it ended without an error. Null, the error shown, when it
    // cannot start.
    template <class Run, class Input, class Ended>
    Run* BeginRun(Input input, Ended ended) {
        std::unique_ptr<Run> run;
        try {
            run = std::make_unique<Run>(std::move(input));
        } catch (const std::exception& error) {
            Tell(QString::fromStdString(error.what()));
            return nullptr;
        }
        Run* started = run.get();
        Adopt(std::move(run), [started, ended = std::move(ended)] { ended(*started); });
        return started;
    }
    void ShowProgress(int done, int total, const QString& text);
    void ShowComplete(const QString& text);

    const ProjectWindowContext& Context() const { return context_; }
    Prompts& WindowPrompts() const;
    void Tell(const QString& message);
    void closeEvent(QCloseEvent* event) override;

private:
    void Adopt(std::unique_ptr<BackgroundRun> run, std::function<void()> ended);
    void Finished(const std::function<void()>& ended);
    void SetRunning(bool running);

    ProjectWindowContext context_;
    QString notRun_;
    QPushButton* runButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    std::unique_ptr<BackgroundRun> run_;
};

}  // namespace torven::ui
