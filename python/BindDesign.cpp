/*
 * Exposes the length design to Python as the design function and the DesignResult class. Design
 * turns its project argument into a data file, writing a Project into a private folder and using
 * any other argument as a path, then fills a DesignRequest and runs RunDesign with the interpreter
 * lock released. The outcome is converted back into Python objects: the JSON text through
 * json.loads, the CSV through CsvRows, and any designed data file text is saved into the same
 * folder and reopened as a Project. Bad arguments and refusals surface as ValueError before the
 * design runs.
 */
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <optional>
#include <utility>

#include "frontend/project/PrivateFolder.h"
#include "frontend/project/TextFile.h"
#include "python/Bindings.h"
#include "python/ModuleFiles.h"
#include "python/ScriptDesign.h"
#include "python/ScriptProject.h"

namespace py = pybind11;

namespace torven::script {

namespace {

namespace fs = std::filesystem;

// A design's answer, as Python objects.
struct DesignAnswer {
    std::string answerLine;
    std::vector<std::string> notes;
    py::object answer;    // design.json
    py::list rows;        // design.csv
    // Stays None when the design produced no data file text.
    py::object project;   // the designed Project, or None
};

// The data file the design reads: a path as given, a Project written into the
// private folder as it stands.
fs::path DataFileOf(const py::object& item, const fs::path& privateFolder) {
    // Anything other than a Project goes through os.fspath, so str and path-like objects name the
    // data file directly.
    if (!py::isinstance<ScriptProject>(item)) return py::module_::import("os").attr("fspath")(item).cast<std::string>();
    ScriptProject& project = item.cast<ScriptProject&>();
    std::string refusal;
    const std::string text = project.DataFileText(refusal);
    // A Project whose data file cannot be produced raises ValueError before anything is written.
    if (!refusal.empty()) throw py::value_error(refusal);
    // The Project's own file name is reused, but inside the private folder, so the user's file is
    // never written.
    const fs::path file = privateFolder / project.FileName();
    data::SaveOutputFile(file, text);
    return file;
}

DesignAnswer Design(const py::object& project, int workers, double factor, std::optional<double> maxDeflection,
                    std::optional<double> momentCapacity, std::optional<double> shearCapacity,
                    std::optional<double> tiebackCapacity, std::optional<std::pair<double, double>> range,
                    std::optional<fs::path> sections) {
    // Checked before any folder is made or file written.
    if (workers < 1) throw py::value_error("workers must be at least 1");
    // The folder object lives until Design returns, so the data file and the designed file stay
    // reachable while they are used.
    const data::PrivateFolder folder("torven-python", "the design");
    DesignRequest request;
    request.dataFile = DataFileOf(project, folder.path());
    request.criteria = {factor, maxDeflection, momentCapacity, shearCapacity, tiebackCapacity, range};
    request.sections = std::move(sections);
    request.workers = workers;
    const fs::path engine = ModuleEngineDirectory();
    DesignOutcome outcome;
    {
        // The lock is released for the whole run and nothing inside the block touches Python
        // objects; it is taken back when the scope ends.
        py::gil_scoped_release released;
        outcome = RunDesign(request, engine, PythonInterrupted);
    }
    // A stopped run rethrows the error pending in the interpreter instead of returning a partial
    // answer.
    if (outcome.stopped) throw py::error_already_set();
    py::object designed = py::none();
    // Empty text means no answer, so project stays None.
    if (!outcome.designedText.empty()) {
        const fs::path file = folder.path() / "designed.tv5d";
        data::SaveOutputFile(file, outcome.designedText);
        designed = py::cast(ScriptProject::Open(file, engine));
    }
    // The JSON is parsed only after the lock is held again, since json.loads and CsvRows build
    // Python objects.
    return {outcome.answerLine, outcome.notes, py::module_::import("json").attr("loads")(outcome.json),
            CsvRows(outcome.csv), designed};
}

}  // namespace

void BindDesign(py::module_& module) {
    // DesignResult has no Python constructor; its instances come only from design, and every
    // attribute is read-only.
    py::class_<DesignAnswer>(module, "DesignResult", "A length design's answer, as torven-study design gives it.")
        .def_readonly("answer_line", &DesignAnswer::answerLine, "The answer in one line, as the command prints it.")
        .def_readonly("notes", &DesignAnswer::notes)
        .def_readonly("answer", &DesignAnswer::answer,
                      "design.json: num_increments, length, the governing criterion, per criterion its limit and "
                      "shortest length, the units, the range, and per section its length and weight.")
        .def_readonly("rows", &DesignAnswer::rows, "design.csv's rows as dicts: one per length (and section).")
        .def_readonly("project", &DesignAnswer::project,
                      "The Project at the answer's length (and section), the soil as given; None without an answer.")
        .def("to_pandas", [](const DesignAnswer& d) { return ImportPandas().attr("DataFrame")(d.rows); },
             "The rows as a pandas DataFrame.");
    // py::kw_only makes project the one positional argument; each None default arrives in C++ as
    // an empty optional, and range is a two-number tuple that becomes a pair.
    module.def("design", &Design, py::arg("project"), py::kw_only(), py::arg("workers") = 1, py::arg("factor") = 1.5,
               py::arg("max_deflection") = py::none(), py::arg("moment_capacity") = py::none(),
               py::arg("shear_capacity") = py::none(), py::arg("tieback_capacity") = py::none(),
               py::arg("range") = py::none(), py::arg("sections") = py::none(),
               "The shortest wall, in whole increments at the tip, that closes with the soil's strength divided "
               "by factor and keeps the largest deflection, moment, shear and force per tieback within the limits "
               "given, as torven-study design finds it (values in the project's units; range=(from, to) in the "
               "unit of depths; sections: a section table file). project is a Project or a data file; the "
               "user's file is never written. Returns a DesignResult. Raises ValueError with the design's "
               "message for a design it cannot run.");
}

}  // namespace torven::script
