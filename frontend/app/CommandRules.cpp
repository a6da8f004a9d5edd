/*
 * Decides for each command whether it is enabled, visible and checked, from a snapshot of the
 * project's state in CommandInputs. One table pairs each command with its object name and a rule.
 * CommandStates runs every rule, then disables the commands that change the project while a design
 * or study run is going. GraphIds and GraphMenuCommand list the graphs in one order, and
 * graphHasData is looked up by the Graph value.
 */
#include "frontend/app/CommandRules.h"

namespace torven::frame {

// Same graph order as GraphMenuCommand below; the static array is built on the first call and
// returned by reference.
const std::array<const char*, kGraphCount>& GraphIds() {
    static const std::array<const char*, kGraphCount> ids = {"pltPY",   "pltDef", "pltMom",     "pltShear",
                                                             "pltSoil", "pltLD",  "PltCombine", "pltDMS"};
    return ids;
}

namespace {

using In = const CommandInputs&;

// The three fields are enabled, visible and checked, and an empty checked carries no check state.
// Enabled keeps the command visible, Visible keeps it enabled, and Checked keeps it visible.
constexpr CommandState Enabled(bool enabled) { return {enabled, true, std::nullopt}; }
constexpr CommandState Visible(bool visible) { return {true, visible, std::nullopt}; }
constexpr CommandState Checked(bool checked, bool enabled = true) { return {enabled, true, checked}; }

CommandState Always(In) { return Enabled(true); }

// A graph counts as having data only while results are available, whatever its own flag says.
bool HasData(In in, Graph graph) { return in.resultsAvailable && in.graphHasData[static_cast<int>(graph)]; }
// Either generation option is enough.
bool Generated(In in) { return in.genPressure || in.genPY; }
// Both sets of a long-term project have their own entries only without stages.
bool BothSets(In in) { return in.longTerm && in.numStages == 1; }
// Mode 1 is the same mode that OptionsEPUser checks.
bool UserPressure(In in) { return in.earthPressureMode == 1; }
// More than one stage; with a single stage nothing staged is offered.
bool Staged(In in) { return in.numStages > 1; }
// Used by both the DMS menu entry and its button: all three graphs must have data.
bool DeflectionMomentShear(In in) {
    return HasData(in, Graph::Def) && HasData(in, Graph::Mom) && HasData(in, Graph::Shear);
}

// Enabled exactly when the graph has data, and always visible.
template <Graph graph>
CommandState GraphEntry(In in) {
    return Enabled(HasData(in, graph));
}

// With 3 stages and stage 2 current, Stage2 is enabled and checked while Stage4 is shown but
// disabled; without stages every entry is disabled yet still visible.
template <int stage>
CommandState StageEntry(In in) {
    return Checked(in.currentStage == stage, Staged(in) && stage <= in.numStages);
}

// Unlike the menu entries, the buttons are hidden rather than just disabled when there are no
// stages; with 3 stages the Stage4 button shows but is disabled.
template <int stage>
CommandState StageButton(In in) {
    return {Staged(in) && stage <= in.numStages, Staged(in), in.currentStage == stage};
}

// Shown only while the 3D view is open, and always enabled.
CommandState View3DTool(In in) { return Visible(in.view3DOpen); }

using C = Command;

// Rows are listed in Command order, which ObjectName relies on when it indexes by the command's
// value; CommandStates places each state by the row's own command instead. OptionsLongTerm needs a
// single stage and OptionsStaged needs a project that is not long-term, so neither can be switched
// on while the other is on.
const std::array<CommandRow, kCommandCount> kTable = {{
    {C::FileNew, "FileNew", Always},
    {C::FileOpen, "FileOpen", Always},
    {C::FileSave, "FileSave", Always},
    {C::FileSaveAs, "FileSaveAs", Always},
    // The project is analysed first when its results are missing or older.
    {C::FileExportReport, "FileExportReport", Always},
    {C::FileExit, "FileExit", Always},

    {C::DataTitle, "DataTitle", Always},
    {C::DataWallProp, "DataWallProp", Always},
    {C::DataWallConfig, "DataWallConfig", [](In in) { return Enabled(Generated(in)); }},
    {C::DataSoil, "DataSoil",
     [](In in) {
         // Soil data is edited here only for a project that is not long-term; a long-term one
         // reaches it through DataSoilMenu.
         return CommandState{Generated(in), !in.longTerm, std::nullopt};
     }},
    {C::DataSoilMenu, "DataSoilMenu", [](In in) { return Visible(in.longTerm); }},
    {C::DataSoilShort, "DataSoilShort", [](In in) { return Visible(BothSets(in)); }},
    {C::DataSoilLong, "DataSoilLong", [](In in) { return Visible(BothSets(in)); }},
    {C::DataDistLoad, "DataDistLoad",
     [](In in) {
         // Pairs with DataDistMenu below: exactly one of the two is visible for any project, and
         // both need user earth pressure to be enabled.
         return CommandState{UserPressure(in), !in.longTerm, std::nullopt};
     }},
    {C::DataDistMenu, "DataDistMenu",
     [](In in) {
         // Visible only for a long-term project, where it takes the place of DataDistLoad.
         return CommandState{UserPressure(in), in.longTerm, std::nullopt};
     }},
    {C::DataDistShort, "DataDistShort", [](In in) { return Visible(BothSets(in)); }},
    {C::DataDistLong, "DataDistLong", [](In in) { return Visible(BothSets(in)); }},
    {C::DataSurcharge, "DataSurcharge", [](In in) { return Enabled(in.useSurcharge); }},
    {C::DataConcLoads, "DataConcLoads", [](In in) { return Enabled(in.useConcLoads); }},
    {C::DataTieback, "DataTieback", [](In in) { return Enabled(in.useTiebacks); }},
    {C::DataRestraints, "DataRestraints", [](In in) { return Enabled(in.useRestraints); }},
    {C::DataPYMod, "DataPYMod", [](In in) { return Enabled(in.usePYMod); }},
    {C::DataPYCurves, "DataPYCurves", [](In in) { return Enabled(in.useUserPY); }},
    {C::DataSprings, "DataSprings", [](In in) { return Enabled(in.useSprings); }},
    {C::DataMEI, "DataMEI", [](In in) { return Enabled(in.useMEI); }},

    {C::OptionsEnglish, "OptionsEnglish", [](In in) { return Checked(in.units == 1); }},
    {C::OptionsSI, "OptionsSI", [](In in) { return Checked(in.units == 2); }},
    {C::OptionsOther, "OptionsOther", [](In in) { return Checked(in.units == 3); }},
    {C::OptionsEPUser, "OptionsEPUser", [](In in) { return Checked(in.earthPressureMode == 1); }},
    {C::OptionsEPTriangular, "OptionsEPTriangular", [](In in) { return Checked(in.earthPressureMode == 2); }},
    {C::OptionsEPTrapezoidal, "OptionsEPTrapezoidal", [](In in) { return Checked(in.earthPressureMode == 3); }},
    {C::OptionsGenPY, "OptionsGenPY", [](In in) { return Checked(in.genPY); }},
    {C::OptionsConcLoads, "OptionsConcLoads", [](In in) { return Checked(in.useConcLoads); }},
    {C::OptionsTiebacks, "OptionsTiebacks", [](In in) { return Checked(in.useTiebacks); }},
    {C::OptionsRestraints, "OptionsRestraints", [](In in) { return Checked(in.useRestraints); }},
    {C::OptionsUserPY, "OptionsUserPY", [](In in) { return Checked(in.useUserPY); }},
    {C::OptionsSprings, "OptionsSprings", [](In in) { return Checked(in.useSprings); }},
    {C::OptionsPYMod, "OptionsPYMod", [](In in) { return Checked(in.usePYMod); }},
    {C::OptionsSurcharge, "OptionsSurcharge", [](In in) { return Checked(in.useSurcharge); }},
    {C::OptionsMEI, "OptionsMEI", [](In in) { return Checked(in.useMEI); }},
    {C::OptionsLongTerm, "OptionsLongTerm", [](In in) { return Checked(in.longTerm, in.numStages == 1); }},
    {C::OptionsStaged, "OptionsStaged", [](In in) { return Checked(Staged(in), !in.longTerm); }},
    {C::OptionsEditor, "OptionsEditor", Always},

    {C::StageMenu, "StageMenu", [](In in) { return Visible(Staged(in)); }},
    {C::Stage1, "Stage1", StageEntry<1>},
    {C::Stage2, "Stage2", StageEntry<2>},
    {C::Stage3, "Stage3", StageEntry<3>},
    {C::Stage4, "Stage4", StageEntry<4>},
    {C::Stage5, "Stage5", StageEntry<5>},
    {C::StageCopyPrevious, "StageCopyPrevious", [](In in) { return Enabled(Staged(in) && in.currentStage > 1); }},
    {C::StageUpdateCurrent, "StageUpdateCurrent", [](In) { return Visible(false); }},

    {C::CompRun, "CompRun", Always},
    {C::CompDesignLength, "CompDesignLength", Always},
    {C::CompStudy, "CompStudy", Always},
    {C::CompEditInput, "CompEditInput", [](In in) { return Enabled(in.dataFileExists); }},
    {C::CompEditNotes, "CompEditNotes", [](In in) { return Enabled(in.notesExist); }},
    {C::CompEditOutput, "CompEditOutput", [](In in) { return Enabled(in.reportExists); }},
    {C::CompViewGeometry, "CompViewGeometry", [](In in) { return Enabled(in.resultsAvailable); }},
    {C::Comp3DView, "Comp3DView", Always},

    {C::GraphPY, "GraphPY", GraphEntry<Graph::PY>},
    {C::GraphDef, "GraphDef", GraphEntry<Graph::Def>},
    {C::GraphMom, "GraphMom", GraphEntry<Graph::Mom>},
    {C::GraphShear, "GraphShear", GraphEntry<Graph::Shear>},
    {C::GraphSoil, "GraphSoil", GraphEntry<Graph::Soil>},
    {C::GraphDMS, "GraphDMS", [](In in) { return Enabled(DeflectionMomentShear(in)); }},
    {C::GraphLD, "GraphLD", GraphEntry<Graph::LD>},
    // Offered only with data, as torven-plot draws only graphs with data.
    {C::GraphCombine, "GraphCombine", GraphEntry<Graph::Combine>},
    {C::GraphExport, "GraphExport", [](In in) { return Enabled(in.resultsAvailable); }},

    {C::WindowCascade, "WindowCascade", Always},
    {C::WindowArrange, "WindowArrange", Always},

    {C::View3DMenu, "View3DMenu", View3DTool},
    {C::View3DDeformed, "View3DDeformed", GraphEntry<Graph::Def>},

    {C::HelpContents, "HelpContents", Always},
    {C::HelpUsersManual, "HelpUsersManual", Always},
    {C::HelpTechnicalManual, "HelpTechnicalManual", Always},
    {C::HelpUpdates, "HelpUpdates", [](In in) { return Visible(in.updateAddress); }},

    {C::ButtonNew, "tbNew", Always},
    {C::ButtonOpen, "tbOpen", Always},
    {C::ButtonSave, "tbSave", Always},
    {C::ButtonTitle, "tbTitle", Always},
    {C::ButtonWallProp, "tbWallProp", Always},
    {C::ButtonWallConfig, "tbWallConfig", Always},
    {C::ButtonSoilLayers, "tbSoilLayers", [](In in) { return Enabled(!in.longTerm); }},
    {C::ButtonRun, "tbRun", Always},
    {C::ButtonStaged, "tbStaged", [](In in) { return Enabled(!in.longTerm); }},
    {C::ButtonViewOutput, "tbViewOutput", [](In in) { return Enabled(in.reportExists); }},
    {C::ButtonSoilProfile, "tbSoilProfile", Always},
    {C::Button3DView, "tb3DView", Always},
    {C::ButtonPY, "tbPY", GraphEntry<Graph::PY>},
    {C::ButtonDef, "tbDef", GraphEntry<Graph::Def>},
    {C::ButtonMom, "tbMom", GraphEntry<Graph::Mom>},
    {C::ButtonShear, "tbShear", GraphEntry<Graph::Shear>},
    {C::ButtonSoil, "tbSoil", GraphEntry<Graph::Soil>},
    {C::ButtonLD, "tbLD", GraphEntry<Graph::LD>},
    {C::ButtonDMS, "tbDMS", [](In in) { return Enabled(DeflectionMomentShear(in)); }},
    {C::ButtonStage1, "tbStage1", StageButton<1>},
    {C::ButtonStage2, "tbStage2", StageButton<2>},
    {C::ButtonStage3, "tbStage3", StageButton<3>},
    {C::ButtonStage4, "tbStage4", StageButton<4>},
    {C::ButtonStage5, "tbStage5", StageButton<5>},
    {C::ButtonPanning, "tbPanning", View3DTool},
    {C::ButtonZoomWindow, "tbZoomWindow", View3DTool},
    {C::ButtonZooming, "tbZooming", View3DTool},
    {C::ButtonRotating, "tbRotating", View3DTool},
    {C::ButtonZoomIn, "tbZoomIn", View3DTool},
    {C::ButtonZoomOut, "tbZoomOut", View3DTool},
    {C::ButtonRestartView, "tbRestartView", View3DTool},
    {C::ButtonDeformed, "tbDeformed",
     [](In in) { return CommandState{HasData(in, Graph::Def), in.view3DOpen, std::nullopt}; }},
}};

}  // namespace

// The table itself, by reference, in Command order.
const std::array<CommandRow, kCommandCount>& CommandTable() { return kTable; }

// Indexes the table by the command's value, so the command must lie below kCommandCount.
const char* ObjectName(Command command) { return kTable[static_cast<int>(command)].objectName; }

// These are the commands turned off while a design or study run is going: file, data, options,
// stage and run entries, plus toolbar counterparts such as tbRun and tbStage1. Graphs, windows,
// help, the 3D view, editing of input, notes and output, and geometry viewing keep the states
// their rules give them.
bool ChangesProject(Command command) {
    switch (command) {
        case C::FileNew: case C::FileOpen: case C::FileSave: case C::FileSaveAs: case C::FileExportReport:
        case C::DataTitle: case C::DataWallProp: case C::DataWallConfig: case C::DataSoil: case C::DataSoilMenu:
        case C::DataSoilShort: case C::DataSoilLong: case C::DataDistLoad: case C::DataDistMenu:
        case C::DataDistShort: case C::DataDistLong: case C::DataSurcharge: case C::DataConcLoads:
        case C::DataTieback: case C::DataRestraints: case C::DataPYMod: case C::DataPYCurves: case C::DataSprings:
        case C::DataMEI:
        case C::OptionsEnglish: case C::OptionsSI: case C::OptionsOther: case C::OptionsEPUser:
        case C::OptionsEPTriangular: case C::OptionsEPTrapezoidal: case C::OptionsGenPY: case C::OptionsConcLoads:
        case C::OptionsTiebacks: case C::OptionsRestraints: case C::OptionsUserPY: case C::OptionsSprings:
        case C::OptionsPYMod: case C::OptionsSurcharge: case C::OptionsMEI: case C::OptionsLongTerm:
        case C::OptionsStaged:
        case C::StageMenu: case C::Stage1: case C::Stage2: case C::Stage3: case C::Stage4: case C::Stage5:
        case C::StageCopyPrevious: case C::StageUpdateCurrent:
        case C::CompRun: case C::CompDesignLength: case C::CompStudy:
        case C::ButtonNew: case C::ButtonOpen: case C::ButtonSave: case C::ButtonTitle: case C::ButtonWallProp:
        case C::ButtonWallConfig: case C::ButtonSoilLayers: case C::ButtonRun: case C::ButtonStaged:
        case C::ButtonStage1: case C::ButtonStage2: case C::ButtonStage3: case C::ButtonStage4: case C::ButtonStage5:
            return true;
        default:
            return false;
    }
}

// Rules run first and the run lock only clears enabled, so a locked command keeps its visibility
// and check mark; during a study, for example, OptionsGenPY still shows its check but cannot be
// chosen.
std::array<CommandState, kCommandCount> CommandStates(const CommandInputs& in) {
    std::array<CommandState, kCommandCount> states{};
    for (const CommandRow& row : kTable) states[static_cast<int>(row.command)] = row.rule(in);
    if (in.designRunning || in.studyRunning) {
        for (int c = 0; c < kCommandCount; ++c) {
            if (ChangesProject(static_cast<Command>(c))) states[c].enabled = false;
        }
    }
    return states;
}

// Maps a graph to its menu command by the Graph value, in the same order as GraphIds.
Command GraphMenuCommand(Graph graph) {
    static const std::array<Command, kGraphCount> entries = {C::GraphPY,   C::GraphDef, C::GraphMom,     C::GraphShear,
                                                             C::GraphSoil, C::GraphLD,  C::GraphCombine, C::GraphDMS};
    return entries[static_cast<int>(graph)];
}

}  // namespace torven::frame
