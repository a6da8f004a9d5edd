#pragma once
// Runs the built command-line runner as a separate process.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace torven::test {

inline const std::filesystem::path kRunner = std::filesystem::path(TORVEN_BIN_DIR) / "torven-run";

inline std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Exit status of the runner (-1 when it did not exit); stdout and stderr go to output.
inline int RunRunner(const std::filesystem::path& runner, const std::string& args,
                     const std::filesystem::path& output) {
    const std::string command = Quoted(runner) + " " + args + " >" + Quoted(output) + " 2>&1";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace torven::test
