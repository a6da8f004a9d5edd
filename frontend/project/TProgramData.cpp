/*
 * Holds the project's single values and switches, and announces their changes. Each setter stores
 * its value and calls Changed. Changed calls ProjectCallbacks::Changed at once, holds the call
 * back while a ChangeBatch is open, or drops it while a silent batch is open. The tables live in
 * the TableSet passed in, and the modified state is the project's own flag or any table's.
 * CreateNew builds a project inside a silent batch and clears every modified flag last.
 */
#include "frontend/project/TProgramData.h"

#include <algorithm>

#include "frontend/data/UnitSystem.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/tables/TableSet.h"

namespace torven::data {

// items_ and options_ start at zero and false; only the four set below differ from that.
TProgramData::TProgramData(tables::TableSet& tables, ProjectCallbacks callbacks)
    : tables_(&tables), callbacks_(std::move(callbacks)) {
    items_[static_cast<std::size_t>(Item::MaxDeflection)] = 100;
    items_[static_cast<std::size_t>(Item::DeflTolerance)] = 0.00001L;
    items_[static_cast<std::size_t>(Item::ActiveFactor)] = 1.0L;
    options_[static_cast<std::size_t>(Option::GenPY)] = true;
}

std::unique_ptr<TProgramData> TProgramData::CreateNew(tables::TableSet& tables, ProjectCallbacks callbacks) {
    auto project = std::make_unique<TProgramData>(tables, std::move(callbacks));
    // Silent, so the resets below announce nothing; building closes after the return with nothing
    // pending.
    ChangeBatch building(*project, ChangeBatch::Announce::Never);
    // Windows and editors are closed before the rows of their tables are reset.
    project->Callbacks().CloseChildWindows();
    for (int i = 0; i < tables.Count(); ++i) tables.At(i).CloseEditor();
    project->SetUnitSystem(kEnglish);
    for (int i = 0; i < tables.Count(); ++i) {
        tables::TGridTable& table = tables.At(i);
        // Every table is emptied first; all but the two curve sets then grow back to MinRows.
        table.SetRowCount(0);
        // A new project has no curve sets at all.
        const bool curveSets = tables.Name(i) == tbl::kPYCurves || tables.Name(i) == tbl::kMEICurves;
        if (!curveSets) table.SetRowCount(table.MinRows());
    }
    // This runs after the resets, and false clears the flag of every table as well.
    project->SetModified(false);
    return project;
}

// --- Announcing ----------------------------------------------------------------

TProgramData::ChangeBatch::ChangeBatch(TProgramData& project, Announce announce)
    : project_(project), silenced_(announce == Announce::Never) {
    // batchDepth_ counts open batches of both kinds; silentDepth_ counts the silent ones among
    // them.
    ++project_.batchDepth_;
    if (silenced_) ++project_.silentDepth_;
}

TProgramData::ChangeBatch::~ChangeBatch() {
    if (silenced_) --project_.silentDepth_;
    // Only the outermost batch announces; silentDepth_ is lowered before this, so it is back in
    // step even when a nested batch returns early.
    if (--project_.batchDepth_ > 0) return;
    const bool pending = project_.changePending_;
    // The flag is cleared before the callback, so a change the callback makes is announced at
    // once, since batchDepth_ is 0 again. Example: one batch around SetLegacy's five Sets and a
    // SetTitle gives one callback.
    project_.changePending_ = false;
    if (pending) project_.callbacks_.Changed();
}

void TProgramData::Changed() {
    // Silence wins over batching: a change inside a silent batch is dropped even when an
    // announcing batch encloses it.
    if (silentDepth_ > 0) return;
    if (batchDepth_ > 0) {
        changePending_ = true;
        return;
    }
    callbacks_.Changed();
}

// --- Items and switches ----------------------------------------------------------

void TProgramData::SetTitle(std::string title) {
    title_ = std::move(title);
    Changed();
}

void TProgramData::SetNumIncrements(int count) {
    numIncrements_ = count;
    Changed();
}

void TProgramData::Set(Item item, long double value) {
    items_[static_cast<std::size_t>(item)] = value;
    Changed();
}

LegacySurcharge TProgramData::Legacy() const {
    return {Get(Item::LegacyDistance), Get(Item::LegacyPointLoad), Get(Item::LegacyLineLoad),
            Get(Item::LegacyStripLoad), Get(Item::LegacyStripWidth)};
}

void TProgramData::SetLegacy(const LegacySurcharge& legacy) {
    // The five Sets below are announced as one change.
    ChangeBatch one(*this);
    Set(Item::LegacyDistance, legacy.distance);
    Set(Item::LegacyPointLoad, legacy.pointLoad);
    Set(Item::LegacyLineLoad, legacy.lineLoad);
    Set(Item::LegacyStripLoad, legacy.stripLoad);
    Set(Item::LegacyStripWidth, legacy.stripWidth);
}

void TProgramData::SetWallCode(int code) {
    wallCode_ = code;
    Changed();
}

void TProgramData::Set(Option option, bool on) {
    options_[static_cast<std::size_t>(option)] = on;
    Changed();
}

void TProgramData::SetEarthPressureMode(int mode) {
    earthPressureMode_ = mode;
    // The switch follows the mode, so the two agree after every call.
    useUserPressure_ = mode == kUserPressure;
    Changed();
}

void TProgramData::SetLongTerm(bool on) {
    longTerm_ = on;
    Changed();
}

// No Changed call: these counts describe the stage files, not an input value.
void TProgramData::SetStageFileCounts(bool meiCount, bool tiebackCount) {
    hasMEICount_ = meiCount;
    hasTiebackCount_ = tiebackCount;
}

// --- State ---------------------------------------------------------------------------

bool TProgramData::IsModified() const {
    if (modified_) return true;
    for (int i = 0; i < tables_->Count(); ++i) {
        if (tables_->At(i).IsModified()) return true;
    }
    return false;
}

void TProgramData::SetModified(bool modified) {
    modified_ = modified;
    // True sets only the project's flag; the tables keep theirs.
    if (modified) return;
    for (int i = 0; i < tables_->Count(); ++i) tables_->At(i).SetModified(false);
}

tables::TGridTable& TProgramData::Table(std::string_view name) const { return tables_->Table(name); }

}  // namespace torven::data
