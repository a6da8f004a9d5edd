/*
 * Binds torven.study, which runs a parameter study and hands its results to Python. Study checks
 * its arguments and picks the results folder: out, or a results subfolder of a private folder. It
 * builds the study definition from a file path or a dict, then releases the interpreter's lock
 * while the study runs locally or on Slurm. During a local run, PythonInterrupted is polled
 * between analyses and briefly takes the lock back to check for Ctrl-C. The study's results.csv
 * text becomes a list of dicts through CsvRows, and its summary JSON is parsed with Python's json
 * module.
 */
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <memory>
#include <optional>

#include "frontend/project/PrivateFolder.h"
#include "frontend/project/TextFile.h"
#include "frontend/study/ResultRow.h"
#include "python/Bindings.h"
#include "python/ModuleFiles.h"
#include "python/ScriptStudy.h"

namespace py = pybind11;

namespace torven::script {

namespace {

namespace fs = std::filesystem;

// A field of results.csv as Python sees it: a number, a word, or None when empty.
py::object Field(const std::string& text) {
    // An empty field, as between two adjacent commas, becomes None.
    if (text.empty()) return py::none();
    try {
        std::size_t used = 0;
        // Tries an integer first, then a float, and accepts either only if it uses the whole
        // field: "12" gives an int, "3.5" a float (stoll stops after the 3), and "12 m" a str. Any
        // parse exception, such as out_of_range for a very long integer or invalid_argument for a
        // word, leaves the field a string.
        const long long whole = std::stoll(text, &used);
        if (used == text.size()) return py::int_(whole);
        const double value = std::stod(text, &used);
        if (used == text.size()) return py::float_(value);
    } catch (const std::exception&) {
    }
    return py::str(text);
}

}  // namespace

py::list CsvRows(const std::string& csv) {
    py::list rows;
    std::vector<std::string> header;
    for (const std::string& line : data::SplitLines(csv)) {
        // Blank lines are skipped, and the first nonblank line is taken as the header.
        if (line.empty()) continue;
        const std::vector<std::string> fields = study::SplitCsvLine(line);
        if (header.empty()) {
            header = fields;
            continue;
        }
        py::dict row;
        // Pairs fields with header names up to the shorter of the two, so extra fields are dropped
        // and a short line gives a dict with fewer keys; a repeated header name keeps the later
        // field.
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) row[py::str(header[i])] = Field(fields[i]);
        rows.append(row);
    }
    return rows;
}

bool PythonInterrupted() {
    // Called by the study runner while the lock is released, so it must take the lock before
    // asking Python about signals.
    py::gil_scoped_acquire held;
    return PyErr_CheckSignals() != 0;
}

namespace {

// What a study gave, as Python objects.
struct StudyResult {
    py::list rows;
    py::object summary;
    py::object folder;
};

study::StudyDefinition Definition(const py::object& study) {
    if (!py::isinstance<py::dict>(study)) {
        return study::ReadStudyFile(py::module_::import("os").attr("fspath")(study).cast<std::string>());
    }
    // A relative "project" is taken from the working directory, as a file
    // there would take it.
    const std::string text = py::module_::import("json").attr("dumps")(study).cast<std::string>();
    return study::ParseStudy(text, fs::current_path() / "(study dict)");
}

StudyResult Study(const py::object& study, int workers, bool slurm, const std::optional<fs::path>& out) {
    if (workers < 1) throw py::value_error("workers must be at least 1");
    // A dict, or a call without out, is refused for Slurm before anything runs.
    if (slurm && (!out || py::isinstance<py::dict>(study))) {
        throw py::value_error("a study on Slurm needs a study file and out=, a results folder the nodes share");
    }
    std::optional<data::PrivateFolder> privateFolder;
    // The private folder exists only for this call; the returned rows and summary are built from
    // outcome's texts, not read back from the folder.
    if (!out) privateFolder.emplace("torven-python", "the study");
    const fs::path folder = out ? *out : privateFolder->path() / "results";
    const fs::path engine = ModuleEngineDirectory();
    StudyOutcome outcome;
    if (slurm) {
        // The path here and the definition below are taken from Python objects before the lock is
        // released, since nothing after that point may touch Python.
        const fs::path file = py::module_::import("os").attr("fspath")(study).cast<std::string>();
        py::gil_scoped_release released;
        outcome = RunSlurmStudy(file, folder, engine);
    } else {
        study::StudyDefinition definition = Definition(study);
        py::gil_scoped_release released;
        outcome = RunLocalStudy(std::move(definition), folder, workers, engine, PythonInterrupted);
    }
    // An incomplete study throws the Python error left pending, such as the KeyboardInterrupt set
    // when PythonInterrupted saw Ctrl-C.
    if (!outcome.complete) throw py::error_already_set();
    return {CsvRows(outcome.resultsCsv), py::module_::import("json").attr("loads")(outcome.summaryJson),
            out ? py::object(py::str(out->string())) : py::object(py::none())};
}

}  // namespace

void BindStudy(py::module_& module) {
    py::class_<StudyResult>(module, "StudyResult", "The results of a study, as torven-study writes them.")
        .def_readonly("rows", &StudyResult::rows,
                      "results.csv's rows as dicts by column: index, parameter values, status, outputs per case, "
                      "messages (numbers as numbers, empty fields None).")
        .def_readonly("summary", &StudyResult::summary, "summary.json, read.")
        .def_readonly("folder", &StudyResult::folder, "The results folder when out was given, else None.")
        .def("to_pandas",
             [](const StudyResult& r) { return ImportPandas().attr("DataFrame")(r.rows); },
             "The rows as a pandas DataFrame.");
    module.def("study", &Study, py::arg("study"), py::arg("workers") = 1, py::arg("slurm") = false,
               py::arg("out") = py::none(),
               "Runs a study as torven-study does, from a study file's path or a dict of its keys (a relative "
               "\"project\" is taken from the working directory), on `workers` worker processes, and returns a "
               "StudyResult (rows, summary). Without out the results folder is private and removed; with out "
               "it stays, and a study stopped there (Ctrl-C) resumes when run again. With slurm=True a study "
               "file runs as a Slurm job array and out must be a folder the nodes share. Raises ValueError "
               "with torven-study's message for a study it cannot run.");
}

}  // namespace torven::script
