/*
 * Creates the module's three exception classes, ReadError, ParameterError and AnalysisError, and
 * registers a translator that turns C++ failures into Python exceptions. ReadFailure and
 * ParameterFailure become the new classes with their details as attributes; file, study and
 * table-reading errors map to OSError, ValueError and RuntimeError. RaiseAnalysisError raises
 * AnalysisError directly. The class handles stay empty until BindErrors has run, so it must come
 * before any translation or RaiseAnalysisError call.
 */
#include <pybind11/stl.h>

#include "frontend/project/TextFile.h"
#include "frontend/study/StudyError.h"
#include "frontend/tables/StreamReadError.h"
#include "python/Bindings.h"
#include "python/ScriptErrors.h"

namespace py = pybind11;

namespace torven::script {

namespace {

// The exception classes live as long as the interpreter.
py::handle readErrorType, parameterErrorType, analysisErrorType;

py::handle NewErrorType(py::module_& module, const char* name, PyObject* base, const char* doc) {
    // Qualifying the name with "torven." makes Python report the class as torven.ReadError.
    const std::string qualified = std::string("torven.") + name;
    // The new reference is kept and never released, which keeps the class alive as long as the
    // interpreter even though the handles do not own it.
    PyObject* type = PyErr_NewExceptionWithDoc(qualified.c_str(), doc, base, nullptr);
    if (type == nullptr) throw py::error_already_set();
    module.add_object(name, py::handle(type));
    return py::handle(type);
}

void Raise(py::handle type, const std::exception& error, const std::vector<std::pair<const char*, py::object>>& fields) {
    // The instance is built with the C++ message, then given the extra attributes; PyErr_SetObject
    // only sets the pending error, and raising is left to the caller.
    py::object instance = type(error.what());
    for (const auto& [name, value] : fields) instance.attr(name) = value;
    PyErr_SetObject(type.ptr(), instance.ptr());
}

// None marks a bound that is not known, as for an unknown parameter name.
py::object Bound(bool known, double value) { return known ? py::object(py::float_(value)) : py::object(py::none()); }

}  // namespace

void RaiseAnalysisError(const std::string& message, const std::vector<std::string>& messages, py::object result) {
    Raise(analysisErrorType, std::runtime_error(message), {{"messages", py::cast(messages)}, {"result", std::move(result)}});
    // error_already_set makes pybind11 hand the pending AnalysisError to Python unchanged.
    throw py::error_already_set();
}

void BindErrors(py::module_& module) {
    readErrorType = NewErrorType(module, "ReadError", PyExc_Exception,
                                 "A data file the reader stopped in. Attributes: file, line and item (the "
                                 "1-based line and word where reading stopped; 0 where none can be named).");
    parameterErrorType = NewErrorType(
        module, "ParameterError", PyExc_ValueError,
        "A parameter name the project does not have, or a value outside the item's allowed range. "
        "Attributes: name, closest (the nearest known names, for an unknown name), low and high (the "
        "allowed range, for a known name; None otherwise).");
    analysisErrorType = NewErrorType(module, "AnalysisError", PyExc_RuntimeError,
                                     "A strict run whose analysis did not end without a problem. Attribute: "
                                     "messages (the run's messages), result (the Result).");
    // Exception types not caught below leave the lambda uncaught and go on to pybind11's other
    // translators.
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            // A null pointer is ignored and sets no error.
            if (thrown) std::rethrow_exception(thrown);
        } catch (const ReadFailure& error) {
            Raise(readErrorType, error,
                  {{"file", py::str(error.file)}, {"line", py::int_(error.line)}, {"item", py::int_(error.item)}});
        } catch (const ParameterFailure& error) {
            Raise(parameterErrorType, error,
                  {{"name", py::str(error.name)},
                   {"closest", py::cast(error.closest)},
                   {"low", Bound(error.known, error.low)},
                   {"high", Bound(error.known, error.high)}});
        } catch (const data::FileError& error) {
            // File errors become OSError with the message unchanged.
            PyErr_SetString(PyExc_OSError, error.what());
        } catch (const study::StudyError& error) {
            PyErr_SetString(PyExc_ValueError, error.what());
        } catch (const tables::StreamReadError& error) {
            // The prefix tells table-definition failures apart from other runtime errors.
            PyErr_SetString(PyExc_RuntimeError,
                            (std::string("the table definitions cannot be read: ") + error.what()).c_str());
        }
    });
}

}  // namespace torven::script
