/*
 * Keeps the 3-D view's display state (show settings, deform factor, long-term choice) and gives
 * the canvas two callbacks: one builds the scene from the project and that state, the other
 * measures it. The show and deformation setters store their value and call RedrawComplete, so the
 * canvas rebuilds through BuildCurrentScene. Navigation changes call only RedrawFigure. The
 * deformed wall's deflections are the line of the source's deflection graph that
 * DeflectionLineIndex picks for the current stage and long-term choice.
 */
#include "frontend/scene/ui/View3DWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "frontend/project/TProgramData.h"
#include "frontend/scene/SceneDimensions.h"
#include "frontend/results/TGraphPlot.h"
#include "frontend/scene/ui/DeformedShapeDialog.h"
#include "frontend/scene/ui/View3DCanvas.h"

namespace torven::results::ui {

// The callbacks capture this, so each rebuild reads show_, deformFactor_ and source_ as they are
// at that moment, not as they were here.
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
    // Without the deformed shape the deflections stay empty, but the factor is passed on all the
    // same.
    if (show_.deformedShape) deflections.values = ShownDeflections();
    deflections.factor = deformFactor_;
    return BuildScene(source_.project(), show_, deflections);
}

ShownCase TDlgBlock::CurrentCase() const {
    const data::TProgramData& p = source_.project();
    return {p.NumStages(), p.CurrentStage(), p.LongTerm(), longTermChosen_};
}

std::vector<long double> TDlgBlock::ShownDeflections() const {
    // An empty function in the source means there is no graph to take a line from.
    if (!source_.deflectionGraph) return {};
    return DeflectionLine(source_.deflectionGraph(), DeflectionLineIndex(CurrentCase()));
}

bool TDlgBlock::OffersLongTerm() const {
    // All four must hold: a graph, a long-term project, a single stage and at least two lines in
    // the graph.
    return source_.deflectionGraph && source_.project().LongTerm() && source_.project().NumStages() == 1 &&
           source_.deflectionGraph().LineCount() > 1;
}

std::string TDlgBlock::ShownCaseName() const {
    if (!source_.deflectionGraph) return {};
    const TGraphPlot& graph = source_.deflectionGraph();
    const int line = DeflectionLineIndex(CurrentCase());
    // A single-line graph names no case, and an index past the graph's lines gives no name instead
    // of reading beyond them.
    if (graph.LineCount() < 2 || line >= graph.LineCount()) return {};
    return graph.LegendName(line);
}

void TDlgBlock::SetLongTermChosen(bool chosen) {
    longTermChosen_ = chosen;
    RedrawComplete();
}

void TDlgBlock::FollowProject() {
    RedrawComplete();
    // The open dialog is told to show the new state after the scene has been rebuilt.
    if (deformedDialog_ != nullptr) deformedDialog_->Activate();
}

void TDlgBlock::Toggle(bool ShowSettings::*setting) {
    // setting is a member pointer into ShowSettings, so this one body flips any boolean option,
    // e.g. &ShowSettings::wall.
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

// Only the canvas's navigation mode changes; nothing is redrawn.
void TDlgBlock::SetTool(ToolMode tool) { canvas_->Navigation().tool = tool; }

ToolMode TDlgBlock::Tool() const { return canvas_->Navigation().tool; }

void TDlgBlock::Zooming(double factor) {
    // Zooming and restarting move only the camera, so RedrawFigure is enough and the scene is not
    // rebuilt.
    canvas_->Navigation().Zooming(factor);
    RedrawFigure();
}

void TDlgBlock::RestartViewButtonClick() {
    canvas_->Navigation().Restart();
    RedrawFigure();
}

void TDlgBlock::DeformedShapeWindow() {
    // The dialog is made once and reused; QPointer becomes null when the dialog is destroyed, and
    // the next call makes a new one.
    if (deformedDialog_ == nullptr) deformedDialog_ = new TDlgDeformedShape(*this);
    deformedDialog_->show();
    deformedDialog_->raise();
    deformedDialog_->activateWindow();
}

TDlgDeformedShape* TDlgBlock::DeformedShapeDialog() const { return deformedDialog_; }

void TDlgBlock::RedrawFigure() { canvas_->RedrawFigure(); }

void TDlgBlock::RedrawComplete() { canvas_->RedrawComplete(); }

void TDlgBlock::closeEvent(QCloseEvent* event) {
    // The deformed-shape dialog goes first, then closed() lets listeners react before the base
    // class handles the event.
    if (deformedDialog_ != nullptr) deformedDialog_->close();
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace torven::results::ui
