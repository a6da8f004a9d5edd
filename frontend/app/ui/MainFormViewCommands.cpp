// The side view and the 3-D view with its menu and tool buttons. Opening the
// 3-D view calls Show3DControls(true); its closing calls Close3DView().
#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <map>

#include "frontend/app/ui/TMainForm.h"
#include "frontend/scene/SideViewGeometry.h"
#include "frontend/scene/ui/SideViewWindow.h"
#include "frontend/scene/ui/View3DWindow.h"

namespace torven::ui {

namespace {
const QString kSideView = QStringLiteral("SideView");
const QString kView3D = QStringLiteral("View3D");

using results::ShowSettings;

// The "Show 3DView" entries and the settings they flip.
const std::map<QString, bool ShowSettings::*>& ShowEntries() {
    static const std::map<QString, bool ShowSettings::*> entries{
        {"View3DWall", &ShowSettings::wall},
        {"View3DSoil", &ShowSettings::soilLayers},
        {"View3DWater", &ShowSettings::waterLevel},
        {"View3DSurcharge", &ShowSettings::surcharge},
        {"View3DConcLoads", &ShowSettings::concentratedLoads},
        {"View3DTiebacks", &ShowSettings::tiebacks},
        {"View3DBoundary", &ShowSettings::boundaryConditions},
        {"View3DSprings", &ShowSettings::lateralSprings},
    };
    return entries;
}

// The mode buttons and their tools.
const std::map<frame::Command, results::ToolMode>& ToolButtons() {
    static const std::map<frame::Command, results::ToolMode> tools{
        {frame::Command::ButtonPanning, results::ToolMode::Pan},
        {frame::Command::ButtonZoomWindow, results::ToolMode::ZoomWindow},
        {frame::Command::ButtonZooming, results::ToolMode::Zooming},
        {frame::Command::ButtonRotating, results::ToolMode::Rotating},
    };
    return tools;
}

constexpr double kZoomIn = 1.4142;
constexpr double kZoomOut = 0.7071135624381276;

results::ui::TDlgBlock* OpenView3D(const TMainForm& form) {
    QMdiSubWindow* window = form.FindChild(kView3D);
    return window == nullptr ? nullptr : qobject_cast<results::ui::TDlgBlock*>(window->widget());
}
}  // namespace

void TMainForm::CompViewGeometryClick() {
    ShowChild(kSideView, [this] {
        auto* view = new results::ui::TDlgSideView(
            [this] { return results::BuildSideView(Project(), ResultGraphs().MaxEarthPressureRows); });
        // Drawn from the project at each paint: a repaint is all an edit needs.
        connect(this, &TMainForm::projectChanged, view->Canvas(), qOverload<>(&QWidget::update));
        return view;
    });
}

void TMainForm::View3DClick() {
    const bool opening = OpenView3D(*this) == nullptr;
    ShowChild(kView3D, [this] {
        auto* view = new results::ui::TDlgBlock(
            {[this]() -> const data::TProgramData& { return Project(); },
             [this]() -> const results::TGraphPlot& { return ResultGraphs().pltDef; }});
        connect(view, &results::ui::TDlgBlock::closed, this, [this] { Close3DView(); });
        // The model and the deformed wall follow the stage on screen, the last
        // run and every edit of the data or the options; the camera stays.
        connect(this, &TMainForm::stageChanged, view, &results::ui::TDlgBlock::FollowProject);
        connect(this, &TMainForm::resultsChanged, view, &results::ui::TDlgBlock::FollowProject);
        connect(this, &TMainForm::projectChanged, view, &results::ui::TDlgBlock::FollowProject);
        // The entries' checks mirror the view's settings when the menu opens.
        connect(MenuNamed("Show3DView"), &QMenu::aboutToShow, view, [this, view] {
            for (const auto& [name, setting] : ShowEntries()) Action(name)->setChecked(view->Settings().*setting);
        });
        return view;
    });
    if (!opening) return;
    // The four mode buttons stay down while their tool is in use.
    for (const auto& [command, tool] : ToolButtons()) {
        QAction* button = Action(command);
        button->setCheckable(true);
        button->setChecked(false);
    }
    Show3DControls(true);
}

void TMainForm::View3DToggleClick(QAction* action) {
    results::ui::TDlgBlock* view = OpenView3D(*this);
    const auto entry = ShowEntries().find(action->objectName());
    if (view == nullptr || entry == ShowEntries().end()) return;
    view->Toggle(entry->second);
    action->setChecked(view->Settings().*(entry->second));
}

void TMainForm::View3DDeformedClick() {
    if (results::ui::TDlgBlock* view = OpenView3D(*this)) view->DeformedShapeWindow();
}

void TMainForm::View3DToolClick(QAction* action) {
    results::ui::TDlgBlock* view = OpenView3D(*this);
    if (view == nullptr) return;
    for (const auto& [command, tool] : ToolButtons()) {
        if (Action(command) != action) continue;
        // One mode at a time.
        for (const auto& [other, mode] : ToolButtons()) {
            if (other != command) Action(other)->setChecked(false);
        }
        view->SetTool(action->isChecked() ? tool : results::ToolMode::None);
        return;
    }
    if (action == Action(frame::Command::ButtonZoomIn)) {
        view->Zooming(kZoomIn);
    } else if (action == Action(frame::Command::ButtonZoomOut)) {
        view->Zooming(kZoomOut);
    } else if (action == Action(frame::Command::ButtonRestartView)) {
        view->RestartViewButtonClick();
    }
}

}  // namespace torven::ui
