// The menus and the toolbar of the main window, in the order the user sees them.
#include <QActionGroup>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QToolBar>

#include "contract/engine_contract.h"
#include "frontend/app/ui/TMainForm.h"

namespace torven::ui {

namespace {

// A small square button face with a few letters, for commands without a
// standard icon.
QIcon LetterIcon(const QString& letters) {
    // The 24 by 24 face matches the icon size BuildToolBar sets on the toolbar, so Qt draws it
    // without scaling.
    QPixmap pixmap(24, 24);
    // A transparent fill lets the toolbar background show through around the rounded corners.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 110));
    painter.setBrush(QColor(225, 230, 245));
    // The 1.5-pixel inset keeps the antialiased border inside the pixmap. The face then spans 1.5
    // to 22.5 on each axis.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 3, 3);
    QFont font = painter.font();
    // Three or more letters, such as "Run", "DMV" or "Pan", get 8-pixel text. One or two letters,
    // such as "N" or "EI", get 11-pixel text, so each label fits inside the 21-pixel face.
    font.setPixelSize(letters.size() > 2 ? 8 : 11);
    font.setBold(true);
    painter.setFont(font);
    // The text is centred in the whole pixmap rather than in the rounded face. Because the face is
    // inset evenly on every side, both have the same centre.
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

// The entry of stage k (1 to 5) among the five that follow first.
frame::Command StageCommand(frame::Command first, int k) {
    // This depends on the five stage commands being consecutive enumerators that start at first.
    // For example, StageCommand(Stage1, 3) yields Stage1 + 2, the third stage entry, and k = 1
    // yields first itself.
    return static_cast<frame::Command>(static_cast<int>(first) + k - 1);
}

}  // namespace

// This is the base every other Add helper goes through. The action is parented to the main window,
// so the window owns it, and a null menu leaves the action out of every menu.
QAction* TMainForm::AddAction(QMenu* menu, const QString& name, const QString& text,
                              const std::function<void()>& slot) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    if (menu != nullptr) menu->addAction(action);
    // An empty slot makes no connection. Callers that need the action itself in the handler, like
    // the 3D toggles and the view tools, connect it after this returns.
    if (slot) connect(action, &QAction::triggered, this, [slot] { slot(); });
    // The lookup is keyed by object name. Registering a second action under the same name replaces
    // the map entry, while both actions keep existing.
    actions_[name] = action;
    return action;
}

// The hint serves as the action text, the tooltip and the status tip. toolBar_ must already exist,
// which BuildToolBar ensures by creating it before its first AddButton call.
QAction* TMainForm::AddButton(const QString& name, const QString& hint, const QString& icon,
                              const std::function<void()>& slot) {
    QAction* action = AddAction(nullptr, name, hint, slot);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // Callers that want a standard style icon overwrite this letter face afterwards through the
    // returned pointer.
    action->setIcon(LetterIcon(icon));
    toolBar_->addAction(action);
    return action;
}

// Besides the name-keyed map, the action is stored in commandActions_ at the command's integer
// value, so code that holds a frame::Command can reach the action.
QAction* TMainForm::AddAction(QMenu* menu, frame::Command command, const QString& text,
                              const std::function<void()>& slot) {
    QAction* action = AddAction(menu, QString::fromLatin1(frame::ObjectName(command)), text, slot);
    commandActions_[static_cast<int>(command)] = action;
    return action;
}

// This does the same as the command overload of AddAction, but for toolbar buttons. A button and a
// menu entry for the same job carry different commands, so the two do not overwrite each other's
// slot.
QAction* TMainForm::AddButton(frame::Command command, const QString& hint, const QString& icon,
                              const std::function<void()>& slot) {
    QAction* action = AddButton(QString::fromLatin1(frame::ObjectName(command)), hint, icon, slot);
    commandActions_[static_cast<int>(command)] = action;
    return action;
}

// This gives a submenu's own menu action a command identity, so the submenu can be enabled or
// hidden like a plain entry. The QMenu keeps the name AddMenu gave it, in menus_, while its menu
// action takes the command's name.
void TMainForm::AddMenuCommand(QMenu* menu, frame::Command command) {
    const QString name = QString::fromLatin1(frame::ObjectName(command));
    menu->menuAction()->setObjectName(name);
    actions_[name] = menu->menuAction();
    commandActions_[static_cast<int>(command)] = menu->menuAction();
}

QMenu* TMainForm::AddMenu(QMenu* parent, const QString& name, const QString& title) {
    // A null parent puts the menu on the menu bar. The order of the calls to AddMenu is therefore
    // the order the user sees.
    QMenu* menu = parent != nullptr ? parent->addMenu(title) : menuBar()->addMenu(title);
    menu->setObjectName(name);
    menus_[name] = menu;
    return menu;
}

void TMainForm::BeforeMenu(QMenu* menu) {
    // Edits in child windows are committed first, so that RefreshCommands sets the entries' states
    // from the committed data. The commit result is not checked here, and the menu opens either
    // way.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        CommitChildEdits();
        RefreshCommands();
    });
}

