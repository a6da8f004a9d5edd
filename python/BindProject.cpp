/*
 * Exposes the project side of the module to Python: a read-only Parameter record, a Project class
 * whose methods forward to ScriptProject, and the module functions open and new that make
 * Projects. Both open and new look up the engine's directory through ModuleEngineDirectory on
 * every call. The engine is therefore found relative to where the module itself lies, not from a
 * setting made once.
 */
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include "python/Bindings.h"
#include "python/ModuleFiles.h"
#include "python/ScriptProject.h"

namespace py = pybind11;

namespace torven::script {

void BindProject(py::module_& module) {
    // Parameter has only read-only fields, so Python code cannot alter a listed parameter; changes
    // go through Project.set.
    py::class_<ParameterInfo>(module, "Parameter", "One parameter of a project, as torven-study --list shows it.")
        .def_readonly("name", &ParameterInfo::name)
        .def_readonly("value", &ParameterInfo::value, "Its value in the project, in unit.")
        .def_readonly("unit", &ParameterInfo::unit, "The unit in the project's unit system; empty for none.")
        .def_readonly("low", &ParameterInfo::low, "Lowest allowed value (-inf where open).")
        .def_readonly("high", &ParameterInfo::high, "Highest allowed value (inf where open).")
        .def_readonly("integer", &ParameterInfo::integer, "Whether values are whole numbers.")
        .def("__repr__", [](const ParameterInfo& p) {
            // The value goes through Python's repr of a float, so it prints as Python would: a
            // parameter depth of 12.5 in ft gives "<Parameter depth = 12.5 ft>". An empty unit
            // adds no trailing space.
            return "<Parameter " + p.name + " = " + py::repr(py::float_(p.value)).cast<std::string>() +
                   (p.unit.empty() ? "" : " " + p.unit) + ">";
        });

    // file_name, units and stages are read-only properties computed by ScriptProject on each
    // access.
    py::class_<ScriptProject>(module, "Project",
                              "A project: the items and table cells of a data file by the names torven-study "
                              "uses, in the units the program shows them in. Made by torven.open and torven.new.")
        .def("get", &ScriptProject::Get, py::arg("name"),
             "The value of a parameter. Raises ParameterError naming the closest names for an unknown name.")
        .def("set", &ScriptProject::Set, py::arg("name"), py::arg("value"),
             "Sets a parameter through the checks of typed entry. Raises ParameterError with the allowed "
             "range (low, high) when the value is refused, and naming the closest names for an unknown name.")
        .def("parameters", &ScriptProject::Parameters,
             "Every parameter: name, value, unit and allowed range (the list of torven-study --list).")
        .def("save", &ScriptProject::Save, py::arg("path"),
             "Writes the data file at path as File Save As does: whole or not at all, a file there replaced "
             "only once the new one is complete. Raises OSError when it cannot be written.")
        .def_property_readonly("file_name", &ScriptProject::FileName, "The name of the data file it came from.")
        .def_property_readonly("units", &ScriptProject::UnitSystem, "1 English, 2 SI, 3 consistent F and L.")
        .def_property_readonly("stages", &ScriptProject::StageCount, "Construction stages (1 unless staged).")
        .def("__repr__", [](const ScriptProject& p) { return "<Project " + p.FileName() + ">"; });

    // The lambda supplies the engine directory, so Python callers pass only the path; pybind11's
    // filesystem caster accepts a str or a path-like object for it.
    module.def(
        "open",
        [](const std::filesystem::path& path) { return ScriptProject::Open(path, ModuleEngineDirectory()); },
        py::arg("path"),
        "Opens a data file in any layout the program opens (.tv5d, .tv4d, .tvd; staged and long-term "
        "included) as a Project. A staged file is opened from a private copy, so nothing is written beside "
        "it. Raises ReadError with the line and item where the reader stopped.");
    // Like open, it takes the engine directory from the module's location at call time.
    module.def(
        "new", [] { return ScriptProject::New(ModuleEngineDirectory()); }, "File New's project.");
}

}  // namespace torven::script
