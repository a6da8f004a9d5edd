#pragma once
// Every item of a project a study can vary, by a stable lower-case name:
// the numeric fields of the wall dialogs (wall.free_height, water.backfill_depth,
// ...) and the real cells of the list tables that the project uses
// (tieback[1].prestress, soil[2].friction_angle for both rows of a layer
// that holds one value in both, soil[2].friction_angle.top for one). Values are in the units the windows
// show them in.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torven::data {
class TProgramData;
}

namespace torven::study {

struct ProjectParameter {
    std::string name;
    std::string unit;   // label in the project's unit system; empty: none
    double low = 0;     // allowed range, as typed entry allows it
    double high = 0;
    bool integer = false;   // values are rounded to whole numbers
    std::function<double()> get;
    // Stores through the same rules as typed entry; throws StudyError.
    std::function<void(double)> set;
};

class ParameterCatalog {
public:
    // The catalog reads and writes `project`, which must outlive it.
    explicit ParameterCatalog(data::TProgramData& project);
    // A catalog of parameters gathered elsewhere (the stages of a staged project).
    explicit ParameterCatalog(std::vector<ProjectParameter> parameters) : parameters_(std::move(parameters)) {}

    const std::vector<ProjectParameter>& Parameters() const { return parameters_; }
    std::vector<std::string> Names() const;
    // Throws StudyError naming the closest names when the name is unknown.
    const ProjectParameter& Find(const std::string& name) const;

private:
    std::vector<ProjectParameter> parameters_;
};

// "[0, 90]"; an open end is "-inf" or "inf".
std::string RangeText(const ProjectParameter& parameter);
// "value 95 of wall.free_height is outside its range [0, 90]", or none.
std::optional<std::string> RangeProblem(const ProjectParameter& parameter, double value);

}  // namespace torven::study
