/*
 * Builds and saves the input data file and the stage files. PrepareForSave first trims the
 * project's tables to what the writer will emit, so table contents match the text; then the text
 * is built, saved, and the project marked unmodified with its stage-file layout flags set to the
 * current layout.
 */
#include "frontend/project/InputFileWriter.h"

#include "frontend/project/DataSetWriter.h"
#include "frontend/project/FileCodes.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/RecordText.h"
#include "frontend/project/StageFiles.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TextFile.h"
#include "frontend/tables/TGridTable.h"

namespace torven::data {

std::string InputFileText(const TProgramData& p) {
    FileText out;
    WriteDataSet(p, p.Title(), false, out);
    // The long-term code is always written; only when it equals kLongTermCode does the long-term
    // set follow, with the same title.
    out.Add(IntText(p.LongTermCode()));
    if (p.LongTermCode() == kLongTermCode) {
        WriteDataSet(p, p.Title(), true, out);
        out.Add("0");
    }
    return out.Text();
}

std::string StageFileText(const TProgramData& p) {
    FileText out;
    WriteDataSet(p, StageTitle(p.CurrentStage(), p.Title()), false, out);
    // ReadStageFile compares this number with kLongTermCode to set the long-term flag.
    out.Add(IntText(p.CurrentStage()));
    return out.Text();
}

namespace {

void EmptyUnlessUsed(const TProgramData& p, bool used, std::string_view table) {
    if (!used) p.Table(table).SetRowCount(0);
}

// The surcharge rows go with the soil record of either data set.
bool WritesSoilRecord(const TProgramData& p) {
    return DeriveControlCodes(p, false).UsesSoilLayers() || (p.LongTerm() && DeriveControlCodes(p, true).UsesSoilLayers());
}

}  // namespace

void TProgramData::PrepareForSave() {
    ChangeBatch one(*this);
    EmptyUnlessUsed(*this, UseConcLoads(), tbl::kConcentratedLoads);
    EmptyUnlessUsed(*this, UseRestraints(), tbl::kRestraints);
    EmptyUnlessUsed(*this, UseUserPY(), tbl::kPYCurves);
    EmptyUnlessUsed(*this, UsePYMod(), tbl::kPYModifiers);
    // With both switches on, user pressure wins; KEP already reports user pressure in that case.
    if (useUserPressure_ && genPressure_) {
        genPressure_ = false;
        Changed();
    }
    // The writer stops after the wall record for analysis type 0, so the tables below are left
    // untouched.
    if (AnalysisType() == 0) return;
    tables::TGridTable& stiffness = Table(tbl::kStiffness);
    if (stiffness.RowCount() > 0) {
        // The same constant WriteStiffness writes, so the table matches the file.
        stiffness.Cell(tbl::kStiffnessChoiceColumn, stiffness.RowCount() - 1).SetInt(tbl::kConstantStiffness);
    }
    EmptyUnlessUsed(*this, UseSprings(), tbl::kSprings);
    EmptyUnlessUsed(*this, UseTiebacks(), tbl::kTiebacks);
    // Surcharges are emptied only when a soil record that would carry them is written.
    if (WritesSoilRecord(*this)) EmptyUnlessUsed(*this, UseSurcharge(), tbl::kSurcharges);
}

void TProgramData::WriteInputFile() {
    // Prepared before the text is built, so the file reflects the trimmed tables.
    PrepareForSave();
    SaveTextFile(FileName(), InputFileText(*this));
    SetModified(false);
    // What was just written is in the current layout.
    SetStageFileCounts(true, true);
}

void TProgramData::WriteStageFile() {
    PrepareForSave();
    SaveTextFile(StageFileName(), StageFileText(*this));
    SetModified(false);
    // What was just written is in the current layout, and is read back so; a
    // conversion of older stage files sets the flags again for each stage it reads.
    SetStageFileCounts(true, true);
}

}  // namespace torven::data
