#include "python/ModuleFiles.h"

#include <dlfcn.h>

#include "frontend/run/EngineRun.h"
#include "frontend/run/ProgramDirectory.h"

// Set by the build: the programs' directory from the module's in the build
// tree, and the engine's directory from the module's in an install.
#ifndef TORVEN_ENGINE_FROM_BUILT_MODULE
#define TORVEN_ENGINE_FROM_BUILT_MODULE "../bin"
#endif
#ifndef TORVEN_ENGINE_FROM_MODULE
#define TORVEN_ENGINE_FROM_MODULE "../../torven"
#endif

namespace torven::script {

namespace fs = std::filesystem;

fs::path ModuleDirectory() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&ModuleDirectory), &info) == 0 || info.dli_fname == nullptr) {
        return fs::current_path();
    }
    return fs::absolute(info.dli_fname).parent_path();
}

fs::path ModuleEngineDirectory() {
    return run::DirectoryHolding(ModuleDirectory(), {TORVEN_ENGINE_FROM_BUILT_MODULE, TORVEN_ENGINE_FROM_MODULE},
                                 run::kEngineLibraryName);
}

}  // namespace torven::script
