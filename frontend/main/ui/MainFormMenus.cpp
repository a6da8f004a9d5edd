// The menus and the toolbar of the main window, in the order the user sees them.
#include <QActionGroup>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QToolBar>

#include "frontend/main/ui/TMainForm.h"

namespace torven::ui {

namespace {

// A small square button face with a few letters, for commands without a
// standard icon.
QIcon LetterIcon(const QString& letters) {
    // 24 by 24 pixels, the same size the toolbar sets for its icons; the transparent fill keeps
    // the corners outside the rounded face see-through.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 110));
    painter.setBrush(QColor(225, 230, 245));
    // The face is inset by 1.5 pixels so the antialiased outline stays inside the square.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 3, 3);
    QFont font = painter.font();
    // Labels of three or more letters, such as "Run" or "DMV", get an 8-pixel font so they fit;
    // one or two letters, such as "EI", get 11 pixels.
    font.setPixelSize(letters.size() > 2 ? 8 : 11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

}  // namespace

// Every action is parented to the main window, so Qt deletes it with the window. It is registered
// in actions_ under its name; reusing a name replaces the earlier map entry. With a null menu the
// action is only created and registered, which is how toolbar buttons are made. With an empty slot
// nothing is connected, and the caller connects the action itself.
QAction* TMainForm::AddAction(QMenu* menu, const QString& name, const QString& text,
                              const std::function<void()>& slot) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    if (menu != nullptr) menu->addAction(action);
    // The lambda keeps its own copy of the slot, so the caller's std::function need not outlive
    // this call.
    if (slot) connect(action, &QAction::triggered, this, [slot] { slot(); });
    actions_[name] = action;
    return action;
}

// The hint doubles as the action's text, tooltip and status tip. toolBar_ must already exist, so
// buttons can only be added after BuildToolBar has created it.
QAction* TMainForm::AddButton(const QString& name, const QString& hint, const QString& icon,
                              const std::function<void()>& slot) {
    QAction* action = AddAction(nullptr, name, hint, slot);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setIcon(LetterIcon(icon));
    toolBar_->addAction(action);
    return action;
}

// A null parent puts the menu on the menu bar; otherwise it becomes a submenu. Either way it is
// recorded in menus_ by name.
QMenu* TMainForm::AddMenu(QMenu* parent, const QString& name, const QString& title) {
    QMenu* menu = parent != nullptr ? parent->addMenu(title) : menuBar()->addMenu(title);
    menu->setObjectName(name);
    menus_[name] = menu;
    return menu;
}

// Each time the menu opens, edits still pending in child windows are committed before the commands
// are refreshed, so their enabled and checked states reflect the latest data. Swapping the two
// calls would refresh against stale values.
void TMainForm::BeforeMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this] {
        CommitChildEdits();
        RefreshCommands();
    });
}

// Each top-level menu is appended to the menu bar, so this call order is the left-to-right order
// the user sees. The toolbar comes last and relies on AddButton, which needs the toolbar that
// BuildToolBar creates.
void TMainForm::BuildMenus() {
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
    AddAction(file, "FileNew", "&New", [this] { FileNewClick(); })->setShortcut(QKeySequence("Ctrl+N"));
    AddAction(file, "FileOpen", "&Open...", [this] { FileOpenClick(); })->setShortcut(QKeySequence("Ctrl+O"));
    AddAction(file, "FileSave", "&Save", [this] { FileSaveClick(); })->setShortcut(QKeySequence("Ctrl+S"));
    AddAction(file, "FileSaveAs", "Save &As...", [this] { FileSaveAsClick(); });
    file->addSeparator();
    // Ten hidden slots, File1 to File10, are made up front for recent files. They get no slot from
    // AddAction and are connected here with their own 1-based index n. The size test guards
    // against the recent list being shorter than ten: with three recent files, File5 does nothing.
    // Otherwise n is turned into a 0-based index, so File3 opens entry 2, but only after the user
    // agrees about unsaved changes.
    for (int n = 1; n <= 10; ++n) {
        QAction* entry = AddAction(file, QStringLiteral("File%1").arg(n), QString());
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, n] {
            if (n <= recentFiles_.size() && QuerySaveChanges()) OpenFileName(recentFiles_.at(n - 1));
        });
        recentActions_.append(entry);
    }
    recentSeparator_ = file->addSeparator();
    AddAction(file, "FileExit", "E&xit", [this] { close(); })->setShortcut(QKeySequence("Ctrl+Q"));
    // The File menu does not use BeforeMenu; on opening it only refills the recent-file entries.
    connect(file, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
}

