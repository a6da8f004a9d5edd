#pragma once
// The project: every single-valued input item, the option switches, the file
// names and the stage bookkeeping. List input lives in the main window's grid
// tables, which the project fills and reads when it loads and saves.
//
// The state is the project's own: the operations keep paired values in step
// (LongTerm and its file code, the earth-pressure mode and the user-pressure
// switch), the file codes are derived when asked for, and every change of an
// input value is announced once through ProjectCallbacks::changed.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "frontend/project/ProjectCallbacks.h"

namespace torven::tables {
class TGridTable;
class TableSet;
}  // namespace torven::tables

namespace torven::data {

inline constexpr std::string_view kNewProjectFileName = "NewWall.tv5d";
inline constexpr int kMaxStages = 5;
// LongTermCode of a file that carries a long-term set.
inline constexpr int kLongTermCode = 9;
// Earth-pressure modes; 0 (none) comes only from a file whose KEP is 0.
inline constexpr int kNoEarthPressure = 0;
inline constexpr int kUserPressure = 1;
inline constexpr int kTriangularPressure = 2;
inline constexpr int kTrapezoidalPressure = 3;

// Real input items, in file units (FreeHeight and the water depths in inches
// and UniformSurcharge in lb/in^2 for English projects). The Legacy items are
// the point, line and strip load of the older layouts.
enum class Item {
    IncrementLength,
    MaxDeflection,
    DeflTolerance,
    FreeHeight,
    WidthActive,
    WidthPY,
    WaterDepthBackfill,
    WaterDepthExcavation,
    ActiveFactor,
    BackfillSlope,
    UniformSurcharge,
    LegacyDistance,
    LegacyPointLoad,
    LegacyLineLoad,
    LegacyStripLoad,
    LegacyStripWidth,
};
inline constexpr int kItemCount = static_cast<int>(Item::LegacyStripWidth) + 1;

// The option switches that the Options menu toggles one by one.
enum class Option { GenPY, ConcLoads, Tiebacks, Restraints, UserPY, Springs, PYMod, Surcharge, MEI };
inline constexpr int kOptionCount = static_cast<int>(Option::MEI) + 1;

// The legacy items together, in file units.
struct LegacySurcharge {
    long double distance = 0;
    long double pointLoad = 0;
    long double lineLoad = 0;
    long double stripLoad = 0;
    long double stripWidth = 0;
};

class TProgramData {
public:
    // Defaults of a new project; the tables are left as they are.
    explicit TProgramData(tables::TableSet& tables, ProjectCallbacks callbacks = {});
    TProgramData(const TProgramData&) = delete;
    TProgramData& operator=(const TProgramData&) = delete;

    // File New: closes the child windows, resets every table to its minimum
    // rows of defaults (the curve sets to none) and starts in English units.
    static std::unique_ptr<TProgramData> CreateNew(tables::TableSet& tables, ProjectCallbacks callbacks = {});
    // File Open. Variant 1 is the current layout, 2 to 5 the older ones. A
    // read failure is told through inform; the values read before it stay.
    static std::unique_ptr<TProgramData> CreateFromFile(tables::TableSet& tables,
                                                        const std::filesystem::path& path, int variant,
                                                        ProjectCallbacks callbacks = {});

    // --- Changes announced together ----------------------------------------
    // While one is open, changes are collected; the outermost announces them
    // once when it closes. A silent one drops them: the project being built
    // is nobody's yet.
    class ChangeBatch {
    public:
        enum class Announce { Once, Never };
        explicit ChangeBatch(TProgramData& project, Announce announce = Announce::Once);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        TProgramData& project_;
        bool silenced_;
    };

    // --- Input items ----------------------------------------------------------
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title);
    int Units() const { return units_; }
    // Moves the items and every table to another unit system (clamped to 1..3).
    void SetUnitSystem(int system);
    int NumIncrements() const { return numIncrements_; }
    void SetNumIncrements(int count);

    long double Get(Item item) const { return items_[static_cast<std::size_t>(item)]; }
    void Set(Item item, long double value);
    long double IncrementLength() const { return Get(Item::IncrementLength); }
    long double MaxDeflection() const { return Get(Item::MaxDeflection); }
    long double DeflTolerance() const { return Get(Item::DeflTolerance); }
    long double FreeHeight() const { return Get(Item::FreeHeight); }
    long double WidthActive() const { return Get(Item::WidthActive); }
    long double WidthPY() const { return Get(Item::WidthPY); }
    long double WaterDepthBackfill() const { return Get(Item::WaterDepthBackfill); }
    long double WaterDepthExcavation() const { return Get(Item::WaterDepthExcavation); }
    long double ActiveFactor() const { return Get(Item::ActiveFactor); }
    long double BackfillSlope() const { return Get(Item::BackfillSlope); }
    long double UniformSurcharge() const { return Get(Item::UniformSurcharge); }
    LegacySurcharge Legacy() const;
    void SetLegacy(const LegacySurcharge& legacy);

    // Carried through the file only.
    int WallCode() const { return wallCode_; }
    void SetWallCode(int code);
    // 0: the file holds no data records after the wall record.
    int AnalysisType() const { return analysisType_; }

