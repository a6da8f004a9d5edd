#pragma once
// When each command of the main window is enabled, visible and checked, from
// the project's switches, the files on disk and the results held. One table
// names each command's menu entry or toolbar button and holds its rule; the
// window builds its entries and applies the states through it.
#include <array>
#include <optional>

namespace torven::frame {

// The result graphs, in the order of GraphIds().
enum class Graph { PY, Def, Mom, Shear, Soil, LD, Combine, DMS, Count };
inline constexpr int kGraphCount = static_cast<int>(Graph::Count);

// "pltPY", "pltDef", ... as the graphs are named.
const std::array<const char*, kGraphCount>& GraphIds();

// The main window's menu entries and toolbar buttons with a fixed place;
// the recent-file entries and the 3-D view's display switches, which
// mirror other state, are not commands.
enum class Command {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FileExportReport,
    FileExit,
    DataTitle,
    DataWallProp,
    DataWallConfig,
    DataSoil,
    DataSoilMenu,
    DataSoilShort,
    DataSoilLong,
    DataDistLoad,
    DataDistMenu,
    DataDistShort,
    DataDistLong,
    DataSurcharge,
    DataConcLoads,
    DataTieback,
    DataRestraints,
    DataPYMod,
    DataPYCurves,
    DataSprings,
    DataMEI,
    OptionsEnglish,
    OptionsSI,
    OptionsOther,
    OptionsEPUser,
    OptionsEPTriangular,
    OptionsEPTrapezoidal,
    OptionsGenPY,
    OptionsConcLoads,
    OptionsTiebacks,
    OptionsRestraints,
    OptionsUserPY,
    OptionsSprings,
    OptionsPYMod,
    OptionsSurcharge,
    OptionsMEI,
    OptionsLongTerm,
    OptionsStaged,
    OptionsEditor,
    StageMenu,
    Stage1,
    Stage2,
    Stage3,
    Stage4,
    Stage5,
    StageCopyPrevious,
    StageUpdateCurrent,
    CompRun,
    CompDesignLength,
    CompStudy,
    CompEditInput,
    CompEditNotes,
    CompEditOutput,
    CompViewGeometry,
    Comp3DView,
    GraphPY,
    GraphDef,
    GraphMom,
    GraphShear,
    GraphSoil,
    GraphDMS,
    GraphLD,
    GraphCombine,
    GraphExport,
    WindowCascade,
    WindowArrange,
    View3DMenu,
    View3DDeformed,
    HelpContents,
    HelpUsersManual,
    HelpTechnicalManual,
    HelpUpdates,
    ButtonNew,
    ButtonOpen,
    ButtonSave,
    ButtonTitle,
    ButtonWallProp,
    ButtonWallConfig,
    ButtonSoilLayers,
    ButtonRun,
    ButtonStaged,
    ButtonViewOutput,
    ButtonSoilProfile,
    Button3DView,
    ButtonPY,
    ButtonDef,
    ButtonMom,
    ButtonShear,
    ButtonSoil,
    ButtonLD,
    ButtonDMS,
    ButtonStage1,
    ButtonStage2,
    ButtonStage3,
    ButtonStage4,
    ButtonStage5,
    ButtonPanning,
    ButtonZoomWindow,
    ButtonZooming,
    ButtonRotating,
    ButtonZoomIn,
    ButtonZoomOut,
    ButtonRestartView,
    ButtonDeformed,
    Count
};
inline constexpr int kCommandCount = static_cast<int>(Command::Count);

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
    // A length design runs on the saved project: what would change the
    // project or its file waits for it.
    bool designRunning = false;
    // A study runs on the saved project, as a length design does.
    bool studyRunning = false;
};

struct CommandState {
    bool enabled = true;
    bool visible = true;
    // None where the rules leave the check to the command itself (the 3-D
    // view's mode buttons stay down while their tool is in use).
    std::optional<bool> checked;
};

struct CommandRow {
    Command command;
    // The object name of the menu entry or toolbar button ("DataTitle", "tbRun").
    const char* objectName;
    CommandState (*rule)(const CommandInputs&);
};

// Row k holds Command k.
const std::array<CommandRow, kCommandCount>& CommandTable();
const char* ObjectName(Command command);

// Whether a command changes the project or its data file.
bool ChangesProject(Command command);

// Every command's state, indexed by the command.
std::array<CommandState, kCommandCount> CommandStates(const CommandInputs& in);

// The Graphics entry of a graph.
Command GraphMenuCommand(Graph graph);

}  // namespace torven::frame
