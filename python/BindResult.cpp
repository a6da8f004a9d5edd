/*
 * Turns the outcome of an analysis into Python objects. It defines value records for the largest
 * station values, tiebacks and cases, a Graph view over one plot of the result's graphs, and the
 * Result class with derived properties and pandas conversions. A Result holds its graphs through a
 * shared pointer, and Result.graph copies that pointer into each Graph it returns, so a Graph
 * stays usable after the Result it came from is gone. pandas is imported only when a to_pandas
 * method is called, through ImportPandas, so the rest of the module works without it. Graphs
 * without points are treated as absent throughout: graph_ids leaves them out and graph refuses
 * them.
 */
#include <pybind11/stl.h>

#include <stdexcept>

#include "frontend/results/ResultsExport.h"
#include "python/Bindings.h"
#include "python/RunResult.h"

namespace py = pybind11;

namespace torven::script {

namespace {

// One graph with its lines named as the export names them.
struct GraphView {
    // Shares ownership of the whole graph set, so the raw graph pointer below, taken from it,
    // stays valid for as long as the view lives.
    std::shared_ptr<const results::TResultGraphs> graphs;
    const results::TGraphPlot* graph;
};

// Builds one dict per line, in line order, with the legend name and the points as (x, y) tuples of
// Python floats; a line without points gives an empty points list.
py::list Lines(const GraphView& view) {
    py::list lines;
    for (int i = 0; i < view.graph->LineCount(); ++i) {
        py::list points;
        for (const results::TFloatPoint& point : view.graph->Line(i).Points) {
            points.append(py::make_tuple(static_cast<double>(point.X), static_cast<double>(point.Y)));
        }
        py::dict line;
        line["name"] = view.graph->LegendName(i);
        line["points"] = points;
        lines.append(line);
    }
    return lines;
}

// Builds a long table with one row per point, each tagged with its line's legend name; a line of
// three points and one of two give five rows.
py::object GraphFrame(const GraphView& view) {
    py::list rows;
    for (int i = 0; i < view.graph->LineCount(); ++i) {
        const std::string name = view.graph->LegendName(i);
        for (const results::TFloatPoint& point : view.graph->Line(i).Points) {
            rows.append(py::make_tuple(name, static_cast<double>(point.X), static_cast<double>(point.Y)));
        }
    }
    // The column names are given explicitly, so a graph whose lines hold no points still yields an
    // empty frame with the columns line, x and y.
    return ImportPandas().attr("DataFrame")(rows, py::arg("columns") = py::make_tuple("line", "x", "y"));
}

// Raises KeyError both for an unknown id and for a graph that exists but has no points. The
// message lists every exported graph with points, e.g. "no graph pltX in the results; graphs:
// pltDef, pltMom", or "graphs: none" when there is none.
GraphView FindGraph(const RunResult& result, const std::string& id) {
    const results::TGraphPlot* graph = result.graphs->Find(id);
    if (graph == nullptr || !results::HasPoints(*graph)) {
        std::string known;
        for (const results::TGraphPlot* candidate : result.graphs->Exported()) {
            // The separator goes before every name but the first, so the list reads "a, b, c".
            if (results::HasPoints(*candidate)) known += (known.empty() ? "" : ", ") + candidate->Identifier();
        }
        throw py::key_error("no graph " + id + " in the results; graphs: " + (known.empty() ? "none" : known));
    }
    return {result.graphs, graph};
}

// One dict per case; a missing figure becomes None, so pandas sees a missing value rather than a
// dropped column.
py::object CaseFrame(const RunResult& result) {
    py::list rows;
    for (std::size_t c = 0; c < result.cases.size(); ++c) {
        const CaseResult& one = result.cases[c];
        py::dict row;
        // Cases are numbered from 1, matching the "case N:" prefix that MessagesOf puts on case
        // errors.
        row["case"] = c + 1;
        row["closed"] = one.closed;
        // None when the case stopped before the solution, so the column can mix integers and
        // missing values.
        row["iterations"] = one.iterations ? py::object(py::int_(*one.iterations)) : py::object(py::none());
        // Writes two columns per figure, max_<name> and max_<name>_depth, both None when the case
        // lacks that figure; the station is not put in the row.
        auto figure = [&row](const char* name, const std::optional<StationValue>& value) {
            row[(std::string("max_") + name).c_str()] = value ? py::object(py::float_(value->value)) : py::none();
            row[(std::string("max_") + name + "_depth").c_str()] =
                value ? py::object(py::float_(value->depth)) : py::none();
        };
        figure("deflection", one.deflection);
        figure("moment", one.moment);
        figure("shear", one.shear);
        // Each tieback adds a column named by its number, e.g. tieback2_force; a case without that
        // tieback simply lacks the key.
        for (const TiebackResult& tieback : one.tiebacks) {
            row[("tieback" + std::to_string(tieback.number) + "_force").c_str()] =
                tieback.perTieback ? py::object(py::float_(*tieback.perTieback)) : py::none();
        }
        rows.append(row);
    }
    // Building from a list of dicts makes pandas take the union of all row keys as columns and
    // fill absent keys as missing, so cases with different tiebacks still form one table.
    return ImportPandas().attr("DataFrame")(rows);
}

// An empty path becomes None in Python rather than an empty string.
py::object Optional(const std::string& path) { return path.empty() ? py::object(py::none()) : py::str(path); }

}  // namespace

// Only a failed import of pandas is rewritten; any other Python error raised while importing
// pandas passes through unchanged.
py::module_ ImportPandas() {
    try {
        return py::module_::import("pandas");
    } catch (const py::error_already_set& error) {
        if (!error.matches(PyExc_ImportError)) throw;
        // Setting a new Python error and throwing error_already_set makes Python see this
        // ImportError, with its install hint, in place of the original one.
        PyErr_SetString(PyExc_ImportError, "to_pandas needs pandas (Debian: apt install python3-pandas)");
        throw py::error_already_set();
    }
}

void BindResult(py::module_& module) {
    // StationValue's fields are read-only; its repr shows the value and depth but not the station.
    py::class_<StationValue>(module, "StationValue", "A largest value with the depth and station where it is.")
        .def_readonly("value", &StationValue::value, "Signed, of largest magnitude.")
        .def_readonly("depth", &StationValue::depth)
        .def_readonly("station", &StationValue::station)
        .def("__repr__", [](const StationValue& v) {
            return "<StationValue " + py::repr(py::float_(v.value)).cast<std::string>() + " at depth " +
                   py::repr(py::float_(v.depth)).cast<std::string>() + ">";
        });
    // The depth and the three forces are optional and appear as None in Python where the report
    // value could not be printed.
    py::class_<TiebackResult>(module, "Tieback", "A tieback's forces as the report gives them; None where the "
                                                 "report could not print the value.")
        .def_readonly("number", &TiebackResult::number)
        .def_readonly("station", &TiebackResult::station)
        .def_readonly("depth", &TiebackResult::depth)
        .def_readonly("per_tieback", &TiebackResult::perTieback)
        .def_readonly("horizontal_per_station", &TiebackResult::horizontalPerStation)
        .def_readonly("along_anchor_per_station", &TiebackResult::alongAnchorPerStation);
    // Case fields are read-only; max_deflection, max_moment and max_shear are None when the plot
    // data had no block for the case.
    py::class_<CaseResult>(module, "Case", "One analysis case (short- or long-term, or a construction stage).")
        .def_readonly("closed", &CaseResult::closed,
                      "The solution closed within the tolerance and the case holds no error message.")
        .def_readonly("iterations", &CaseResult::iterations, "None when the case stopped before the solution.")
        .def_readonly("off_curves", &CaseResult::offCurves)
        .def_readonly("exceeded_stations", &CaseResult::exceededStations,
                      "Stations beyond the allowable deflection.")
        .def_readonly("max_deflection", &CaseResult::deflection)
        .def_readonly("max_moment", &CaseResult::moment)
        .def_readonly("max_shear", &CaseResult::shear)
        .def_readonly("tiebacks", &CaseResult::tiebacks)
        .def_readonly("errors", &CaseResult::errors, "The report's error messages of the case.");

    // Graph has no Python constructor; a Graph is only obtained through Result.graph.
    py::class_<GraphView>(module, "Graph", "A result graph: its lines as lists of (x, y) points.")
        .def_property_readonly("id", [](const GraphView& g) { return g.graph->Identifier(); })
        .def_property_readonly("title", [](const GraphView& g) { return g.graph->Caption; })
        .def_property_readonly("lines", &Lines, "[{'name': ..., 'points': [(x, y), ...]}, ...]")
        .def("to_pandas", &GraphFrame, "The points as a pandas DataFrame with columns line, x and y.");

    // Result has no Python constructor; instances come from run and run_many.
    py::class_<RunResult>(module, "Result",
                          "One analysis. Figures are in the units of torven-run's summary (units), as numbers.")
        .def_readonly("status", &RunResult::status,
                      "'ok', 'not closed', 'problem' (the report holds an error), 'refused' (the project's "
                      "checks refused the values), 'failed' (file or engine problem) or 'crashed'.")
        .def_readonly("exit_status", &RunResult::exitStatus, "torven-run's exit status for the run.")
        .def_readonly("messages", &RunResult::messages)
        .def_readonly("cases", &RunResult::cases)
        .def_readonly("summary", &RunResult::summary, "torven-run's summary text of the run.")
        .def_property_readonly("units",
                               [](const RunResult& r) {
                                   // A fresh dict is built on each access, so changing it leaves
                                   // the Result's units as they were.
                                   py::dict units;
                                   units["deflection"] = r.units.deflection;
                                   units["depth"] = r.units.depth;
                                   units["moment"] = r.units.moment;
                                   units["force"] = r.units.force;
                                   return units;
                               })
        .def_property_readonly(
            "max_deflection", [](const RunResult& r) { return LargestOverCases(r.cases, &CaseResult::deflection); },
            "Signed deflection of largest magnitude over all cases; None without results.")
        .def_property_readonly(
            "max_moment", [](const RunResult& r) { return LargestOverCases(r.cases, &CaseResult::moment); })
        .def_property_readonly(
            "max_shear", [](const RunResult& r) { return LargestOverCases(r.cases, &CaseResult::shear); })
        .def_property_readonly("data_file", [](const RunResult& r) { return Optional(r.dataFile); })
        .def_property_readonly("report_file", [](const RunResult& r) { return Optional(r.reportFile); })
        .def_property_readonly("plot_file", [](const RunResult& r) { return Optional(r.plotFile); })
        .def_property_readonly("monitor_file", [](const RunResult& r) { return Optional(r.monitorFile); })
        .def_property_readonly("graph_ids",
                               [](const RunResult& r) {
                                   // Lists the exported graphs in their export order, skipping any
                                   // without points, so every id here is accepted by graph().
                                   std::vector<std::string> ids;
                                   for (const results::TGraphPlot* graph : r.graphs->Exported()) {
                                       if (results::HasPoints(*graph)) ids.push_back(graph->Identifier());
                                   }
                                   return ids;
                               },
                               "The graphs with data, named as torven-run --export names them.")
        .def("graph", &FindGraph, py::arg("id"),
             "A result graph by its export name: pltDef (deflection), pltMom (bending moment), pltShear, "
             "pltSoil (net soil reaction), pltLD (earth pressure), PltCombine, pltPY (p-y curves).")
        .def("to_pandas", &CaseFrame, "One row per case: closed, iterations, the maxima and their depths.")
        .def("__repr__", [](const RunResult& r) { return "<Result " + r.status + ">"; });
}

}  // namespace torven::script
