#pragma once
// While an analysis runs in its child process the program keeps painting its
// windows, but the person at it can neither start a second run nor change
// the project: the window's commands are disabled, every keystroke, click,
// wheel turn, drop and close request is dropped, and the wait cursor shows.
// Everything is put back as it was when the object goes.
#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class QWidget;

namespace torven::ui {

class RunInProgress : public QObject {
public:
    explicit RunInProgress(QWidget* window);
    ~RunInProgress() override;

    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The commands this object disabled, to be enabled again.
    std::vector<QPointer<QAction>> disabled_;
};

}  // namespace torven::ui
