// Computation > Design Wall Length: the length design window. Apply Length
// marks the project modified and the open views follow.
#include "frontend/app/ui/TMainForm.h"
#include "frontend/design/ui/DesignWindow.h"

namespace torven::ui {

namespace {

const QString kDesignKey = QStringLiteral("DesignLength");

}  // namespace

void TMainForm::CompDesignLengthClick() {
    ShowProjectRunWindow(kDesignKey, &designRunning_, [this](ProjectWindowContext context) {
        auto* window = new DesignWindow(std::move(context));
        connect(window, &DesignWindow::projectEdited, this, [this] {
            SetModified(true);
            SetCaption();
            emit projectChanged();
        });
        return window;
    });
}

}  // namespace torven::ui
