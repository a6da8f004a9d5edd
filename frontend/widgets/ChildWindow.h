#pragma once
// A window of the program's data entry: told when it becomes active and when
// it stops being active, whether it is a child of the main window's
// workspace or a window of its own.
#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

namespace torven::ui {

class ChildWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChildWindow(QWidget* parent = nullptr);

    // The workspace frame around the window, when it has one.
    QMdiSubWindow* Frame() const;
    // Closes the window together with its frame.
    void CloseWindow();
    // Brings the window to the front again (after a refused deactivation).
    void BringBack();

protected:
    virtual void Activated() {}
    virtual void Deactivated() {}

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetActive(bool active);

    QPointer<QMdiSubWindow> watched_;
    bool active_ = false;
};

}  // namespace torven::ui
