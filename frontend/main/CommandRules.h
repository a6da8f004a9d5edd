#pragma once
// When each command of the main window is enabled, visible and checked, from
// the project's switches, the files on disk and the results held. The window
// applies these states to its menu entries and toolbar buttons by name.
#include <array>
#include <map>
#include <string>

namespace torven::frame {

// The result graphs, in the order of GraphIds().
enum class Graph { PY, Def, Mom, Shear, Soil, LD, Combine, DMS, Count };
inline constexpr int kGraphCount = static_cast<int>(Graph::Count);

// "pltPY", "pltDef", ... as the graphs are named.
const std::array<const char*, kGraphCount>& GraphIds();

struct CommandInputs {
    // Project switches and items.
    bool genPY = true;
    bool genPressure = false;
    bool useSurcharge = false;
    bool useConcLoads = false;
    bool useTiebacks = false;
    bool useRestraints = false;
    bool usePYMod = false;
    bool useUserPY = false;
    bool useSprings = false;
    bool useMEI = false;
    bool longTerm = false;
    int earthPressureMode = 2;
    int units = 1;
    int numStages = 1;
    int currentStage = 1;
    // Files of the project on disk.
    bool dataFileExists = false;
    bool notesExist = false;
    bool reportExists = false;
    // PlotLoaded and the plot data file exists.
    bool resultsAvailable = false;
    std::array<bool, kGraphCount> graphHasData{};
    bool view3DOpen = false;
    // An update-check address was configured at build time.
    bool updateAddress = false;
};

struct CommandState {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
};

// Every command by the object name of its menu entry or toolbar button.
std::map<std::string, CommandState> CommandStates(const CommandInputs& in);

}  // namespace torven::frame