void TMainForm::BuildMenus() {
    // The calls run in menu-bar order, left to right, and the toolbar is built last.
    BuildFileMenu();
    BuildDataMenu();
    BuildOptionsMenu();
    BuildStageMenu();
    BuildComputationMenu();
    BuildGraphicsMenu();
    BuildWindowMenu();
    Build3DMenu();
    BuildHelpMenu();
    BuildToolBar();
}

void TMainForm::BuildFileMenu() {
    QMenu* file = AddMenu(nullptr, "File", "&File");
    AddAction(file, frame::Command::FileNew, "&New", [this] { FileNewClick(); })->setShortcut(QKeySequence("Ctrl+N"));
    AddAction(file, frame::Command::FileOpen, "&Open...", [this] { FileOpenClick(); })
        ->setShortcut(QKeySequence("Ctrl+O"));
    AddAction(file, frame::Command::FileSave, "&Save", [this] { FileSaveClick(); })
        ->setShortcut(QKeySequence("Ctrl+S"));
    AddAction(file, frame::Command::FileSaveAs, "Save &As...", [this] { FileSaveAsClick(); });
    AddAction(file, frame::Command::FileExportReport, "Export Calculation Report...",
              [this] { FileExportReportClick(); });
    file->addSeparator();
    // There are ten recent-file slots, File1 to File10. Each starts hidden and is refreshed by
    // FillRecentMenu each time the File menu opens.
    for (int n = 1; n <= 10; ++n) {
        QAction* entry = AddAction(file, QStringLiteral("File%1").arg(n), QString());
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, n] {
            // n is 1-based, so slot 3 opens recentFiles_.at(2). The size test comes first, so a
            // slot beyond the list neither prompts nor opens anything, and a cancelled save prompt
            // keeps the current project.
            if (n <= recentFiles_.size() && QuerySaveChanges()) OpenFileName(recentFiles_.at(n - 1));
        });
        recentActions_.append(entry);
    }
    recentSeparator_ = file->addSeparator();
    AddAction(file, frame::Command::FileExit, "E&xit", [this] { close(); })->setShortcut(QKeySequence("Ctrl+Q"));
    // The File menu has no BeforeMenu hook; it only refreshes its recent list.
    connect(file, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
}

