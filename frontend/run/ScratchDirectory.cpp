/*
 * Makes a uniquely named directory under a parent with mkdtemp, and removes it with its contents
 * on destruction unless Keep was called.
 */
#include "frontend/run/ScratchDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace torven::run {

namespace {

constexpr const char* kPattern = "torven-scratch-XXXXXX";

}  // namespace

ScratchDirectory::ScratchDirectory(const std::filesystem::path& parent) {
    std::string pattern = (parent / kPattern).string();
    // mkdtemp fills in the XXXXXX inside the buffer itself, so pattern then holds the new
    // directory's path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make a scratch directory in " + parent.string() + ": " +
                                 std::strerror(errno));
    }
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    if (kept_) return;
    // remove_all deletes links themselves, never what they point to.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace torven::run