void TMainForm::BuildDataMenu() {
    QMenu* data = AddMenu(nullptr, "Data", "&Data");
    BeforeMenu(data);
    AddAction(data, "DataTitle", "&Title", [this] { DataTitleClick(); });
    AddAction(data, "DataWallProp", "Wall &Properties", [this] { DataWallPropClick(); });
    AddAction(data, "DataWallConfig", "&Wall Configuration", [this] { DataWallConfigClick(); });
    AddAction(data, "DataSoil", "&Soil Layer Data", [this] { DataSoilClick(); });
    // A submenu with the same title as the plain "Soil Layer Data" action above it. Its menu
    // action is registered in actions_ under a name so it can be reached the same way as ordinary
    // actions. Its Short-Term entry runs the same handler as the plain action.
    QMenu* soil = AddMenu(data, "DataSoilMenu", "&Soil Layer Data");
    actions_["DataSoilMenu"] = soil->menuAction();
    soil->menuAction()->setObjectName("DataSoilMenu");
    AddAction(soil, "DataSoilShort", "Short-Term", [this] { DataSoilClick(); });
    AddAction(soil, "DataSoilLong", "Long-Term", [this] { DataSoilLongClick(); });
    AddAction(data, "DataDistLoad", "&Distributed Active Earth Pressure", [this] { DataDistLoadClick(); });
    // Built the same way as the soil submenu: the plain action and its Short-Term entry share a
    // handler.
    QMenu* dist = AddMenu(data, "DataDistMenu", "&Distributed Active Earth Pressure");
    actions_["DataDistMenu"] = dist->menuAction();
    dist->menuAction()->setObjectName("DataDistMenu");
    AddAction(dist, "DataDistShort", "Short-Term", [this] { DataDistLoadClick(); });
    AddAction(dist, "DataDistLong", "Long-Term", [this] { DataDistLongClick(); });
    AddAction(data, "DataSurcharge", "&Additional Surcharge Loads", [this] { DataSurchargeClick(); });
    AddAction(data, "DataConcLoads", "&Concentrated Loads on the Wall", [this] { DataConcLoadsClick(); });
    AddAction(data, "DataTieback", "Tieback (Ground Anchor) Data", [this] { DataTiebackClick(); });
    AddAction(data, "DataRestraints", "&Boundary Condition on Deflection or Slope",
              [this] { DataRestraintsClick(); });
    AddAction(data, "DataPYMod", "Modification &Factors for p-y Curves", [this] { DataPYModClick(); });
    AddAction(data, "DataPYCurves", "Sets of &External p-y Curves", [this] { DataPYCurvesClick(); });
    AddAction(data, "DataSprings", "&Lateral Springs and Rotational Restraints", [this] { DataSpringsClick(); });
    AddAction(data, "DataMEI", "Sets of Nonlinear Moment vs EI Curves", [this] { DataMEIClick(); });
}

