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

// pandas, or an ImportError that says how to install it.
pybind11::module_ ImportPandas();

// Raises torven.AnalysisError carrying the run's messages and its Result.
[[noreturn]] void RaiseAnalysisError(const std::string& message, const std::vector<std::string>& messages,
                                      pybind11::object result);

}  // namespace torven::script
