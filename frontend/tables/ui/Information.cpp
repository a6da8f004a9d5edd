#include "frontend/tables/ui/Information.h"

#include <QMessageBox>
#include <QWidget>

namespace torven::ui {

namespace {

InformationPresenter& Presenter() {
    static InformationPresenter presenter;
    return presenter;
}

int& GuardDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

void SetInformationPresenter(InformationPresenter presenter) { Presenter() = std::move(presenter); }

void ShowInformation(QWidget* parent, const QString& text) {
    if (Presenter()) {
        Presenter()(parent, text);
        return;
    }
    QMessageBox::information(parent, QStringLiteral("Information"), text, QMessageBox::Ok);
}

bool EntryMessageShowing() { return GuardDepth() > 0; }

EntryMessageGuard::EntryMessageGuard() { ++GuardDepth(); }
EntryMessageGuard::~EntryMessageGuard() { --GuardDepth(); }

void RejectEntry(QWidget* field, const QString& message) {
    EntryMessageGuard guard;
    ShowInformation(field, message);
    if (field != nullptr && field->isVisible()) {
        field->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace torven::ui
