/*
 * Provides run and run_many, which analyse Projects or data-file paths. Each item is first turned
 * into a Prepared request while the interpreter's lock is held, because that step reads Python
 * objects. The lock is then released for the analyses themselves, and Returned wraps each
 * RunResult into a Python object once the lock is held again. A project whose checks refuse its
 * values is never sent to the engine: it gets a result with the refused status and the refusal as
 * its message.
 */
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>


#include "frontend/project/TextFile.h"
#include "frontend/study/ResultRow.h"
#include "python/Bindings.h"
#include "python/ModuleFiles.h"
#include "python/ScriptProject.h"
#include "python/ScriptRun.h"

namespace py = pybind11;

namespace torven::script {

namespace {

namespace fs = std::filesystem;

// What one analysis needs, taken from a Project or a data file while the
// interpreter's lock is held; a refused project runs nothing.
struct Prepared {
    AnalysisRequest request;
    std::string refusal;
};

// For a Project, DataFileText both produces the text and, on refusal, fills prepared.refusal; the
// file name, plot context and unit system come from the same project, so graph names and units
// match what is run.
Prepared Prepare(const py::object& item, const std::optional<fs::path>& workFolder, const fs::path& engine) {
    Prepared prepared;
    prepared.request.workFolder = workFolder;
    if (py::isinstance<ScriptProject>(item)) {
        ScriptProject& project = item.cast<ScriptProject&>();
        prepared.request.dataText = project.DataFileText(prepared.refusal);
        prepared.request.fileName = project.FileName();
        prepared.request.context = project.PlotContext();
        prepared.request.unitSystem = project.UnitSystem();
        return prepared;
    }
    // A data file runs as it is; the project read from it only names the
    // graphs' lines, as for torven-run --export.
    const fs::path file = py::module_::import("os").attr("fspath")(item).cast<std::string>();
    prepared.request.dataText = data::ReadFileText(file);
    prepared.request.fileName = file.filename().string();
    try {
        // A file that cannot be opened as a project still runs; its request then keeps its default
        // plot context and unit system.
        const auto project = ScriptProject::Open(file, engine);
        prepared.request.context = project->PlotContext();
        prepared.request.unitSystem = project->UnitSystem();
    } catch (const std::exception&) {
        // The run says what is wrong with the file.
    }
    return prepared;
}

RunResult Analyse(const Prepared& prepared, const fs::path& engine) {
    // A refusal returns before the engine, passing the project's unit system so the result's units
    // still match the project.
    if (!prepared.refusal.empty()) return NotRunResult(study::kStatusRefused, prepared.refusal, prepared.request.unitSystem);
    return RunAnalysis(prepared.request, engine);
}

// Takes the result by value and copies status and messages first, because result is moved into the
// Python object that AnalysisError then carries.
py::object Returned(RunResult result, bool strict) {
    const std::string status = result.status;
    const std::vector<std::string> messages = result.messages;
    py::object object = py::cast(std::move(result));
    if (strict && status != "ok") {
        // Status failed with one message gives "the analysis ended with status 'failed'" followed
        // by that message on a line of its own.
        std::string text = "the analysis ended with status '" + status + "'";
        for (const std::string& message : messages) text += "\n" + message;
        RaiseAnalysisError(text, messages, object);
    }
    return object;
}

py::object Run(const py::object& item, const std::optional<fs::path>& workdir, bool strict) {
    const fs::path engine = ModuleEngineDirectory();
    const Prepared prepared = Prepare(item, workdir, engine);
    RunResult result;
    {
        // Only the analysis runs without the lock; Prepare and Returned touch Python objects and
        // need it.
        py::gil_scoped_release released;
        result = Analyse(prepared, engine);
    }
    return Returned(std::move(result), strict);
}

// Analyses side by side on the runner's worker processes; results come
// back in the order given.
py::list RunMany(const py::iterable& items, int workers, bool strict) {
    // Every item is prepared before any analysis starts, so a bad item raises before the engine
    // runs anything.
    if (workers < 1) throw py::value_error("workers must be at least 1");
    const fs::path engine = ModuleEngineDirectory();
    std::vector<Prepared> prepared;
    for (const py::handle item : items) {
        // Every item runs without a work folder, so run_many always uses private folders.
        prepared.push_back(Prepare(py::reinterpret_borrow<py::object>(item), std::nullopt, engine));
    }
    std::vector<RunResult> results(prepared.size());
    {
        py::gil_scoped_release released;
        std::vector<AnalysisRequest> requests;
        std::vector<std::size_t> runs;
        for (std::size_t i = 0; i < prepared.size(); ++i) {
            // Refused items get their result at once and take no worker; runs records, for each
            // request sent, the index of the item it came from.
            if (!prepared[i].refusal.empty()) {
                results[i] = Analyse(prepared[i], engine);
                continue;
            }
            requests.push_back(prepared[i].request);
            runs.push_back(i);
        }
        std::vector<RunResult> ran = RunAnalyses(requests, engine, workers);
        // Maps results back to input order: for items 0, 1 and 2 with item 1 refused, runs is {0,
        // 2}, so ran[1] lands in results[2].
        for (std::size_t r = 0; r < runs.size(); ++r) results[runs[r]] = std::move(ran[r]);
    }
    py::list returned;
    // With strict, the first result that is not ok raises, and the results after it are not
    // returned.
    for (RunResult& result : results) returned.append(Returned(std::move(result), strict));
    return returned;
}

}  // namespace

void BindRun(py::module_& module) {
    module.def("run", &Run, py::arg("project"), py::arg("workdir") = py::none(), py::arg("strict") = false,
               "Analyses a Project or a data file (a path) and returns its Result. The data file is written "
               "into a private folder, removed afterwards, unless workdir names a folder to run in, where the "
               "outputs then stay (result.report_file and the like). The engine runs in a process of its own "
               "and other Python threads go on meanwhile. With strict=True a run whose status is not 'ok' "
               "raises AnalysisError; otherwise the problems are in result.messages.");
    module.def("run_many", &RunMany, py::arg("projects"), py::arg("workers") = 1, py::arg("strict") = false,
               "Analyses Projects or data files on up to `workers` worker processes, each loading the engine "
               "once, and returns their Results in the order given: the same results as run() on each in turn. "
               "An analysis whose process crashes costs only itself (status 'crashed').");
}

}  // namespace torven::script
