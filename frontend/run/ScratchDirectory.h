#pragma once
// A private directory for one run, made with mkdtemp so no other run and no
// planted link can share it; removed with everything in it unless kept.
#include <filesystem>

namespace torven::run {

class ScratchDirectory {
public:
    // Makes a new directory inside parent; throws std::runtime_error naming
    // parent and the reason when that fails.
    explicit ScratchDirectory(const std::filesystem::path& parent);
    ~ScratchDirectory();

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Leaves the directory in place when the object goes.
    void Keep() { kept_ = true; }
    bool kept() const { return kept_; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

}  // namespace torven::run
