#pragma once
// While an analysis runs in its child process the program keeps painting its
// windows, but the person at it can neither start a second run nor change
// the project: the window's commands are disabled, every keystroke, click,
// wheel turn, drop and close request is dropped, and the wait cursor shows.
// Only the way out is left: Escape, or the "Stop Analysis" button shown in
// the status bar while the run lasts. Everything is put back as it was when
// the object goes.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QPushButton;
class QWidget;

namespace torven::ui {

// The height of the stop button a run shows in the status bar: the main
// window's status line keeps it from the start, so the bar does not grow as a
// run starts and shrink as it ends, moving the workspace and its windows.
int StopButtonHeight();

class RunInProgress : public QObject {
public:
    // stop is called for Escape and the stop button.
    RunInProgress(QWidget* window, std::function<void()> stop);
    ~RunInProgress() override;

    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The commands this object disabled, to be enabled again.
    std::vector<QPointer<QAction>> disabled_;
    std::function<void()> stop_;
    QPointer<QPushButton> stopButton_;
};

}  // namespace torven::ui