    // --- Option switches --------------------------------------------------------
    bool Uses(Option option) const { return options_[static_cast<std::size_t>(option)]; }
    void Set(Option option, bool on);
    void Toggle(Option option) { Set(option, !Uses(option)); }
    bool GenPY() const { return Uses(Option::GenPY); }
    bool UseRestraints() const { return Uses(Option::Restraints); }
    bool UseConcLoads() const { return Uses(Option::ConcLoads); }
    bool UseSprings() const { return Uses(Option::Springs); }
    bool UseTiebacks() const { return Uses(Option::Tiebacks); }
    bool UsePYMod() const { return Uses(Option::PYMod); }
    bool UseUserPY() const { return Uses(Option::UserPY); }
    bool UseMEI() const { return Uses(Option::MEI); }
    bool UseSurcharge() const { return Uses(Option::Surcharge); }

    // The earth-pressure mode and the user-pressure switch move together.
    int EarthPressureMode() const { return earthPressureMode_; }
    void SetEarthPressureMode(int mode);
    bool UseUserPressure() const { return useUserPressure_; }
    // Generated earth pressure in force although GenPY is off; only a file
    // sets it.
    bool GenPressure() const { return genPressure_; }

    bool LongTerm() const { return longTerm_; }
    void SetLongTerm(bool on);

    // --- Codes of the file, derived when asked for --------------------------
    // A long-term set carries 2 where the short-term set carries the chosen
    // generated distribution; curves generated without earth pressure carry
    // KEP 0 in both.
    int KEP(bool longTerm = false) const;
    int KPY() const;
    // Curve and tieback counts of the options in use.
    int NMEI() const;
    int NTieback() const;
    int LongTermCode() const { return longTerm_ ? kLongTermCode : 0; }

    // --- What a file read says ---------------------------------------------------
    // The switches KEP and KPY imply. KPY 2 always means generated curves, so
    // the soil layers of a file with KEP 0 are kept.
    void ApplyControlCodes(int kep, int kpy, bool longTerm);
    // A user-pressure set: the mode is the user's, the switch on only when
    // the file gave rows (as the curve sets' switch is).
    void ApplyUserPressureRows(bool anyRows);

    // --- Saving ---------------------------------------------------------------
    // The step of a save that changes the project, so that afterwards it
    // holds what its file holds: the lists of switched-off options are
    // dropped, the last wall-stiffness row becomes constant, and generated
    // pressure that the user's pressure overrides goes off.
    void PrepareForSave();
    // Writers; a file that cannot be written throws FileError and the
    // previous file stays as it was. Both prepare the project first.
    void WriteInputFile();
    void WriteStageFile();
    // The staged input file at target from the stage files of source; the
    // stage files move to target's names when the two differ.
    void AssembleStagedFile(const std::filesystem::path& target, const std::filesystem::path& source);

    // The project's own flag or any table's.
    bool IsModified() const;
    // False also clears the flags of every table.
    void SetModified(bool modified);

    tables::TableSet& Tables() const { return *tables_; }
    tables::TGridTable& Table(std::string_view name) const;
    // A table window stored an edit in one of the tables (a cell, rows):
    // announced as the project's own changes are.
    void TableEdited() { Changed(); }
    const ProjectCallbacks& Callbacks() const { return callbacks_; }

    // --- Files and stages ---------------------------------------------------------
    const std::filesystem::path& FileName() const { return fileName_; }
    void SetFileName(std::filesystem::path name) { fileName_ = std::move(name); }
    int NumStages() const { return numStages_; }
    void SetNumStages(int count) { numStages_ = count; }
    int CurrentStage() const { return currentStage_; }
    void SetCurrentStage(int stage) { currentStage_ = stage; }
    const std::filesystem::path& StageFileName() const { return stageFileName_; }
    void SetStageFileName(std::filesystem::path name) { stageFileName_ = std::move(name); }
    const std::filesystem::path& PreviousFileName() const { return previousFileName_; }
    void SetPreviousFileName(std::filesystem::path name) { previousFileName_ = std::move(name); }
    // Whether the stage files carry the NMEI count (and the surcharge table
    // and curve multipliers) and the NTieback count (and seven-value
    // tieback rows); off only while older stage files are converted.
    bool HasMEICount() const { return hasMEICount_; }
    bool HasTiebackCount() const { return hasTiebackCount_; }
    void SetStageFileCounts(bool meiCount, bool tiebackCount);

private:
    void Changed();

    tables::TableSet* tables_;
    ProjectCallbacks callbacks_;
    bool modified_ = false;
    int batchDepth_ = 0;
    int silentDepth_ = 0;
    bool changePending_ = false;

    std::string title_ = "New Wall";
    int units_ = 1;
    int numIncrements_ = 0;
    std::array<long double, kItemCount> items_{};
    int wallCode_ = 1;
    int analysisType_ = 1;
    int earthPressureMode_ = kTriangularPressure;

    std::array<bool, kOptionCount> options_{};
    bool genPressure_ = false;
    bool useUserPressure_ = false;
    bool longTerm_ = false;

    std::filesystem::path fileName_{kNewProjectFileName};
    int numStages_ = 1;
    int currentStage_ = 1;
    std::filesystem::path stageFileName_;
    std::filesystem::path previousFileName_;
    bool hasMEICount_ = true;
    bool hasTiebackCount_ = true;
};

}  // namespace torven::data
