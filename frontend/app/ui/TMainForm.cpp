#include "frontend/app/ui/TMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <exception>
#include <optional>

#include "contract/engine_contract.h"
#include "contract/version.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/TProgramData.h"
#include "frontend/app/ChildPlacement.h"
#include "frontend/app/ui/MainFormText.h"
#include "frontend/app/ui/RunInProgress.h"
#include "frontend/tables/HelpTexts.h"
#include "frontend/tables/MainTables.h"
#include "frontend/widgets/EditCommitter.h"
#include "frontend/tables/ui/TableWindows.h"

namespace torven::ui {

namespace fs = std::filesystem;

TMainForm::TMainForm(MainFormSetup setup, QWidget* parent)
    : QMainWindow(parent),
      setup_(std::move(setup)),
      prompts_(setup_.prompts ? std::move(setup_.prompts) : std::make_unique<Prompts>()),
      tables_(tables::LoadMainTables(setup_.programDirectory)) {
    setObjectName("MainForm");
    setAcceptDrops(true);
    tables::GiveHelpTexts(tables_);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    statusText_ = new QLabel(this);
    statusText_->setObjectName("StageStatus");
    statusText_->setMinimumHeight(StopButtonHeight());
    statusBar()->addWidget(statusText_, 1);
    BuildMenus();
    LoadSettings();
    NewProject();
    resize(1200, 760);
}

TMainForm::~TMainForm() {
    // Child windows may still look at the project while they go, and their
    // going is told to this window's members: delete them now, not later
    // from the base class, when the members are gone.
    mdi_->closeAllSubWindows();
    for (QPointer<QMdiSubWindow> window : mdi_->findChildren<QMdiSubWindow*>()) delete window.data();
}

data::ProjectCallbacks TMainForm::Callbacks() {
    data::ProjectCallbacks callbacks;
    callbacks.closeChildWindows = [this] { CloseChildWindows(); };
    callbacks.refreshUnitFields = [this] { emit unitsChanged(); };
    callbacks.inform = [this](const std::string& message) { prompts_->Inform(this, FromText(message)); };
    callbacks.ask = [this](const std::string& question) { return prompts_->AskYesNo(this, FromText(question)); };
    callbacks.showStatus = [this](const std::string& text) { statusText_->setText(FromText(text)); };
    callbacks.updateStageControls = [this] {
        RefreshCommands();
        emit stageChanged();
    };
    callbacks.changed = [this] { emit projectChanged(); };
    return callbacks;
}

void TMainForm::Guarded(const std::function<void()>& command) {
    CommitChildEdits();
    try {
        command();
    } catch (const std::exception& error) {
        prompts_->Inform(this, FromText(error.what()));
    } catch (...) {
        prompts_->Inform(this, QStringLiteral("An unexpected error occurred."));
    }
    RefreshCommands();
    emit projectChanged();
}

// --- Child windows -----------------------------------------------------------

QMdiSubWindow* TMainForm::ShowChild(const QString& key, const std::function<QWidget*()>& create) {
    if (QMdiSubWindow* open = FindChild(key)) {
        open->showNormal();
        mdi_->setActiveSubWindow(open);
        open->raise();
        return open;
    }
    QWidget* widget = create();
    if (widget == nullptr) return nullptr;
    // A form sizes itself by its layout, a graph by its own resize; a bare
    // drawing asks for nothing.
    const std::optional<QSize> ownSize =
        widget->testAttribute(Qt::WA_Resized) ? std::optional<QSize>(widget->size()) : std::nullopt;
    const bool asksForSize = widget->layout() != nullptr || ownSize.has_value();
    QMdiSubWindow* window = mdi_->addSubWindow(widget);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(key);
    children_[key] = window;
    connect(window, &QObject::destroyed, this, [this, key] { children_.erase(key); });
    // The workspace would fit the frame to the content's hint; a window that
    // chose its own size (a graph) keeps it, frame around it. Sized before it
    // is shown, so that the workspace places it by its real size.
    if (ownSize) window->resize(ownSize->grownBy(window->contentsMargins()));
    window->show();
    KeepInsideWorkspace(*window, asksForSize);
    mdi_->setActiveSubWindow(window);
    return window;
}

void TMainForm::KeepInsideWorkspace(QMdiSubWindow& window, bool asksForSize) {
    // Before the main window is shown the workspace has no size of its own;
    // a window opened maximized (after a maximized one) fills it already.
    if (!mdi_->isVisible() || window.isMaximized()) return;
    const QSize room = mdi_->viewport()->size();
    const QRect now = window.geometry();
    const frame::WindowBox box = frame::PlaceInside({now.x(), now.y(), now.width(), now.height()}, asksForSize,
                                                    room.width(), room.height());
    window.setGeometry(box.x, box.y, box.width, box.height);
}

QMdiSubWindow* TMainForm::FindChild(const QString& key) const {
    const auto found = children_.find(key);
    return found == children_.end() ? nullptr : found->second.data();
}

void TMainForm::CloseChild(const QString& key) {
    QMdiSubWindow* window = FindChild(key);
    // Deleted later: forget it now, so that it is never raised again.
    if (window != nullptr && window->close()) children_.erase(key);
}

void TMainForm::CloseChildWindows() {
    for (QMdiSubWindow* window : mdi_->subWindowList()) window->close();
    for (auto it = children_.begin(); it != children_.end();) {
        it = it->second && it->second->isVisible() ? std::next(it) : children_.erase(it);
    }
}

QAction* TMainForm::Action(const QString& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

QMenu* TMainForm::MenuNamed(const QString& name) const {
    const auto found = menus_.find(name);
    return found == menus_.end() ? nullptr : found->second;
}

// --- State -------------------------------------------------------------------

bool TMainForm::IsModified() const { return project_->IsModified(); }

void TMainForm::SetModified(bool modified) { project_->SetModified(modified); }

bool TMainForm::ResultsAvailable() const {
    if (!plotLoaded_) return false;
    std::error_code error;
    return fs::exists(fs::path(project_->FileName()).replace_extension(contract::kPlotExtension), error);
}

bool TMainForm::GraphHasData(frame::Graph graph) const {
    const results::TGraphPlot* plot = graphs_.Find(frame::GraphIds()[static_cast<int>(graph)]);
    return plot != nullptr && plot->HasData();
}

frame::CommandInputs TMainForm::Inputs() const {
    const data::TProgramData& p = *project_;
    frame::CommandInputs in;
    in.genPY = p.GenPY();
    in.genPressure = p.GenPressure();
    in.useSurcharge = p.UseSurcharge();
    in.useConcLoads = p.UseConcLoads();
    in.useTiebacks = p.UseTiebacks();
    in.useRestraints = p.UseRestraints();
    in.usePYMod = p.UsePYMod();
    in.useUserPY = p.UseUserPY();
    in.useSprings = p.UseSprings();
    in.useMEI = p.UseMEI();
    in.longTerm = p.LongTerm();
    in.earthPressureMode = p.EarthPressureMode();
    in.units = p.Units();
    in.numStages = p.NumStages();
    in.currentStage = p.CurrentStage();
    const bool named = hasFileName_;
    std::error_code error;
    const auto exists = [&](const char* extension) {
        return named && fs::exists(fs::path(p.FileName()).replace_extension(extension), error);
    };
    in.dataFileExists = named && fs::exists(p.FileName(), error);
    in.notesExist = exists(contract::kMonitorExtension);
    in.reportExists = exists(contract::kReportExtension);
    in.resultsAvailable = ResultsAvailable();
    for (int g = 0; g < frame::kGraphCount; ++g) in.graphHasData[g] = GraphHasData(static_cast<frame::Graph>(g));
    in.view3DOpen = menus_.at("Show3DView")->menuAction()->property("shown").toBool();
    in.updateAddress = !UpdateAddress().isEmpty();
    in.designRunning = designRunning_;
    in.studyRunning = studyRunning_;
    return in;
}

void TMainForm::RefreshCommands() {
    if (!project_) return;
    const auto states = frame::CommandStates(Inputs());
    for (int c = 0; c < frame::kCommandCount; ++c) {
        const frame::CommandState& state = states[c];
        QAction* action = commandActions_[c];
        action->setEnabled(state.enabled);
        action->setVisible(state.visible);
        if (state.checked && action->isCheckable()) action->setChecked(*state.checked);
    }
}

void TMainForm::Show3DControls(bool shown) {
    menus_.at("Show3DView")->menuAction()->setProperty("shown", shown);
    RefreshCommands();
}

void TMainForm::ApplyLongTermLayout() { RefreshCommands(); }

void TMainForm::SetCaption() {
    setWindowTitle(QStringLiteral("TORVEN %1 - ").arg(QLatin1String(contract::kVersion)) +
                   ShortFileName(FromPath(project_->FileName())));
}

void TMainForm::ReplaceProject(std::unique_ptr<data::TProgramData> project) {
    project_ = std::move(project);
    data::ShowStage(*project_);
    SetCaption();
    ApplyLongTermLayout();
    emit projectReplaced();
    RefreshCommands();
}

void TMainForm::NewProject() {
    plotLoaded_ = false;
    graphs_.Clear();
    auto project = data::TProgramData::CreateNew(tables_, Callbacks());
    // Stage files of an unsaved project go to the working directory, never
    // to wherever the process happens to be.
    project->SetFileName(fs::path(ToPath(workingDirectory_)) / data::kNewProjectFileName);
    ReplaceProject(std::move(project));
}

bool TMainForm::CommitChildEdits() {
    // Every child, not only the active one: a command may come from the
    // toolbar or the accessibility interface while no child is active, and
    // the edits typed in a stage must reach that stage.
    bool committed = true;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        auto* holder = dynamic_cast<EditCommitter*>(window->widget());
        if (holder != nullptr && !holder->CommitEdits()) committed = false;
    }
    return committed;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    CommitChildEdits();
    if (!QuerySaveChanges()) {
        event->ignore();
        return;
    }
    UpdateRegistry();
    mdi_->closeAllSubWindows();
    event->accept();
}

// --- Window menu -------------------------------------------------------------

void TMainForm::FillWindowMenu() {
    QMenu* menu = menus_.at("Window");
    for (QAction* action : windowActions_) {
        menu->removeAction(action);
        action->deleteLater();
    }
    windowActions_.clear();
    const auto windows = mdi_->subWindowList();
    windowSeparator_->setVisible(!windows.isEmpty());
    for (int i = 0; i < windows.size() && i < 50; ++i) {
        // The entry keeps its window: two windows may share a caption.
        QPointer<QMdiSubWindow> window = windows.at(i);
        auto* entry = new QAction(window->windowTitle(), menu);
        entry->setCheckable(true);
        entry->setChecked(window == mdi_->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, window] {
            if (!window) return;
            window->showNormal();
            mdi_->setActiveSubWindow(window);
        });
        menu->addAction(entry);
        windowActions_.append(entry);
    }
}

void TMainForm::ArrangeIcons() {
    // Minimised windows in a row along the bottom of the area.
    int x = 0;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        window->move(x, mdi_->viewport()->height() - size.height());
        x += size.width();
    }
}

}  // namespace torven::ui
