// torven-analysis-worker: a worker process of the programs that run many
// analyses at once (torven-run -j, torven-study, the length design, the
// Python module's run_many). Started by them with the kind of work and the
// engine's directory; it runs the items they send until they close its
// channel (frontend/run/WorkerChannel.h).
#include <exception>
#include <iostream>
#include <string_view>

#include "frontend/run/WorkerChannel.h"
#include "frontend/run/WorkerService.h"
#include "frontend/study/RowWork.h"
#include "tools/batch_runner.h"

namespace {

struct Kind {
    std::string_view name;
    torven::run::WorkOnItem work;
};

}  // namespace

int main(int argc, char** argv) {
    const Kind kinds[] = {
        {torven::run::kEngineWork, torven::run::EngineWork},
        {torven::study::kRowWork, torven::study::RowWork},
        {torven::cli::kBatchWork, torven::cli::BatchWork},
    };
    for (const Kind& kind : kinds) {
        if (argc != 3 || kind.name != argv[1]) continue;
        try {
            return torven::run::ServeWorkerItems(argv[2], kind.work);
        } catch (const std::exception& error) {
            std::cerr << torven::run::kAnalysisWorkerName << ": " << error.what() << '\n';
            return 2;
        }
    }
    std::cerr << "Usage: " << torven::run::kAnalysisWorkerName << " KIND ENGINE-DIRECTORY\n"
                 "Runs analyses sent by torven-run, torven-study, the desktop program or the Python module,\n"
                 "which start it; KIND is engine, analysis-row or batch.\n";
    return 2;
}