void TMainForm::BuildOptionsMenu() {
    QMenu* options = AddMenu(nullptr, "Options", "&Options");
    BeforeMenu(options);
    QMenu* units = AddMenu(options, "Units", "&Units");
    auto* unitGroup = new QActionGroup(this);
    // Both arrays are indexed by system minus 1, and systems 1 to 3 are passed to
    // OptionsUnitsClick. The QActionGroup is exclusive by default, so checking one unit system
    // clears the others.
    const QString unitNames[] = {"OptionsEnglish", "OptionsSI", "OptionsOther"};
    const QString unitTexts[] = {"&English Units (lbs, in)", "&SI Units (kN, m)", "&Other Units (F, L)"};
    for (int system = 1; system <= 3; ++system) {
        QAction* item = AddAction(units, unitNames[system - 1], unitTexts[system - 1],
                                  [this, system] { OptionsUnitsClick(system); });
        item->setCheckable(true);
        unitGroup->addAction(item);
    }
    QMenu* pressure = AddMenu(options, "EarthPressure", "Earth-Pressure Options");
    // The pressure submenu has its own hook on opening, separate from the Options menu's.
    connect(pressure, &QMenu::aboutToShow, this, [this] { EarthPressureMenuOpens(); });
    auto* pressureGroup = new QActionGroup(this);
    const QString modeNames[] = {"OptionsEPUser", "OptionsEPTriangular", "OptionsEPTrapezoidal"};
    const QString modeTexts[] = {"Earth-Pressure Specified by User", "Generate Triangular-Distribution Earth-Pressure",
                                 "Generate Trapezoidal-Distribution Pressure (Anchored Walls)"};
    for (int mode = 1; mode <= 3; ++mode) {
        QAction* item = AddAction(pressure, modeNames[mode - 1], modeTexts[mode - 1],
                                  [this, mode] { OptionsEarthPressureClick(mode); });
        item->setCheckable(true);
        pressureGroup->addAction(item);
    }
    struct Switch {
        const char* name;
        const char* text;
        OptionSwitch which;
    };
    // Each row gives an action name, its text and the OptionSwitch its click toggles; all of them
    // are checkable.
    static const Switch switches[] = {
        {"OptionsGenPY", "Generate &p-y Curves", OptionSwitch::GenPY},
        {"OptionsConcLoads", "Apply &Concentrated Loads", OptionSwitch::ConcLoads},
        {"OptionsTiebacks", "Apply Tieback (Ground  Anchor)", OptionSwitch::Tiebacks},
        {"OptionsRestraints", "Apply &Restraints on Deflection or Slope", OptionSwitch::Restraints},
        {"OptionsUserPY", "Apply User Specified p-y Curves (&External)", OptionSwitch::UserPY},
        {"OptionsSprings", "Apply &Lateral Springs and Rotation Restraints", OptionSwitch::Springs},
        {"OptionsPYMod", "Apply External p-y &Modification Factors ", OptionSwitch::PYMod},
        {"OptionsSurcharge", "Apply Additional Surcharge Loads", OptionSwitch::Surcharge},
        {"OptionsMEI", "Apply Nonlinear Moment vs EI Curves", OptionSwitch::MEI},
    };
    for (const Switch& s : switches) {
        const OptionSwitch which = s.which;
        AddAction(options, s.name, s.text, [this, which] { OptionsSwitchClick(which); })->setCheckable(true);
    }
    AddAction(options, "OptionsLongTerm", "Conduct Short-Term and Long-Term &Analyses",
              [this] { OptionsLongTermClick(); })
        ->setCheckable(true);
    // The menu passes true to OptionsStagedClick; the toolbar's staged button passes false.
    AddAction(options, "OptionsStaged", "Conduct &Staged-Construction Analysis...",
              [this] { OptionsStagedClick(true); })
        ->setCheckable(true);
    AddAction(options, "OptionsEditor", "&Option of Text Editor...", [this] { OptionsEditorClick(); });
    // Options now has two aboutToShow connections, the one from BeforeMenu and this one. Qt calls
    // them in connection order, so edits are committed and commands refreshed before
    // OptionsMenuOpens runs.
    connect(options, &QMenu::aboutToShow, this, [this] { OptionsMenuOpens(); });
}

void TMainForm::BuildStageMenu() {
    QMenu* stage = AddMenu(nullptr, "Stage", "&Stage Construction");
    // The stage menu's own action is registered as "StageMenu" so it can be reached like any named
    // action.
    actions_["StageMenu"] = stage->menuAction();
    stage->menuAction()->setObjectName("StageMenu");
    BeforeMenu(stage);
    // Stage1 to Stage5 are checkable but not grouped, unlike the toolbar stage buttons, which
    // share an exclusive group.
    for (int k = 1; k <= 5; ++k) {
        AddAction(stage, QStringLiteral("Stage%1").arg(k), QStringLiteral("Stage &%1").arg(k),
                  [this, k] { StageClick(k); })
            ->setCheckable(true);
    }
    stage->addSeparator();
    AddAction(stage, "StageCopyPrevious", "Copy &Previous Stage", [this] { StageCopyPreviousClick(); });
    AddAction(stage, "StageUpdateCurrent", "Update &Current Stage", [this] { StageUpdateCurrentClick(); });
}

