/*
 * Creates a uniquely named temporary folder with POSIX mkdtemp and removes it, with its contents,
 * on destruction.
 */
#include "frontend/project/PrivateFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include "frontend/project/TextFile.h"

namespace torven::data {

namespace fs = std::filesystem;

PrivateFolder::PrivateFolder(const std::string& prefix, const std::string& content) {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in place in the pattern's buffer, which then holds the
    // folder's path.
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
        throw FileError("Cannot create a folder for " + content + " in " + pattern + ": " + std::strerror(errno));
    }
    path_ = pattern;
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
    fs::remove_all(path_, ignored);
}

}  // namespace torven::data
