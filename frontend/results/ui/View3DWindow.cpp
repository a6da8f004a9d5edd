/*
 * A window holding one View3DCanvas, which calls back into it to build the current scene and to
 * measure the project. Changes to the display flags in show_ or to deformFactor_ call
 * RedrawComplete, so the scene is rebuilt. Zoom and restart only move the view and call
 * RedrawFigure. The deformed-shape dialog is created on first request, kept, and closed with the
 * window.
 */
#include "frontend/results/ui/View3DWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "frontend/results/SceneDimensions.h"
#include "frontend/results/ui/DeformedShapeDialog.h"
#include "frontend/results/ui/View3DCanvas.h"

namespace torven::results::ui {

TDlgBlock::TDlgBlock(View3DSource source, QWidget* parent)
    : QWidget(parent),
      source_(std::move(source)),
      canvas_(new View3DCanvas([this] { return BuildCurrentScene(); },
                               [this] { return MeasureScene(source_.project()); }, this)) {
    setObjectName("TDlgBlock");
    setWindowTitle("3-D View");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas_);
    resize(640, 480);
}

Scene TDlgBlock::BuildCurrentScene() const {
    Deflections deflections;
    // Deflections are fetched only while the deformed shape is shown and the source supplies them;
    // otherwise values stay empty, but the factor is still passed.
    if (show_.deformedShape && source_.deflections) deflections.values = source_.deflections();
    deflections.factor = deformFactor_;
    return BuildScene(source_.project(), show_, deflections);
}

// Takes a pointer to a bool member of ShowSettings, so one method flips any flag, for example
// Toggle(&ShowSettings::undeformedModel).
void TDlgBlock::Toggle(bool ShowSettings::*setting) {
    show_.*setting = !(show_.*setting);
    RedrawComplete();
}

void TDlgBlock::SetDeformedShape(bool shown) {
    show_.deformedShape = shown;
    RedrawComplete();
}

void TDlgBlock::SetUndeformedModel(bool shown) {
    show_.undeformedModel = shown;
    RedrawComplete();
}

void TDlgBlock::SetDeformFactor(double factor) {
    deformFactor_ = factor;
    RedrawComplete();
}

// The tool is kept in the canvas's navigation state; choosing it draws nothing.
void TDlgBlock::SetTool(ToolMode tool) { canvas_->Navigation().tool = tool; }

ToolMode TDlgBlock::Tool() const { return canvas_->Navigation().tool; }

void TDlgBlock::Zooming(double factor) {
    canvas_->Navigation().Zooming(factor);
    RedrawFigure();
}

void TDlgBlock::RestartViewButtonClick() {
    canvas_->Navigation().Restart();
    RedrawFigure();
}

void TDlgBlock::DeformedShapeWindow() {
    // The dialog is made once, bound to this window, and later calls show and raise that same
    // dialog.
    if (deformedDialog_ == nullptr) deformedDialog_ = new TDlgDeformedShape(*this);
    deformedDialog_->show();
    deformedDialog_->raise();
    deformedDialog_->activateWindow();
}

TDlgDeformedShape* TDlgBlock::DeformedShapeDialog() const { return deformedDialog_; }

void TDlgBlock::RedrawFigure() { canvas_->RedrawFigure(); }

void TDlgBlock::RedrawComplete() { canvas_->RedrawComplete(); }

void TDlgBlock::closeEvent(QCloseEvent* event) {
    // The dialog is closed before closed() is emitted.
    if (deformedDialog_ != nullptr) deformedDialog_->close();
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace torven::results::ui
