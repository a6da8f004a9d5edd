#pragma once
// The user's project as the design varies it: each variant is the data file
// text at a wall length, optionally with the soil's strength divided by a
// factor and the wall's EI replaced. Every variant starts from the project as
// read, so none keeps another's changes. A staged project is read from a
// private copy, so its stage files are cut there and never beside the user's
// data file; every stage gets the same wall.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "frontend/design/LengthRange.h"
#include "frontend/design/WallLength.h"

namespace torven::data {
class PrivateFolder;
class TProgramData;
}  // namespace torven::data
namespace torven::tables {
class TableSet;
}

namespace torven::design {

struct ProjectVariant {
    std::string text;
    LengthChange change;
};

struct VariantRequest {
    int increments = 0;
    double strengthFactor = 1;          // 1: the soil as given
    std::optional<double> stiffness;    // EI of every wall stiffness row
};

class DesignProject {
public:
    // Throws DesignError with the reader's message when the file cannot be read.
    DesignProject(tables::TableSet& tables, const std::filesystem::path& file);
    ~DesignProject();
    DesignProject(const DesignProject&) = delete;
    DesignProject& operator=(const DesignProject&) = delete;

    // 1 English, 2 SI, 3 free units.
    int UnitSystem() const { return units_; }
    int StageCount() const { return stages_; }
    // Whether the project has a long-term case (unstaged projects only).
    bool LongTerm() const { return longTerm_; }
    int TiebackCount() const { return tiebacks_; }
    bool UsesUserCurves() const { return userCurves_; }
    bool UsesMEICurves() const { return meiCurves_; }
    // The excavation is the deepest of the stages'. Throws DesignError when
    // the stages' walls differ.
    const WallGeometry& Geometry() const { return geometry_; }
    // The unit of the wall stiffness table's EI.
    const std::string& StiffnessUnit() const { return stiffnessUnit_; }

    ProjectVariant Variant(const VariantRequest& request);

private:
    void Open();
    void LoadStage(int stage);
    void Apply(const VariantRequest& request, ProjectVariant& variant);

    tables::TableSet& tables_;
    std::filesystem::path file_;
    std::unique_ptr<data::PrivateFolder> privateFolder_;   // staged projects only
    std::filesystem::path opened_;
    std::unique_ptr<data::TProgramData> project_;
    int units_ = 1;
    int stages_ = 1;
    bool longTerm_ = false;
    int tiebacks_ = 0;
    bool userCurves_ = false;
    bool meiCurves_ = false;
    WallGeometry geometry_;
    std::string stiffnessUnit_;
};

}  // namespace torven::design