void TMainForm::BuildComputationMenu() {
    QMenu* comp = AddMenu(nullptr, "Computation", "&Computation");
    BeforeMenu(comp);
    AddAction(comp, "CompRun", "&Run Analysis", [this] { CompRunClick(); });
    // Each editor entry opens the project's companion file with the given suffix.
    AddAction(comp, "CompEditInput", "Edit I&nput Text", [this] { OpenProjectFile(".tv5d"); });
    AddAction(comp, "CompEditNotes", "Edit &Processor-Run Notes", [this] { OpenProjectFile(".tv5r"); });
    AddAction(comp, "CompEditOutput", "Edit &Output Text", [this] { OpenProjectFile(".tv5o"); });
    AddAction(comp, "CompViewGeometry", "&View Wall Geometry", [this] { CompViewGeometryClick(); });
    AddAction(comp, "Comp3DView", "3D View", [this] { View3DClick(); });
}

void TMainForm::BuildGraphicsMenu() {
    QMenu* graphics = AddMenu(nullptr, "Graphics", "&Graphics");
    // The Graphics menu only refreshes on opening; unlike BeforeMenu menus, it does not commit
    // child edits.
    connect(graphics, &QMenu::aboutToShow, this, [this] { RefreshCommands(); });
    struct Entry {
        const char* name;
        const char* text;
        frame::Graph graph;
    };
    static const Entry entries[] = {
        {"GraphPY", "p-&y Curves", frame::Graph::PY},
        {"GraphDef", "&Deflection vs Depth", frame::Graph::Def},
        {"GraphMom", "&Moment vs Depth", frame::Graph::Mom},
        {"GraphShear", "&Shear vs Depth", frame::Graph::Shear},
        {"GraphSoil", "Net &Reaction vs Depth", frame::Graph::Soil},
        {"GraphDMS", "&Deflection, Moment and Shear", frame::Graph::DMS},
        {"GraphLD", "Earth &Pressure Distribution", frame::Graph::LD},
        {"GraphCombine", "Earth Pressure Combined", frame::Graph::Combine},
    };
    for (const Entry& e : entries) {
        const frame::Graph graph = e.graph;
        AddAction(graphics, e.name, e.text, [this, graph] { GraphClick(graph); });
    }
    graphics->addSeparator();
    AddAction(graphics, "GraphExport", "Export Plots To Excel", [this] { GraphExportClick(); });
}

void TMainForm::BuildWindowMenu() {
    QMenu* window = AddMenu(nullptr, "Window", "&Window");
    BeforeMenu(window);
    AddAction(window, "WindowCascade", "&Cascade", [this] { mdi_->cascadeSubWindows(); });
    AddAction(window, "WindowArrange", "&Arrange Icons", [this] { ArrangeIcons(); });
    windowSeparator_ = window->addSeparator();
    connect(window, &QMenu::aboutToShow, this, [this] { FillWindowMenu(); });
}

void TMainForm::Build3DMenu() {
    QMenu* view = AddMenu(nullptr, "Show3DView", "Show 3DView");
    actions_["View3DMenu"] = view->menuAction();
    view->menuAction()->setObjectName("View3DMenu");
    connect(view, &QMenu::aboutToShow, this, [this] { RefreshCommands(); });
    const char* const names[] = {"View3DWall", "View3DSoil", "View3DWater", "View3DSurcharge",
                                 "View3DConcLoads", "View3DTiebacks", "View3DBoundary", "View3DSprings"};
    const char* const texts[] = {"Wall", "Soil Layers", "Water Level", "Additional Surcharge",
                                 "Concentrated Loads", "Tie Backs", "Boundary Conditions", "Lateral Springs"};
    // The loop count must match both arrays, which pair up by index. Each toggle passes its own
    // action, so one handler serves all eight layers.
    for (int i = 0; i < 8; ++i) {
        QAction* item = AddAction(view, names[i], texts[i]);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { View3DToggleClick(item); });
    }
    AddAction(view, "View3DDeformed", "Deformed Shape", [this] { View3DDeformedClick(); });
}

void TMainForm::BuildHelpMenu() {
    QMenu* help = AddMenu(nullptr, "Help", "&Help");
    AddAction(help, "HelpContents", "&Contents", [this] { OpenHelpDocument(kHelpContents); });
    AddAction(help, "HelpUsersManual", "&User's Manual", [this] { OpenHelpDocument(kUsersManual); });
    AddAction(help, "HelpTechnicalManual", "&Technical Manual", [this] { OpenHelpDocument(kTechnicalManual); });
    AddAction(help, "HelpUpdates", "Check for &Updates", [this] { HelpUpdatesClick(); });
}

