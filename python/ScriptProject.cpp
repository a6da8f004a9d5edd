/*
 * Wraps a study project for scripts. Names are looked up in the project's parameter catalog, and
 * values are checked against the catalog's range before the project changes. Reader and range
 * errors become the ReadFailure and ParameterFailure the bindings raise. New writes File New's
 * project into a private folder and then opens it through the same constructor as Open, so both
 * paths read a file from disk.
 */
#include "python/ScriptProject.h"

#include <cmath>
#include <limits>

#include "frontend/project/InputFileWriter.h"
#include "frontend/project/PrivateFolder.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TextFile.h"
#include "frontend/results/ProjectPlotContext.h"
#include "frontend/study/ClosestNames.h"
#include "frontend/study/ParameterCatalog.h"
#include "frontend/study/StudyError.h"
#include "frontend/tables/MainTables.h"
#include "python/ScriptErrors.h"
#include "frontend/study/StudyProject.h"

namespace torven::script {

namespace {

namespace fs = std::filesystem;

// The catalog's open ends are the largest double; a script sees infinity.
double Bound(double value) {
    // Only exactly ±max maps to infinity: -max gives -inf, while 1e308 passes through unchanged.
    return std::fabs(value) == std::numeric_limits<double>::max() ? std::copysign(INFINITY, value) : value;
}

// Failure for a name not in the catalog: the message lists the known names, closest holds the
// nearest ones, and known stays false with a 0..0 range.
ParameterFailure UnknownName(const study::ParameterCatalog& catalog, const std::string& name) {
    const std::vector<std::string> names = catalog.Names();
    ParameterFailure failure(study::UnknownNameMessage("parameter", name, names));
    failure.name = name;
    failure.closest = study::ClosestNames(name, names);
    return failure;
}

// Appends the allowed range to the reason and carries the bounds with open ends as infinity, so a
// script can read the range without parsing the message.
ParameterFailure Refused(const study::ProjectParameter& parameter, const std::string& message) {
    ParameterFailure failure(message + " (allowed range " + study::RangeText(parameter) + ")");
    failure.name = parameter.name;
    failure.known = true;
    failure.low = Bound(parameter.low);
    failure.high = Bound(parameter.high);
    return failure;
}

// Linear scan; the first parameter with an exactly equal name wins, and a miss throws instead of
// returning a sentinel.
const study::ProjectParameter& Lookup(const study::ParameterCatalog& catalog, const std::string& name) {
    for (const study::ProjectParameter& parameter : catalog.Parameters()) {
        if (parameter.name == name) return parameter;
    }
    throw UnknownName(catalog, name);
}

}  // namespace

ScriptProject::ScriptProject(const fs::path& file, const fs::path& tablesDirectory,
                             std::unique_ptr<data::PrivateFolder> folder)
    : folder_(std::move(folder)), fileName_(file.filename().string()),
      tables_(tables::LoadMainTables(tablesDirectory)) {
    // Only a project read error is converted, into a ReadFailure with the file, the line reached
    // and the item; other exceptions pass through.
    try {
        project_ = std::make_unique<study::StudyProject>(tables_, file);
    } catch (const study::ProjectReadError& error) {
        const data::ReadProblem& problem = error.Problem();
        throw ReadFailure(error.what(), file.string(), problem.LineReached(), problem.item);
    }
}

ScriptProject::~ScriptProject() = default;

std::unique_ptr<ScriptProject> ScriptProject::Open(const fs::path& file, const fs::path& tablesDirectory) {
    // No folder: an opened project stays in the user's file.
    return std::unique_ptr<ScriptProject>(new ScriptProject(file, tablesDirectory, nullptr));
}

std::unique_ptr<ScriptProject> ScriptProject::New(const fs::path& tablesDirectory) {
    auto folder = std::make_unique<data::PrivateFolder>("torven-python", "the new project");
    // The folder goes to the returned project, so the file written into it lasts as long as the
    // project does.
    const fs::path file = folder->path() / std::string(data::kNewProjectFileName);
    {
        // These tables serve only to create and write the new project; the constructor loads its
        // own set from the same directory.
        tables::TableSet tables = tables::LoadMainTables(tablesDirectory);
        auto project = data::TProgramData::CreateNew(tables);
        project->SetFileName(file);
        data::SaveOutputFile(file, data::InputFileText(*project));
    }
    return std::unique_ptr<ScriptProject>(new ScriptProject(file, tablesDirectory, std::move(folder)));
}

double ScriptProject::Get(const std::string& name) const {
    return Lookup(project_->Catalog(), name).get();
}

void ScriptProject::Set(const std::string& name, double value) {
    const study::ProjectParameter& parameter = Lookup(project_->Catalog(), name);
    // The catalog's range is checked first. A value inside it can still be refused by the project,
    // and that StudyError is reported with the same range.
    if (const auto problem = study::RangeProblem(parameter, value)) throw Refused(parameter, *problem);
    try {
        project_->SetValue(name, value);
    } catch (const study::StudyError& error) {
        throw Refused(parameter, error.what());
    }
}

std::vector<ParameterInfo> ScriptProject::Parameters() const {
    std::vector<ParameterInfo> parameters;
    for (const study::ProjectParameter& parameter : project_->Catalog().Parameters()) {
        parameters.push_back({parameter.name, parameter.get(), parameter.unit, Bound(parameter.low),
                              Bound(parameter.high), parameter.integer});
    }
    return parameters;
}

void ScriptProject::Save(const fs::path& target) { project_->SaveAs(target); }

std::string ScriptProject::DataFileText(std::string& refusal) {
    // The three leading arguments are left empty; refusal is an out-parameter filled when the
    // project's run checks refuse it.
    return project_->DataFileText({}, {}, {}, refusal);
}

std::string ScriptProject::FileName() const { return fileName_; }

results::PlotFileContext ScriptProject::PlotContext() const { return results::PlotContextOf(project_->Project()); }

int ScriptProject::UnitSystem() const { return project_->Project().Units(); }

int ScriptProject::StageCount() const { return project_->Project().NumStages(); }

}  // namespace torven::script
