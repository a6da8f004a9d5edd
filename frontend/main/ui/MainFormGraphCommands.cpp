// The Graphics menu and the result buttons: each opens its graph window.
#include "frontend/main/ui/TMainForm.h"

namespace torven::ui {

void TMainForm::GraphClick(frame::Graph) {}

void TMainForm::GraphExportClick() {}

}  // namespace torven::ui
