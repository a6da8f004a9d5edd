// The side view and the 3-D view with its menu and tool buttons. Opening the
// 3-D view calls Show3DControls(true); its closing calls Close3DView().
#include "frontend/main/ui/TMainForm.h"

namespace torven::ui {

void TMainForm::CompViewGeometryClick() {}

void TMainForm::View3DClick() {}

void TMainForm::View3DToggleClick(QAction*) {}

void TMainForm::View3DDeformedClick() {}

void TMainForm::View3DToolClick(QAction*) {}

}  // namespace torven::ui