void TMainForm::BuildDataMenu() {
    QMenu* data = AddMenu(nullptr, "Data", "&Data");
    BeforeMenu(data);
    AddAction(data, frame::Command::DataTitle, "&Title", [this] { DataTitleClick(); });
    AddAction(data, frame::Command::DataWallProp, "Wall &Properties", [this] { DataWallPropClick(); });
    AddAction(data, frame::Command::DataWallConfig, "&Wall Configuration", [this] { DataWallConfigClick(); });
    // The plain entry and the submenu below carry the same title. The submenu's Short-Term entry
    // runs the same handler as this plain entry.
    AddAction(data, frame::Command::DataSoil, "&Soil Layer Data", [this] { DataSoilClick(); });
    QMenu* soil = AddMenu(data, "DataSoilMenu", "&Soil Layer Data");
    AddMenuCommand(soil, frame::Command::DataSoilMenu);
    AddAction(soil, frame::Command::DataSoilShort, "Short-Term", [this] { DataSoilClick(); });
    AddAction(soil, frame::Command::DataSoilLong, "Long-Term", [this] { DataSoilLongClick(); });
    AddAction(data, frame::Command::DataDistLoad, "&Distributed Active Earth Pressure",
              [this] { DataDistLoadClick(); });
    // This submenu has the same pairing as the soil submenu: Short-Term reuses the plain entry's
    // handler.
    QMenu* dist = AddMenu(data, "DataDistMenu", "&Distributed Active Earth Pressure");
    AddMenuCommand(dist, frame::Command::DataDistMenu);
    AddAction(dist, frame::Command::DataDistShort, "Short-Term", [this] { DataDistLoadClick(); });
    AddAction(dist, frame::Command::DataDistLong, "Long-Term", [this] { DataDistLongClick(); });
    AddAction(data, frame::Command::DataSurcharge, "&Additional Surcharge Loads", [this] { DataSurchargeClick(); });
    AddAction(data, frame::Command::DataConcLoads, "&Concentrated Loads on the Wall", [this] { DataConcLoadsClick(); });
    AddAction(data, frame::Command::DataTieback, "Tieback (Ground Anchor) Data", [this] { DataTiebackClick(); });
    AddAction(data, frame::Command::DataRestraints, "&Boundary Condition on Deflection or Slope",
              [this] { DataRestraintsClick(); });
    AddAction(data, frame::Command::DataPYMod, "Modification &Factors for p-y Curves", [this] { DataPYModClick(); });
    AddAction(data, frame::Command::DataPYCurves, "Sets of &External p-y Curves", [this] { DataPYCurvesClick(); });
    AddAction(data, frame::Command::DataSprings, "&Lateral Springs and Rotational Restraints",
              [this] { DataSpringsClick(); });
    AddAction(data, frame::Command::DataMEI, "Sets of Nonlinear Moment vs EI Curves", [this] { DataMEIClick(); });
}

void TMainForm::BuildOptionsMenu() {
    QMenu* options = AddMenu(nullptr, "Options", "&Options");
    BeforeMenu(options);
    QMenu* units = AddMenu(options, "Units", "&Units");
    // An exclusive action group keeps at most one unit system checked at a time.
    auto* unitGroup = new QActionGroup(this);
    const frame::Command unitCommands[] = {frame::Command::OptionsEnglish, frame::Command::OptionsSI,
                                           frame::Command::OptionsOther};
    const QString unitTexts[] = {"&English Units (lbs, in)", "&SI Units (kN, m)", "&Other Units (F, L)"};
    // The system number runs from 1 to 3 and indexes both arrays at system - 1. For example,
    // system 2 selects OptionsSI with the SI text and calls OptionsUnitsClick(2).
    for (int system = 1; system <= 3; ++system) {
        QAction* item = AddAction(units, unitCommands[system - 1], unitTexts[system - 1],
                                  [this, system] { OptionsUnitsClick(system); });
        item->setCheckable(true);
        unitGroup->addAction(item);
    }
    QMenu* pressure = AddMenu(options, "EarthPressure", "Earth-Pressure Options");
    auto* pressureGroup = new QActionGroup(this);
    const frame::Command modeCommands[] = {frame::Command::OptionsEPUser, frame::Command::OptionsEPTriangular,
                                           frame::Command::OptionsEPTrapezoidal};
    const QString modeTexts[] = {"Earth-Pressure Specified by User", "Generate Triangular-Distribution Earth-Pressure",
                                 "Generate Trapezoidal-Distribution Pressure (Anchored Walls)"};
    // The same scheme as the units applies here: mode 2 is the triangular entry and calls
    // OptionsEarthPressureClick(2).
    for (int mode = 1; mode <= 3; ++mode) {
        QAction* item = AddAction(pressure, modeCommands[mode - 1], modeTexts[mode - 1],
                                  [this, mode] { OptionsEarthPressureClick(mode); });
        item->setCheckable(true);
        pressureGroup->addAction(item);
    }
    struct Switch {
        frame::Command command;
        const char* text;
        data::Option option;
    };
    static const Switch switches[] = {
        {frame::Command::OptionsGenPY, "Generate &p-y Curves", data::Option::GenPY},
        {frame::Command::OptionsConcLoads, "Apply &Concentrated Loads", data::Option::ConcLoads},
        {frame::Command::OptionsTiebacks, "Apply Tieback (Ground  Anchor)", data::Option::Tiebacks},
        {frame::Command::OptionsRestraints, "Apply &Restraints on Deflection or Slope", data::Option::Restraints},
        {frame::Command::OptionsUserPY, "Apply User Specified p-y Curves (&External)", data::Option::UserPY},
        {frame::Command::OptionsSprings, "Apply &Lateral Springs and Rotation Restraints", data::Option::Springs},
        {frame::Command::OptionsPYMod, "Apply External p-y &Modification Factors ", data::Option::PYMod},
        {frame::Command::OptionsSurcharge, "Apply Additional Surcharge Loads", data::Option::Surcharge},
        {frame::Command::OptionsMEI, "Apply Nonlinear Moment vs EI Curves", data::Option::MEI},
    };
    for (const Switch& s : switches) {
        // The option is copied into a local so the lambda captures a plain value.
        const data::Option option = s.option;
        // These switches are in no action group, so each one toggles on its own.
        AddAction(options, s.command, s.text, [this, option] { OptionsSwitchClick(option); })->setCheckable(true);
    }
    AddAction(options, frame::Command::OptionsLongTerm, "Conduct Short-Term and Long-Term &Analyses",
              [this] { OptionsLongTermClick(); })
        ->setCheckable(true);
    // The menu opens the staged dialog modally (true); the toolbar button at the St face passes
    // false for a modeless one.
    AddAction(options, frame::Command::OptionsStaged, "Conduct &Staged-Construction Analysis...",
              [this] { OptionsStagedClick(true); })
        ->setCheckable(true);
    AddAction(options, frame::Command::OptionsEditor, "&Option of Text Editor...", [this] { OptionsEditorClick(); });
}

