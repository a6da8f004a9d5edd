/*
 * Finds the running program's directory through the Linux /proc/self/exe link, and from it the
 * directories holding the engine library and the help documents. Each is the program's own
 * directory when the marker file lies there. Otherwise it is the build-configured relative place
 * when the marker lies there, and otherwise the program's directory again.
 */
#include "frontend/run/ProgramDirectory.h"

#include <system_error>

#include "frontend/run/EngineRun.h"

// Paths of the install layout relative to the programs' directory, set by the build.
#ifndef TORVEN_ENGINE_FROM_PROGRAMS
#define TORVEN_ENGINE_FROM_PROGRAMS "../lib/torven"
#endif
#ifndef TORVEN_DOCS_FROM_PROGRAMS
#define TORVEN_DOCS_FROM_PROGRAMS "../share/doc/torven"
#endif

namespace torven::run {

namespace fs = std::filesystem;

fs::path ProgramDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path DirectoryHolding(const fs::path& programDirectory, const fs::path& relative, const fs::path& marker) {
    return DirectoryHolding(programDirectory, {relative}, marker);
}

fs::path DirectoryHolding(const fs::path& directory, std::initializer_list<fs::path> relatives, const fs::path& marker) {
    std::error_code error;
    if (fs::exists(directory / marker, error)) return directory;
    for (const fs::path& relative : relatives) {
        // For example, /opt/t/bin with ../lib/torven becomes /opt/t/lib/torven. An error from
        // exists counts as not found.
        const fs::path place = (directory / relative).lexically_normal();
        if (fs::exists(place / marker, error)) return place;
    }
    return directory;
}

ProgramFiles LocateProgramFiles(const fs::path& programDirectory) {
    return {DirectoryHolding(programDirectory, TORVEN_ENGINE_FROM_PROGRAMS, kEngineLibraryName),
            DirectoryHolding(programDirectory, TORVEN_DOCS_FROM_PROGRAMS, kHelpContents)};
}

fs::path EngineDirectory() {
    return LocateProgramFiles(ProgramDirectory()).engineDirectory;
}

}  // namespace torven::run
