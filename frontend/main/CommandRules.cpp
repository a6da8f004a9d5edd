/*
 * Works out the enabled, visible and checked state of every main-window command from a
 * CommandInputs snapshot, as a pure function with no shared state. CommandStates starts from an
 * empty map, and each group helper adds its entries in a fixed order, keyed by object name.
 * Enabled, Visible and Checked each vary one flag and leave the others at their usual values. A
 * few entries set all three fields directly, where both enabled and visible depend on the inputs.
 */
#include "frontend/main/CommandRules.h"

namespace torven::frame {

// The order must match the Graph enumerators, because a graph's enum value is its index into this
// array and into graphHasData.
const std::array<const char*, kGraphCount>& GraphIds() {
    static const std::array<const char*, kGraphCount> ids = {"pltPY", "pltDef", "pltMom", "pltShear",
                                                             "pltSoil", "pltLD", "PltCombine", "pltDMS"};
    return ids;
}

namespace {

// Enabled leaves an entry visible and unchecked, Visible leaves it enabled and unchecked, and
// Checked leaves it visible and, by default, enabled.
CommandState Enabled(bool enabled) { return {enabled, true, false}; }
CommandState Visible(bool visible) { return {true, visible, false}; }
CommandState Checked(bool checked, bool enabled = true) { return {enabled, true, checked}; }

// A graph counts only when results are available; its graphHasData flag alone is not enough.
bool HasData(const CommandInputs& in, Graph graph) {
    return in.resultsAvailable && in.graphHasData[static_cast<int>(graph)];
}

void AddDataCommands(const CommandInputs& in, std::map<std::string, CommandState>& s) {
    // Wall Configuration and Soil need either generated pressure or generated p-y curves; with
    // default inputs genPY is true, so both start enabled.
    const bool generated = in.genPressure || in.genPY;
    // The short-term and long-term entries appear only in a long-term project with a single stage.
    const bool bothSets = in.longTerm && in.numStages == 1;
    s["DataTitle"] = Enabled(true);
    s["DataWallProp"] = Enabled(true);
    s["DataWallConfig"] = Enabled(generated);
    // In long-term projects the plain Soil entry is hidden, and DataSoilMenu shows in its place.
    s["DataSoil"] = {generated, !in.longTerm, false};
    s["DataSoilMenu"] = Visible(in.longTerm);
    s["DataSoilShort"] = Visible(bothSets);
    s["DataSoilLong"] = Visible(bothSets);
    // Distributed loads are offered only in earth-pressure mode 1. Their plain entry and their
    // submenu swap visibility with the long-term switch, as the Soil entries do. Mode 0 is not
    // treated as 1 here, so with mode 0 both entries are disabled.
    const bool userPressure = in.earthPressureMode == 1;
    s["DataDistLoad"] = {userPressure, !in.longTerm, false};
    s["DataDistMenu"] = {userPressure, in.longTerm, false};
    s["DataDistShort"] = Visible(bothSets);
    s["DataDistLong"] = Visible(bothSets);
    s["DataSurcharge"] = Enabled(in.useSurcharge);
    s["DataConcLoads"] = Enabled(in.useConcLoads);
    s["DataTieback"] = Enabled(in.useTiebacks);
    s["DataRestraints"] = Enabled(in.useRestraints);
    s["DataPYMod"] = Enabled(in.usePYMod);
    s["DataPYCurves"] = Enabled(in.useUserPY);
    s["DataSprings"] = Enabled(in.useSprings);
    s["DataMEI"] = Enabled(in.useMEI);
}

void AddOptionCommands(const CommandInputs& in, std::map<std::string, CommandState>& s) {
    s["OptionsEnglish"] = Checked(in.units == 1);
    s["OptionsSI"] = Checked(in.units == 2);
    s["OptionsOther"] = Checked(in.units == 3);
    // A mode of 0 shows as 1: the window sets it when the submenu opens.
    const int mode = in.earthPressureMode == 0 ? 1 : in.earthPressureMode;
    s["OptionsEPUser"] = Checked(mode == 1);
    s["OptionsEPTriangular"] = Checked(mode == 2);
    s["OptionsEPTrapezoidal"] = Checked(mode == 3);
    s["OptionsGenPY"] = Checked(in.genPY);
    s["OptionsConcLoads"] = Checked(in.useConcLoads);
    s["OptionsTiebacks"] = Checked(in.useTiebacks);
    s["OptionsRestraints"] = Checked(in.useRestraints);
    s["OptionsUserPY"] = Checked(in.useUserPY);
    s["OptionsSprings"] = Checked(in.useSprings);
    s["OptionsPYMod"] = Checked(in.usePYMod);
    s["OptionsSurcharge"] = Checked(in.useSurcharge);
    s["OptionsMEI"] = Checked(in.useMEI);
    // Long-term and staged exclude each other: long-term can be switched only with one stage, and
    // staged is disabled while long-term is on.
    s["OptionsLongTerm"] = Checked(in.longTerm, in.numStages == 1);
    s["OptionsStaged"] = Checked(in.numStages > 1, !in.longTerm);
    s["OptionsEditor"] = Enabled(true);
}

void AddStageCommands(const CommandInputs& in, std::map<std::string, CommandState>& s) {
    const bool staged = in.numStages > 1;
    s["StageMenu"] = Visible(staged);
    // All five stage entries and toolbar buttons are always written. With numStages 3, Stage4,
    // Stage5 and their buttons are disabled; the buttons are hidden altogether when there is only
    // one stage.
    for (int k = 1; k <= 5; ++k) {
        const bool enabled = staged && k <= in.numStages;
        const bool current = in.currentStage == k;
        s["Stage" + std::to_string(k)] = Checked(current, enabled);
        s["tbStage" + std::to_string(k)] = {enabled, staged, current};
    }
    // Copying the previous stage needs a stage before the current one, so it is disabled on stage
    // 1.
    s["StageCopyPrevious"] = Enabled(staged && in.currentStage > 1);
    s["StageUpdateCurrent"] = Visible(false);
}

void AddComputationCommands(const CommandInputs& in, std::map<std::string, CommandState>& s) {
    s["CompRun"] = Enabled(true);
    s["CompEditInput"] = Enabled(in.dataFileExists);
    s["CompEditNotes"] = Enabled(in.notesExist);
    s["CompEditOutput"] = Enabled(in.reportExists);
    s["CompViewGeometry"] = Enabled(in.resultsAvailable);
    s["Comp3DView"] = Enabled(true);
}

void AddGraphCommands(const CommandInputs& in, std::map<std::string, CommandState>& s) {
    struct Entry {
        const char* menu;
        const char* button;
        Graph graph;
    };
    static const Entry entries[] = {
        {"GraphPY", "tbPY", Graph::PY},          {"GraphDef", "tbDef", Graph::Def},
        {"GraphMom", "tbMom", Graph::Mom},       {"GraphShear", "tbShear", Graph::Shear},
        {"GraphSoil", "tbSoil", Graph::Soil},    {"GraphLD", "tbLD", Graph::LD},
    };
    // The menu entry and toolbar button of each graph share one state.
    for (const Entry& e : entries) {
        s[e.menu] = Enabled(HasData(in, e.graph));
        s[e.button] = Enabled(HasData(in, e.graph));
    }
    // The combined deflection, moment and shear graph needs data in all three of those graphs; the
    // DMS flag in graphHasData is not consulted.
    const bool dms = HasData(in, Graph::Def) && HasData(in, Graph::Mom) && HasData(in, Graph::Shear);
    s["GraphDMS"] = Enabled(dms);
    s["tbDMS"] = Enabled(dms);
    // Offered only with data, as torven-plot draws only graphs with data.
    s["GraphCombine"] = Enabled(HasData(in, Graph::Combine));
    s["GraphExport"] = Enabled(in.resultsAvailable);
}

void AddViewCommands(const CommandInputs& in, std::map<std::string, CommandState>& s) {
    // The 3D view menu and its tools show only while the 3D view is open, and Deformed also needs
    // deflection data.
    s["View3DMenu"] = Visible(in.view3DOpen);
    const bool deformed = HasData(in, Graph::Def);
    s["View3DDeformed"] = Enabled(deformed);
    for (const char* tool : {"tbPanning", "tbZoomWindow", "tbZooming", "tbRotating", "tbZoomIn", "tbZoomOut",
                             "tbRestartView"}) {
        s[tool] = Visible(in.view3DOpen);
    }
    s["tbDeformed"] = {deformed, in.view3DOpen, false};
}

void AddToolbarCommands(const CommandInputs& in, std::map<std::string, CommandState>& s) {
    for (const char* always : {"tbNew", "tbOpen", "tbSave", "tbTitle", "tbWallProp", "tbWallConfig", "tbRun",
                               "tbSoilProfile", "tb3DView"}) {
        s[always] = Enabled(true);
    }
    // The soil layers and staging buttons are disabled in long-term projects.
    s["tbSoilLayers"] = Enabled(!in.longTerm);
    s["tbStaged"] = Enabled(!in.longTerm);
    s["tbViewOutput"] = Enabled(in.reportExists);
}

}  // namespace

std::map<std::string, CommandState> CommandStates(const CommandInputs& in) {
    std::map<std::string, CommandState> s;
    AddDataCommands(in, s);
    AddOptionCommands(in, s);
    AddStageCommands(in, s);
    AddComputationCommands(in, s);
    AddGraphCommands(in, s);
    AddViewCommands(in, s);
    AddToolbarCommands(in, s);
    // The updates entry is hidden, rather than disabled, when no update-check address exists.
    s["HelpUpdates"] = Visible(in.updateAddress);
    return s;
}

}  // namespace torven::frame