void TMainForm::BuildStageMenu() {
    QMenu* stage = AddMenu(nullptr, "Stage", "&Stage Construction");
    // Registering the whole menu as a command lets it be enabled or disabled as one unit.
    AddMenuCommand(stage, frame::Command::StageMenu);
    BeforeMenu(stage);
    // The stage entries are checkable but, unlike the toolbar stage buttons, belong to no
    // exclusive group.
    for (int k = 1; k <= 5; ++k) {
        AddAction(stage, StageCommand(frame::Command::Stage1, k), QStringLiteral("Stage &%1").arg(k),
                  [this, k] { StageClick(k); })
            ->setCheckable(true);
    }
    stage->addSeparator();
    AddAction(stage, frame::Command::StageCopyPrevious, "Copy &Previous Stage", [this] { StageCopyPreviousClick(); });
    AddAction(stage, frame::Command::StageUpdateCurrent, "Update &Current Stage",
              [this] { StageUpdateCurrentClick(); });
}

void TMainForm::BuildComputationMenu() {
    QMenu* comp = AddMenu(nullptr, "Computation", "&Computation");
    BeforeMenu(comp);
    AddAction(comp, frame::Command::CompRun, "&Run Analysis", [this] { CompRunClick(); });
    AddAction(comp, frame::Command::CompDesignLength, "&Design Wall Length...", [this] { CompDesignLengthClick(); });
    AddAction(comp, frame::Command::CompStudy, "&Study...", [this] { CompStudyClick(); });
    // The three Edit entries differ only in the file extension they hand to OpenProjectFile.
    AddAction(comp, frame::Command::CompEditInput, "Edit I&nput Text",
              [this] { OpenProjectFile(contract::kDataExtension); });
    AddAction(comp, frame::Command::CompEditNotes, "Edit &Processor-Run Notes",
              [this] { OpenProjectFile(contract::kMonitorExtension); });
    AddAction(comp, frame::Command::CompEditOutput, "Edit &Output Text",
              [this] { OpenProjectFile(contract::kReportExtension); });
    AddAction(comp, frame::Command::CompViewGeometry, "&View Wall Geometry", [this] { CompViewGeometryClick(); });
    AddAction(comp, frame::Command::Comp3DView, "3D View", [this] { View3DClick(); });
}

