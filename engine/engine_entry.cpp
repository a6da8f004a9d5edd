// The entry points of the engine library: ITORVEN reads names.dat (the
// desktop program), ITORVEN_TEXT takes its text (the runner).
#include "contract/engine_contract.h"
#include "engine/engine_run.h"

extern "C" {

__attribute__((visibility("default"))) int ITORVEN(int handshake) {
    if (handshake != torven::contract::kHandshake) return 1;
    try {
        torven::EngineRun run;
        return run.run();
    } catch (...) {
        // A failure of the engine must never end the caller's process.
        return 0;
    }
}

__attribute__((visibility("default"))) int ITORVEN_TEXT(int handshake, const char* runFileText) {
    if (handshake != torven::contract::kHandshake || runFileText == nullptr) return 1;
    try {
        torven::EngineRun run(torven::EngineRun::RunFileText{runFileText});
        run.scratch = torven::ScratchStorage::InMemory();
        return run.run();
    } catch (...) {
        return 0;
    }
}

// Same entry under the decorated name that callers look up.
__attribute__((visibility("default"))) int _ITORVEN(int handshake) __attribute__((alias("ITORVEN")));
}
