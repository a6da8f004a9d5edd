#pragma once
// Reading a whole input file the user named (a data file, a plot data file,
// values for a table) without ever waiting on a pipe or reading a device or
// a huge file into memory.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace torven::data {

// A project's data file is tens of kilobytes and its plot data file at most a
// few megabytes; anything beyond this is not one of them and is refused
// before it is read into memory.
inline constexpr std::uintmax_t kMaxInputFileBytes = std::uintmax_t{64} << 20;
inline constexpr std::string_view kMaxInputFileSize = "64 MB";

// The file's text, or why it cannot be read: it cannot be opened or read,
// is a directory, is not a regular file (a pipe, device or socket) or is
// larger than kMaxInputFileBytes.
struct InputText {
    std::string text;
    std::string action;    // "open" or "read" when refused
    std::string problem;   // empty when the text was read
};

InputText ReadInputFile(const std::filesystem::path& file);

// Why `file` cannot be read as an input, as ReadInputFile would say; empty
// when it can. Reads nothing.
std::string InputFileProblem(const std::filesystem::path& file);

}  // namespace torven::data
