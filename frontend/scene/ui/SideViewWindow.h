#pragma once
// The side view ("Side View", TDlgSideView): an elevation of the model drawn
// from the project every time it is painted, with a depth read-out under
// the mouse and printing.
#include <QWidget>
#include <functional>

#include "frontend/scene/SideViewGeometry.h"

class QPrinter;

namespace torven::results::ui {

class SideViewCanvas;

class TDlgSideView : public QWidget {
    Q_OBJECT
public:
    // source gives the view's content from the current project.
    explicit TDlgSideView(std::function<SideViewModel()> source, QWidget* parent = nullptr);

    // Landscape, titled "Soil-Pile Profile", the drawing fitted to the page.
    void Print(QPrinter& printer);
    SideViewCanvas* Canvas() const { return canvas_; }

protected:
    // Redrawn from the current data whenever it is activated.
    bool event(QEvent* event) override;

private:
    void PrintClick();

    SideViewCanvas* canvas_;
};

class SideViewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SideViewCanvas(std::function<SideViewModel()> source, QWidget* parent = nullptr);
    SideViewModel Model() const { return source_(); }

signals:
    void depthRead(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::function<SideViewModel()> source_;
};

}  // namespace torven::results::ui
