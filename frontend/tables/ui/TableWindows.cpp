/*
 * Finds or makes the single edit window of a grid table and shows it. The table's editor is looked
 * up as a form, a chart table gets the chart form, and every new form is initialized after
 * construction. Edit places the form in the host's workspace, inside a given control or on its
 * own. EditModal shows it application-modal and waits in a local event loop.
 */
#include "frontend/tables/ui/TableWindows.h"

#include <QEventLoop>
#include <QPointer>

#include "frontend/tables/TGridTable.h"
#include "frontend/tables/TGridTableChart.h"
#include "frontend/tables/ui/TTableChartForm.h"
#include "frontend/tables/ui/TTableForm.h"

namespace torven::ui {

namespace {

TTableForm* Create(tables::TGridTable& table, TableWindowHost* host, bool modal, QWidget* parent) {
    TTableForm* form = nullptr;
    if (auto* chart = dynamic_cast<tables::TGridTableChart*>(&table)) {
        form = new TTableChartForm(*chart, host, modal, parent);
    } else {
        form = new TTableForm(table, host, modal, parent);
    }
    // Initialize runs only once the whole object is built, so the derived form's overrides take
    // part.
    form->Initialize();
    return form;
}

}  // namespace

TTableForm* OpenWindow(const tables::TGridTable& table) { return dynamic_cast<TTableForm*>(table.Editor()); }

TTableForm* Edit(tables::TGridTable& table, TableWindowHost* host, QWidget* formParent) {
    if (table.VisibleColumnCount() == 0) return nullptr;
    TTableForm* form = OpenWindow(table);
    if (form == nullptr) {
        form = Create(table, host, false, formParent);
        if (formParent != nullptr) {
            form->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
            form->move(0, 0);
        }
    }
    if (formParent == nullptr && host != nullptr) {
        host->ShowChild(form);
    } else {
        form->show();
        form->raise();
        form->activateWindow();
    }
    return form;
}

void EditModal(tables::TGridTable& table, QWidget* parent) {
    if (table.VisibleColumnCount() == 0) return;
    QPointer<TTableForm> form = OpenWindow(table);
    if (form == nullptr) {
        form = Create(table, nullptr, true, parent);
        form->setWindowFlags(Qt::Dialog);
        form->setWindowModality(Qt::ApplicationModal);
    }
    form->show();
    form->raise();
    form->activateWindow();
    QEventLoop loop;
    // The loop ends when the form is destroyed; it is not entered when the form is already gone or
    // hidden after being shown.
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (form != nullptr && form->isVisible()) loop.exec();
}

}  // namespace torven::ui