void TMainForm::BuildGraphicsMenu() {
    QMenu* graphics = AddMenu(nullptr, "Graphics", "&Graphics");
    // This menu only refreshes before opening; it does not commit child edits as BeforeMenu does.
    connect(graphics, &QMenu::aboutToShow, this, [this] { RefreshCommands(); });
    struct Entry {
        frame::Command command;
        const char* text;
        frame::Graph graph;
    };
    static const Entry entries[] = {
        {frame::Command::GraphPY, "p-&y Curves", frame::Graph::PY},
        {frame::Command::GraphDef, "&Deflection vs Depth", frame::Graph::Def},
        {frame::Command::GraphMom, "&Moment vs Depth", frame::Graph::Mom},
        {frame::Command::GraphShear, "&Shear vs Depth", frame::Graph::Shear},
        {frame::Command::GraphSoil, "Net &Reaction vs Depth", frame::Graph::Soil},
        {frame::Command::GraphDMS, "&Deflection, Moment and Shear", frame::Graph::DMS},
        {frame::Command::GraphLD, "Earth &Pressure Distribution", frame::Graph::LD},
        {frame::Command::GraphCombine, "Earth Pressure Combined", frame::Graph::Combine},
    };
    // The graph value is captured by copy; GraphClick maps it to its identifier and opens that
    // plot's window.
    for (const Entry& e : entries) {
        const frame::Graph graph = e.graph;
        AddAction(graphics, e.command, e.text, [this, graph] { GraphClick(graph); });
    }
    graphics->addSeparator();
    AddAction(graphics, frame::Command::GraphExport, "Export Plots To Excel", [this] { GraphExportClick(); });
}

void TMainForm::BuildWindowMenu() {
    QMenu* window = AddMenu(nullptr, "Window", "&Window");
    // Both aboutToShow handlers run in connection order. The commit and refresh from BeforeMenu
    // therefore happen before FillWindowMenu.
    BeforeMenu(window);
    AddAction(window, frame::Command::WindowCascade, "&Cascade", [this] { mdi_->cascadeSubWindows(); });
    AddAction(window, frame::Command::WindowArrange, "&Arrange Icons", [this] { ArrangeIcons(); });
    windowSeparator_ = window->addSeparator();
    connect(window, &QMenu::aboutToShow, this, [this] { FillWindowMenu(); });
}

void TMainForm::Build3DMenu() {
    QMenu* view = AddMenu(nullptr, "Show3DView", "Show 3DView");
    AddMenuCommand(view, frame::Command::View3DMenu);
    connect(view, &QMenu::aboutToShow, this, [this] { RefreshCommands(); });
    // The names and texts arrays must stay the same length as each other and as the loop bound of
    // 8.
    const char* const names[] = {"View3DWall", "View3DSoil", "View3DWater", "View3DSurcharge",
                                 "View3DConcLoads", "View3DTiebacks", "View3DBoundary", "View3DSprings"};
    const char* const texts[] = {"Wall", "Soil Layers", "Water Level", "Additional Surcharge",
                                 "Concentrated Loads", "Tie Backs", "Boundary Conditions", "Lateral Springs"};
    for (int i = 0; i < 8; ++i) {
        // These toggles have no frame::Command, so they are reachable only through actions_ by
        // name.
        QAction* item = AddAction(view, names[i], texts[i]);
        item->setCheckable(true);
        // The item is captured so that View3DToggleClick knows which layer toggle fired.
        connect(item, &QAction::triggered, this, [this, item] { View3DToggleClick(item); });
    }
    AddAction(view, frame::Command::View3DDeformed, "Deformed Shape", [this] { View3DDeformedClick(); });
}

void TMainForm::BuildHelpMenu() {
    QMenu* help = AddMenu(nullptr, "Help", "&Help");
    AddAction(help, frame::Command::HelpContents, "&Contents", [this] { OpenHelpDocument(kHelpContents); });
    AddAction(help, frame::Command::HelpUsersManual, "&User's Manual", [this] { OpenHelpDocument(kUsersManual); });
    AddAction(help, frame::Command::HelpTechnicalManual, "&Technical Manual",
              [this] { OpenHelpDocument(kTechnicalManual); });
    AddAction(help, frame::Command::HelpUpdates, "Check for &Updates", [this] { HelpUpdatesClick(); });
}

