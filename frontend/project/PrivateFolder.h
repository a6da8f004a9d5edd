#pragma once
// A folder of this process's own in the system's temporary directory, for
// files made on the way to an output (stage files, a workbook before it is
// put in place). Nobody else can plant a file or link in it; it is removed
// with everything in it afterwards.
#include <filesystem>
#include <string>

namespace torven::data {

class PrivateFolder {
public:
    // Made as "<prefix>-XXXXXX"; `content` names what it holds in the
    // FileError thrown when it cannot be made ("the stage files").
    PrivateFolder(const std::string& prefix, const std::string& content);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace torven::data
