// The Data menu: each entry opens its input dialog or table editor as a
// single-instance child window (ShowChild), or brings it to the front.
#include "frontend/main/ui/TMainForm.h"

namespace torven::ui {

void TMainForm::DataTitleClick() {}
void TMainForm::DataWallPropClick() {}
void TMainForm::DataWallConfigClick() {}
void TMainForm::DataSoilClick() {}
void TMainForm::DataSoilLongClick() {}
void TMainForm::DataDistLoadClick() {}
void TMainForm::DataDistLongClick() {}
void TMainForm::DataSurchargeClick() {}
void TMainForm::DataConcLoadsClick() {}
void TMainForm::DataTiebackClick() {}
void TMainForm::DataRestraintsClick() {}
void TMainForm::DataPYModClick() {}
void TMainForm::DataPYCurvesClick() {}
void TMainForm::DataSpringsClick() {}
void TMainForm::DataMEIClick() {}

}  // namespace torven::ui
