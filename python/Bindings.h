#pragma once
// The parts of the Python module, each adding its classes and functions.
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace torven::script {

void BindErrors(pybind11::module_& module);
void BindProject(pybind11::module_& module);
void BindResult(pybind11::module_& module);
void BindRun(pybind11::module_& module);
void BindStudy(pybind11::module_& module);
void BindDesign(pybind11::module_& module);

// The rows of a CSV text with a header line as dicts by column: numbers as
// numbers, empty fields None.
pybind11::list CsvRows(const std::string& csv);

// Python's signals, looked at between analyses while the interpreter's lock
// is released: true after Ctrl-C, whose KeyboardInterrupt is then pending
// and raised once the call returns.
bool PythonInterrupted();

// pandas, or an ImportError that says how to install it.
pybind11::module_ ImportPandas();

// Raises torven.AnalysisError carrying the run's messages and its Result.
[[noreturn]] void RaiseAnalysisError(const std::string& message, const std::vector<std::string>& messages,
                                      pybind11::object result);

}  // namespace torven::script