void TMainForm::BuildToolBar() {
    // toolBar_ is assigned before the first AddButton call, which needs it.
    toolBar_ = addToolBar("Tools");
    toolBar_->setObjectName("MainToolBar");
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setMovable(false);
    // The letter is still passed, but the face is replaced at once by the style's standard icon;
    // the same happens for Open, Save and Run.
    AddButton(frame::Command::ButtonNew, "New Data File", "N", [this] { FileNewClick(); })
        ->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    AddButton(frame::Command::ButtonOpen, "Open Data File", "O", [this] { FileOpenClick(); })
        ->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    AddButton(frame::Command::ButtonSave, "Save Data File", "S", [this] { FileSaveClick(); })
        ->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    toolBar_->addSeparator();
    AddButton(frame::Command::ButtonTitle, "Title", "T", [this] { DataTitleClick(); });
    AddButton(frame::Command::ButtonWallProp, "Wall Properties", "EI", [this] { DataWallPropClick(); });
    AddButton(frame::Command::ButtonWallConfig, "Wall Configuration", "H", [this] { DataWallConfigClick(); });
    AddButton(frame::Command::ButtonSoilLayers, "Soil Layers", "SL", [this] { DataSoilClick(); });
    toolBar_->addSeparator();
    AddButton(frame::Command::ButtonRun, "Run Analysis", "Run", [this] { CompRunClick(); })
        ->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // The toolbar passes false, so the staged dialog opens modeless and stays open beside the main
    // window.
    AddButton(frame::Command::ButtonStaged, "Stage Construction Option", "St", [this] { OptionsStagedClick(false); });
    AddButton(frame::Command::ButtonViewOutput, "View Output File", "Out",
              [this] { OpenProjectFile(contract::kReportExtension); });
    AddButton(frame::Command::ButtonSoilProfile, "View Soil Profile", "SP", [this] { CompViewGeometryClick(); });
    AddButton(frame::Command::Button3DView, "3D View", "3D", [this] { View3DClick(); });
    toolBar_->addSeparator();
    struct Entry {
        frame::Command command;
        const char* hint;
        const char* icon;
        frame::Graph graph;
    };
    // The toolbar offers seven of the eight graphs; the combined earth-pressure graph has only its
    // Graphics menu entry.
    static const Entry graphs[] = {
        {frame::Command::ButtonPY, "View p-y Curves", "py", frame::Graph::PY},
        {frame::Command::ButtonDef, "Deflection Diagram", "y", frame::Graph::Def},
        {frame::Command::ButtonMom, "Moment Diagram", "M", frame::Graph::Mom},
        {frame::Command::ButtonShear, "Shear Diagram", "V", frame::Graph::Shear},
        {frame::Command::ButtonSoil, "Net Reaction Diagram", "p", frame::Graph::Soil},
        {frame::Command::ButtonLD, "Pressure Diagram", "EP", frame::Graph::LD},
        {frame::Command::ButtonDMS, "DMV Diagrams", "DMV", frame::Graph::DMS},
    };
    for (const Entry& e : graphs) {
        const frame::Graph graph = e.graph;
        AddButton(e.command, e.hint, e.icon, [this, graph] { GraphClick(graph); });
    }
    toolBar_->addSeparator();
    // The group makes the five stage buttons exclusive, so only one shows pressed.
    auto* stageGroup = new QActionGroup(this);
    for (int k = 1; k <= 5; ++k) {
        // For example, k = 3 gives ButtonStage1 + 2, the hint "Stage Const. 3" and the face "3".
        QAction* button = AddButton(StageCommand(frame::Command::ButtonStage1, k),
                                    QStringLiteral("Stage Const. %1").arg(k), QString::number(k),
                                    [this, k] { StageClick(k); });
        button->setCheckable(true);
        stageGroup->addAction(button);
    }
    toolBar_->addSeparator();
    struct Tool {
        frame::Command command;
        const char* hint;
        const char* icon;
    };
    static const Tool tools[] = {
        {frame::Command::ButtonPanning, "Panning", "Pan"},
        {frame::Command::ButtonZoomWindow, "Zoom Window", "ZW"},
        {frame::Command::ButtonZooming, "Zooming", "Z"},
        {frame::Command::ButtonRotating, "Rotating", "Rot"},
        {frame::Command::ButtonZoomIn, "Zoom In", "Z+"},
        {frame::Command::ButtonZoomOut, "Zoom Out", "Z-"},
        {frame::Command::ButtonRestartView, "Restart View", "R"},
    };
    for (const Tool& tool : tools) {
        // The tools get no slot here. Each is connected afterwards with the button captured, so
        // View3DToolClick can tell which tool was pressed.
        QAction* button = AddButton(tool.command, tool.hint, tool.icon);
        connect(button, &QAction::triggered, this, [this, button] { View3DToolClick(button); });
    }
    AddButton(frame::Command::ButtonDeformed, "Deformed Shape", "DS", [this] { View3DDeformedClick(); });
}

}  // namespace torven::ui
