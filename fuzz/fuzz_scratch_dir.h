#pragma once
// The engine and the readers write files under fixed relative names, so every
// input runs in a scratch directory of its own that is removed as soon as the
// input is done: a long session leaves nothing behind, and paths named on the
// command line keep meaning what they meant where the fuzzer was started.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace torven::fuzz {

// Changes into a fresh directory under the temporary directory; changes back
// and removes it with everything in it when the input is done.
class ScratchRun {
public:
    explicit ScratchRun(const char* prefix) : home_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) std::abort();
        scratch_ = pattern;
    }
    ~ScratchRun() {
        if (::chdir(home_.c_str()) != 0) std::abort();
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }
    ScratchRun(const ScratchRun&) = delete;
    ScratchRun& operator=(const ScratchRun&) = delete;

private:
    std::filesystem::path home_;
    std::filesystem::path scratch_;
};

// libFuzzer reads its flags after LLVMFuzzerInitialize, so a target can supply
// defaults here. A crash happens inside a scratch directory; without an
// absolute artifact prefix its reproducer would land there. Data files of a
// real project run to tens of kilobytes; libFuzzer would otherwise cap inputs
// at the size of the largest seed.
inline void SetDefaultFlags(int* argc, char*** argv, std::size_t maxLength) {
    static std::vector<std::string> owned;
    static std::vector<char*> args;
    const std::string home = std::filesystem::current_path().string();
    bool hasArtifactPath = false;
    bool hasMaxLength = false;
    owned.assign(*argv + 1, *argv + *argc);
    for (std::string& arg : owned) {
        for (const std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
            if (!arg.starts_with(flag)) continue;
            hasArtifactPath = true;
            if (arg.size() > flag.size() && arg[flag.size()] != '/') arg.insert(flag.size(), home + "/");
        }
        hasMaxLength |= arg.starts_with("-max_len=");
    }
    if (!hasArtifactPath) owned.push_back("-artifact_prefix=" + home + "/");
    if (!hasMaxLength) owned.push_back("-max_len=" + std::to_string(maxLength));
    args.assign(1, (*argv)[0]);
    for (std::string& arg : owned) args.push_back(arg.data());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

inline constexpr std::size_t kDataFileMaxLength = 64 * 1024;

}  // namespace torven::fuzz
