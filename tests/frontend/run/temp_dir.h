/*
 * Gives a test a private scratch directory. The constructor creates a uniquely named one under the
 * system temp directory, and the destructor deletes it with its contents. Copying is deleted, so
 * only one object ever removes a given directory.
 */
#pragma once
// A fresh directory per test, removed afterwards; tests run in parallel
// processes and each changes into its own directory.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace torven::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "torven-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so the string's own writable buffer is passed.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const auto file = path_ / name;
        // The temporary stream is flushed and closed at the end of the statement; binary mode
        // keeps the bytes untranslated.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads every byte; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace torven::test
