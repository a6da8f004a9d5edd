/*
 * Builds the list of a project's numeric values that a study may vary, each with a name, a unit, a
 * range and a getter and setter bound to the project. Dialog fields come first, under the names in
 * kFieldNames. Then, for each table whose option the project uses, one parameter is added per row
 * and visible float column, and soil rows add their nested layer tables too. Getters and setters
 * hold references and pointers into the project, so the catalog must not outlive it. Find looks
 * names up and turns a miss into a message that lists the closest names.
 */
#include "frontend/study/ParameterCatalog.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

#include "frontend/data/GeneralFormat.h"
#include "frontend/data/NumericEntry.h"
#include "frontend/data/UnitLabel.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/DialogFields.h"
#include "frontend/study/ClosestNames.h"
#include "frontend/study/NumberText.h"
#include "frontend/study/StudyError.h"
#include "frontend/tables/TFloatColumn.h"
#include "frontend/tables/TGridTable.h"

namespace torven::study {

namespace {

using data::TProgramData;
using tables::TFloatColumn;
using tables::TGridTable;

// The largest double stands for an open bound; RangeText prints it as inf.
constexpr double kNoBound = std::numeric_limits<double>::max();

// Study names of the dialog fields, by control name; the wall-properties
// copy of the free height is the same item as the configuration's.
struct FieldName {
    std::string_view control;
    std::string_view name;
};
// AddFields looks up each control in the wall-properties fields, then in the configuration fields,
// and adds a parameter for every match; Find returns the first of any parameters with the same
// name.
constexpr std::array kFieldNames = {
    FieldName{"deNI", "wall.increments"},          FieldName{"deXGS", "wall.increment_length"},
    FieldName{"deXLN", "wall.max_deflection"},      FieldName{"deSlope", "wall.closure_tolerance"},
    FieldName{"deHL", "wall.free_height"},          FieldName{"deWidth", "wall.active_width"},
    FieldName{"dePYW", "wall.py_width"},            FieldName{"deHW", "water.backfill_depth"},
    FieldName{"DeHW2", "water.excavation_depth"},   FieldName{"deGw", "wall.active_factor"},
    FieldName{"beta", "backfill.slope"},            FieldName{"deSP", "surcharge.uniform"},
};

// Short names of columns whose captions are long.
struct ColumnName {
    std::string_view caption;
    std::string_view name;
};
// Captions are compared after Words has lower-cased them and turned runs of other characters into
// single spaces; a caption that is not listed becomes its words joined by underscores.
constexpr std::array kColumnNames = {
    ColumnName{"depth from top of wall", "depth"},
    ColumnName{"cross sectional area of steel rod", "area"},
    ColumnName{"elastic modulus of steel", "modulus"},
    ColumnName{"unbonded anchor length", "unbonded_length"},
    ColumnName{"angle from horizontal", "angle"},
    ColumnName{"anchor spacing in each row", "spacing"},
    ColumnName{"prestressing force", "prestress"},
    ColumnName{"depth at bottom of the layer", "bottom_depth"},
    ColumnName{"total unit weight", "unit_weight"},
    ColumnName{"cohesive strength", "cohesion"},
    ColumnName{"friction angle deg", "friction_angle"},
    ColumnName{"optional earth pressure coefficient", "earth_pressure_coefficient"},
    ColumnName{"k py", "k_py"},
    ColumnName{"depth measured from the top of the wall", "depth"},
    ColumnName{"lateral distributed line load", "load"},
};

// Tables by study name and the option that makes the project use them.
struct TableName {
    std::string_view table;
    std::string_view name;
    // used decides from the project's options whether the table's rows are offered at all;
    // physical gives non-angle columns a lower bound of zero through SetRange.
    bool (*used)(const TProgramData&);
    bool physical;                // values below zero mean nothing
};
const std::array kTableNames = {
    TableName{data::tbl::kSoil, "soil", [](const TProgramData& p) { return p.GenPY() || p.GenPressure(); }, true},
    TableName{data::tbl::kLongSoil, "long_soil", [](const TProgramData& p) { return p.LongTerm(); }, true},
    TableName{data::tbl::kStiffness, "stiffness", [](const TProgramData&) { return true; }, true},
    TableName{data::tbl::kTiebacks, "tieback", [](const TProgramData& p) { return p.UseTiebacks(); }, true},
    TableName{data::tbl::kRestraints, "restraint", [](const TProgramData& p) { return p.UseRestraints(); }, false},
    TableName{data::tbl::kConcentratedLoads, "load", [](const TProgramData& p) { return p.UseConcLoads(); }, false},
    TableName{data::tbl::kSprings, "spring", [](const TProgramData& p) { return p.UseSprings(); }, true},
    TableName{data::tbl::kPYModifiers, "py_modifier", [](const TProgramData& p) { return p.UsePYMod(); }, false},
    TableName{data::tbl::kSurcharges, "surcharge", [](const TProgramData& p) { return p.UseSurcharge(); }, false},
    TableName{data::tbl::kDistLoad, "pressure", [](const TProgramData& p) { return p.UseUserPressure(); }, false},
    TableName{data::tbl::kLongDist, "long_pressure", [](const TProgramData& p) { return p.LongTerm(); }, false},
};

// Captions joined, lower case, words apart; "(" and the like are dropped.
std::string Words(const TFloatColumn& column) {
    // Each run of non-alphanumeric characters becomes one '\0' marker, which turns into a space
    // only when another letter follows, so leading, repeated and trailing separators vanish. For
    // example, the caption lines Friction and Angle (deg) give friction angle deg.
    std::string words;
    for (const std::string& line : column.Captions()) {
        for (const char c : line) {
            const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
            if (letter) {
                if (!words.empty() && words.back() == '\0') words.back() = ' ';
                words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            } else if (!words.empty() && words.back() != '\0') {
                words += '\0';
            }
        }
        // Ends each caption line with a marker so that words on adjacent lines do not run
        // together.
        if (!words.empty() && words.back() != '\0') words += '\0';
    }
    while (!words.empty() && words.back() == '\0') words.pop_back();
    return words;
}

std::string ColumnStudyName(const TFloatColumn& column) {
    const std::string words = Words(column);
    for (const ColumnName& known : kColumnNames) {
        if (words == known.caption) return std::string(known.name);
    }
    std::string name = words;
    // An unlisted caption's spaces become underscores, so the words a b would give a_b.
    for (char& c : name) c = c == ' ' ? '_' : c;
    return name;
}

void AddField(std::vector<ProjectParameter>& parameters, TProgramData& project, const dialogs::NumericField& field,
              std::string_view name) {
    ProjectParameter parameter;
    parameter.name = std::string(name);
    // Only fields with a unit code get a label, in the project's current unit system.
    parameter.unit = field.unitCode.empty() ? "" : data::FieldUnitLabel(field.unitCode, project.Units());
    // Bounds at or beyond dialogs::kUnbounded widen to the open bound, so RangeText shows them as
    // infinite.
    parameter.low = field.minVal <= -dialogs::kUnbounded ? -kNoBound : static_cast<double>(field.minVal);
    parameter.high = field.maxVal >= dialogs::kUnbounded ? kNoBound : static_cast<double>(field.maxVal);
    parameter.integer = field.integerOnly;
    // get calls the field's load function at call time, so it sees the project as it is then.
    parameter.get = [&project, load = field.load] { return static_cast<double>(load(project)); };
    // set checks the value as if it were typed in: NumberText formats it and CheckEntry applies
    // the field's integer and range rules. An invalid value throws StudyError, prefixed with the
    // parameter name, and the project is not changed.
    parameter.set = [&project, field, name = parameter.name](double value) {
        data::NumericRules rules;
        rules.integerOnly = field.integerOnly;
        rules.minVal = field.minVal;
        rules.maxVal = field.maxVal;
        const data::EntryCheck check = data::CheckEntry(NumberText(value), rules);
        if (!check.valid) throw StudyError(name + ": " + check.message);
        field.store(project, check.value);
    };
    parameters.push_back(std::move(parameter));
}

void AddFields(std::vector<ProjectParameter>& parameters, TProgramData& project) {
    for (const FieldName& known : kFieldNames) {
        for (const auto fields : {dialogs::WallPropertiesFields(), dialogs::WallConfigurationFields()}) {
            for (const dialogs::NumericField& field : fields) {
                if (field.name == known.control) AddField(parameters, project, field, known.name);
            }
        }
    }
}

// Angles are bounded; other quantities of soil, wall and anchors are not
// negative.
void SetRange(ProjectParameter& parameter, const std::string& column, bool physical) {
    // Bounds start open; angle gets [-90, 90], friction_angle gets [0, 90], other columns of
    // physical tables get [0, inf), and the rest stay unbounded.
    parameter.low = -kNoBound;
    parameter.high = kNoBound;
    if (column == "angle") {
        parameter.low = -90;
        parameter.high = 90;
    } else if (column == "friction_angle") {
        parameter.low = 0;
        parameter.high = 90;
    } else if (physical) {
        parameter.low = 0;
    }
}

void AddCells(std::vector<ProjectParameter>& parameters, const std::string& prefix, TGridTable& table,
              bool physical, std::string_view rowSuffix = {}, int onlyRow = -1) {
    for (int c = 0; c < table.ColumnCount(); ++c) {
        // Only visible float columns become parameters; columns of other types are skipped.
        auto* column = dynamic_cast<TFloatColumn*>(&table.Column(c));
        if (column == nullptr || !column->Visible()) continue;
        // A name for all rows only where they hold one value, so that the
        // project's own value is one number and comes back exactly.
        bool uniform = true;
        // With onlyRow set this loop never runs and the column counts as uniform; otherwise every
        // row is compared with row 0, and a column whose rows differ gets no parameter.
        for (int row = 1; onlyRow < 0 && row < table.RowCount(); ++row) {
            uniform = uniform && column->GetFloat(row) == column->GetFloat(0);
        }
        if (!uniform) continue;
        const std::string columnName = ColumnStudyName(*column);
        ProjectParameter parameter;
        parameter.name = prefix + "." + columnName + std::string(rowSuffix);
        parameter.unit = column->UnitCode().empty() ? "" : data::UnitLabel(column->UnitCode(), table.UnitSystem());
        SetRange(parameter, columnName, physical);
        // first and last bound the rows the setter writes: all of them when onlyRow is -1,
        // otherwise just that one (onlyRow 1 gives rows 1 up to 2, exclusive). The getter reads
        // row first.
        const int first = onlyRow < 0 ? 0 : onlyRow;
        const int last = onlyRow < 0 ? table.RowCount() : onlyRow + 1;
        // The lambdas hold the column pointer, so they act on the table's column as it is when
        // called.
        parameter.get = [column, first] { return static_cast<double>(column->GetFloat(first)); };
        parameter.set = [column, first, last](double value) {
            for (int row = first; row < last; ++row) column->SetFloat(row, value);
        };
        parameters.push_back(std::move(parameter));
    }
}

// A soil layer's parameters: each column for both rows where they are
// equal, then top and bottom.
void AddLayer(std::vector<ProjectParameter>& parameters, const std::string& prefix, TGridTable& layer) {
    // Names without a suffix come first; they appear only for columns whose two rows are equal.
    AddCells(parameters, prefix, layer, true);
    // Only a layer with exactly two rows gets separate .top and .bottom names, for row 0 and row
    // 1.
    if (layer.RowCount() != 2) return;
    AddCells(parameters, prefix, layer, true, ".top", 0);
    AddCells(parameters, prefix, layer, true, ".bottom", 1);
}

void AddTables(std::vector<ProjectParameter>& parameters, TProgramData& project) {
    for (const TableName& known : kTableNames) {
        if (!known.used(project)) continue;
        TGridTable& table = project.Table(known.table);
        for (int row = 0; row < table.RowCount(); ++row) {
            // Names count rows from 1, so row 0 of the soil table gets the prefix soil[1].
            const std::string prefix = std::string(known.name) + "[" + std::to_string(row + 1) + "]";
            AddCells(parameters, prefix, table, known.physical, {}, row);
            // Each row of both soil tables holds a nested layer table in its soil-parameters
            // column, and that table's parameters share the row's prefix.
            if (known.table == data::tbl::kSoil || known.table == data::tbl::kLongSoil) {
                AddLayer(parameters, prefix, table.Column(data::tbl::kSoilParametersColumn).GetTable(row));
            }
        }
    }
}

}  // namespace

ParameterCatalog::ParameterCatalog(TProgramData& project) {
    AddFields(parameters_, project);
    AddTables(parameters_, project);
}

std::vector<std::string> ParameterCatalog::Names() const {
    std::vector<std::string> names;
    for (const ProjectParameter& parameter : parameters_) names.push_back(parameter.name);
    return names;
}

const ProjectParameter& ParameterCatalog::Find(const std::string& name) const {
    // A linear search in which the first parameter with the name wins; a miss throws with up to
    // three of the closest names.
    for (const ProjectParameter& parameter : parameters_) {
        if (parameter.name == name) return parameter;
    }
    throw StudyError(UnknownNameMessage("parameter", name, Names()));
}

std::string RangeText(const ProjectParameter& parameter) {
    // A bound equal to the open bound prints as -inf or inf, so a physical column shows [0, inf].
    auto bound = [](double v) { return std::fabs(v) == kNoBound ? std::string(v < 0 ? "-inf" : "inf") : NumberText(v); };
    return "[" + bound(parameter.low) + ", " + bound(parameter.high) + "]";
}

std::optional<std::string> RangeProblem(const ProjectParameter& parameter, double value) {
    // NaN and infinities are refused before the range test, since a NaN fails both comparisons and
    // would otherwise be reported as outside the range.
    if (!std::isfinite(value)) return "value of " + parameter.name + " is not a finite number";
    if (value >= parameter.low && value <= parameter.high) return std::nullopt;
    return "value " + NumberText(value) + " of " + parameter.name + " is outside its range " + RangeText(parameter);
}

}  // namespace torven::study
