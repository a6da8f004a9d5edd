// The Python module torven: projects, their parameters, analyses and results.
#include "python/Bindings.h"

// Sets the module docstring with a short usage example. Then registers the error types first,
// followed by the project, result, run, study and design bindings, in that order.
PYBIND11_MODULE(torven, module) {
    module.doc() =
        "Retaining-wall analyses from Python.\n\n"
        "    import torven\n"
        "    project = torven.open('anchored-wall.tv5d')\n"
        "    project.set('soil[1].friction_angle', 32)\n"
        "    result = torven.run(project)\n"
        "    print(result.max_moment, result.units['moment'])\n\n"
        "Parameters are named as torven-study --list names them; results carry the figures of\n"
        "torven-run's summary and the result graphs.";
    torven::script::BindErrors(module);
    torven::script::BindProject(module);
    torven::script::BindResult(module);
    torven::script::BindRun(module);
    torven::script::BindStudy(module);
    torven::script::BindDesign(module);
}