void TMainForm::BuildToolBar() {
    // Creates toolBar_; every AddButton call below depends on it existing.
    toolBar_ = addToolBar("Tools");
    toolBar_->setObjectName("MainToolBar");
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setMovable(false);
    // The letter icon AddButton draws is replaced here by the style's standard icon. Buttons not
    // treated this way keep their letter face.
    AddButton("tbNew", "New Data File", "N", [this] { FileNewClick(); })
        ->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    AddButton("tbOpen", "Open Data File", "O", [this] { FileOpenClick(); })
        ->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    AddButton("tbSave", "Save Data File", "S", [this] { FileSaveClick(); })
        ->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    toolBar_->addSeparator();
    AddButton("tbTitle", "Title", "T", [this] { DataTitleClick(); });
    AddButton("tbWallProp", "Wall Properties", "EI", [this] { DataWallPropClick(); });
    AddButton("tbWallConfig", "Wall Configuration", "H", [this] { DataWallConfigClick(); });
    AddButton("tbSoilLayers", "Soil Layers", "SL", [this] { DataSoilClick(); });
    toolBar_->addSeparator();
    AddButton("tbRun", "Run Analysis", "Run", [this] { CompRunClick(); })
        ->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    AddButton("tbStaged", "Stage Construction Option", "St", [this] { OptionsStagedClick(false); });
    AddButton("tbViewOutput", "View Output File", "Out", [this] { OpenProjectFile(".tv5o"); });
    AddButton("tbSoilProfile", "View Soil Profile", "SP", [this] { CompViewGeometryClick(); });
    AddButton("tb3DView", "3D View", "3D", [this] { View3DClick(); });
    toolBar_->addSeparator();
    struct Entry {
        const char* name;
        const char* hint;
        const char* icon;
        frame::Graph graph;
    };
    // The same graphs as the Graphics menu, except Earth Pressure Combined, which has no button.
    static const Entry graphs[] = {
        {"tbPY", "View p-y Curves", "py", frame::Graph::PY},
        {"tbDef", "Deflection Diagram", "y", frame::Graph::Def},
        {"tbMom", "Moment Diagram", "M", frame::Graph::Mom},
        {"tbShear", "Shear Diagram", "V", frame::Graph::Shear},
        {"tbSoil", "Net Reaction Diagram", "p", frame::Graph::Soil},
        {"tbLD", "Pressure Diagram", "EP", frame::Graph::LD},
        {"tbDMS", "DMV Diagrams", "DMV", frame::Graph::DMS},
    };
    for (const Entry& e : graphs) {
        const frame::Graph graph = e.graph;
        AddButton(e.name, e.hint, e.icon, [this, graph] { GraphClick(graph); });
    }
    toolBar_->addSeparator();
    // Exclusive group: checking one stage button clears the other four.
    auto* stageGroup = new QActionGroup(this);
    for (int k = 1; k <= 5; ++k) {
        QAction* button = AddButton(QStringLiteral("tbStage%1").arg(k), QStringLiteral("Stage Const. %1").arg(k),
                                    QString::number(k), [this, k] { StageClick(k); });
        button->setCheckable(true);
        stageGroup->addAction(button);
    }
    toolBar_->addSeparator();
    // Each row gives the name, the hint and the icon letters. These buttons get no slot from
    // AddButton; each is connected below with itself as the argument, so one handler can tell the
    // tools apart.
    const char* const tools[][3] = {
        {"tbPanning", "Panning", "Pan"},   {"tbZoomWindow", "Zoom Window", "ZW"}, {"tbZooming", "Zooming", "Z"},
        {"tbRotating", "Rotating", "Rot"}, {"tbZoomIn", "Zoom In", "Z+"},         {"tbZoomOut", "Zoom Out", "Z-"},
        {"tbRestartView", "Restart View", "R"},
    };
    for (const auto& tool : tools) {
        QAction* button = AddButton(tool[0], tool[1], tool[2]);
        connect(button, &QAction::triggered, this, [this, button] { View3DToolClick(button); });
    }
    AddButton("tbDeformed", "Deformed Shape", "DS", [this] { View3DDeformedClick(); });
}

}  // namespace torven::ui
