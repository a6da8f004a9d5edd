/*
 * Keeps a private working copy of a data file and builds design variants from it. The constructor
 * copies the file into a private folder and opens it, then walks every stage. From the stages it
 * gathers the wall geometry, the deepest excavation, the least of the deepest user curves, the
 * tieback count and the curve flags, and it refuses any stage whose wall differs from stage 1.
 * Variant reopens the file, or reloads each stage, so every request starts from the saved data. It
 * then applies the increment count, strength factor and stiffness, and returns the input text or
 * the stage texts joined.
 */
#include "frontend/design/DesignProject.h"

#include <algorithm>

#include "frontend/data/UnitLabel.h"
#include "frontend/project/FileLayout.h"
#include "frontend/project/InputFileWriter.h"
#include "frontend/project/PrivateFolder.h"
#include "frontend/project/ProjectFiles.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/ReadProblem.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/TProgramData.h"
#include "frontend/design/DesignError.h"
#include "frontend/design/StrengthReduction.h"
#include "frontend/tables/TFloatColumn.h"
#include "frontend/tables/TGridTable.h"

namespace torven::design {

namespace {

namespace fs = std::filesystem;

// The EI column of the stiffness table: Variant writes to it, and the constructor reads its unit.
constexpr int kStiffnessEIColumn = 3;

}  // namespace

DesignProject::DesignProject(tables::TableSet& tables, const fs::path& file) : tables_(tables), file_(file) {
    // Only an existing regular file is accepted, and anything else is refused before a private
    // folder is made.
    if (!fs::is_regular_file(file)) throw DesignError(file.string() + ": there is no such data file");
    // A staged file is cut into stage files beside the file read.
    privateFolder_ = std::make_unique<data::PrivateFolder>("torven-design", "the stage files");
    opened_ = privateFolder_->path() / file.filename();
    // The copy is the file that gets opened, so any stage files are written in the private folder
    // and the user's file is only read.
    fs::copy_file(file, opened_);
    Open();
    units_ = project_->Units();
    stages_ = project_->NumStages();
    // Long-term analysis is considered only for files with a single stage.
    longTerm_ = stages_ == 1 && project_->LongTerm();
    for (int stage = 1; stage <= stages_; ++stage) {
        // A single-stage project was already loaded by Open.
        if (stages_ > 1) LoadStage(stage);
        const WallGeometry wall = GeometryOf(*project_);
        if (stage == 1) {
            geometry_ = wall;
        } else if (wall.increments != geometry_.increments || wall.incrementLength != geometry_.incrementLength) {
            throw DesignError(file.string() + ": stage " + std::to_string(stage) +
                              " has another wall (increments or increment length) than stage 1");
        }
        // Across stages the project keeps the deepest excavation, the least deepest user curve,
        // the most tiebacks, and each curve flag that any stage sets.
        geometry_.excavation = std::max(geometry_.excavation, wall.excavation);
        if (wall.deepestUserCurve) {
            // value_or lets the first stage that has a curve take its own depth.
            geometry_.deepestUserCurve = std::min(wall.deepestUserCurve.value(),
                                                  geometry_.deepestUserCurve.value_or(*wall.deepestUserCurve));
        }
        tiebacks_ = std::max(tiebacks_, project_->NTieback());
        userCurves_ = userCurves_ || project_->UseUserPY();
        meiCurves_ = meiCurves_ || project_->UseMEI();
    }
    // The stiffness unit is read from the stage loaded last; a column that is not a float column
    // leaves the unit unset.
    const tables::TGridTable& stiffness = project_->Table(data::tbl::kStiffness);
    if (const auto* ei = dynamic_cast<const tables::TFloatColumn*>(&stiffness.Column(kStiffnessEIColumn))) {
        stiffnessUnit_ = data::UnitLabel(ei->UnitCode(), stiffness.UnitSystem());
    }
}

DesignProject::~DesignProject() = default;

void DesignProject::Open() {
    // The old project is released before reopening, so a failed open leaves project_ empty.
    project_.reset();
    data::OpenedProject opened = data::OpenProject(tables_, opened_, data::VariantForFile(file_));
    if (opened.problem) throw DesignError(file_.string() + ": " + data::ReadProblemText(*opened.problem));
    project_ = std::move(opened.project);
}

void DesignProject::LoadStage(int stage) {
    project_->SetCurrentStage(stage);
    if (const auto problem = data::LoadCurrentStage(*project_)) {
        throw DesignError(file_.string() + ": stage " + std::to_string(stage) + ": " + data::ReadProblemText(*problem));
    }
}

void DesignProject::Apply(const VariantRequest& request, ProjectVariant& variant) {
    LengthChange change = SetWallIncrements(*project_, request.increments);
    // Only the first invalid reason is kept, while left-out items from every stage accumulate.
    if (variant.change.invalid.empty()) variant.change.invalid = change.invalid;
    for (std::string& what : change.leftOut) variant.change.leftOut.push_back(std::move(what));
    // A factor of 1 leaves the strengths unchanged, so the reduction is skipped.
    if (request.strengthFactor != 1) ReduceStrength(*project_, request.strengthFactor);
    if (request.stiffness) {
        tables::TGridTable& stiffness = project_->Table(data::tbl::kStiffness);
        // Every row of the EI column takes the single requested stiffness.
        for (int row = 0; row < stiffness.RowCount(); ++row) {
            stiffness.Cell(kStiffnessEIColumn, row).SetFloat(*request.stiffness);
        }
    }
}

ProjectVariant DesignProject::Variant(const VariantRequest& request) {
    ProjectVariant variant;
    if (stages_ == 1) {
        // Reopening discards the changes the previous variant made.
        Open();
        Apply(request, variant);
        variant.text = data::InputFileText(*project_);
        return variant;
    }
    // Each stage is read afresh from its stage file.
    for (int stage = 1; stage <= stages_; ++stage) {
        LoadStage(stage);
        // Items this stage adds get its number as a prefix, for example "stage 2: ", leaving
        // earlier stages' items as they were.
        const std::size_t leftBefore = variant.change.leftOut.size();
        Apply(request, variant);
        for (std::size_t i = leftBefore; i < variant.change.leftOut.size(); ++i) {
            variant.change.leftOut[i] = "stage " + std::to_string(stage) + ": " + variant.change.leftOut[i];
        }
        // Stage texts are joined in stage order.
        variant.text += data::StageFileText(*project_);
    }
    return variant;
}

}  // namespace torven::design
