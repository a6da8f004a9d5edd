#include "frontend/project/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "frontend/data/InputFile.h"

namespace torven::data {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& action, const fs::path& file, int error) {
    throw FileError("Cannot " + action + " " + file.string() + ": " + std::strerror(error != 0 ? error : EIO));
}

// A name beside the target that no other save of this process or another uses.
fs::path TemporaryName(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    fs::path temp = file;
    temp += ".~" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
    return temp;
}

// The file a save replaces: symbolic links are followed to the file they
// name, so a link stays a link and the file behind it is replaced.
fs::path FileBehindLinks(const fs::path& file) {
    constexpr int kMaxLinks = 40;  // as the system's own limit on link chains
    fs::path target = file;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(target, error)) return target;
        const fs::path next = fs::read_symlink(target, error);
        if (error) Fail("write", file, error.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    Fail("write", file, ELOOP);
}

// A file that could not be opened for writing is not replaced either; one
// marked read-only for everyone is refused even where the system would allow it.
void CheckWritable(const fs::path& file, const fs::path& target, const struct stat& existing) {
    if (::access(target.c_str(), W_OK) != 0) Fail("write", file, errno);
    if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Fail("write", file, EACCES);
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string ReadFileText(const fs::path& file) {
    InputText input = ReadInputFile(file);
    if (!input.problem.empty()) throw FileError("Cannot " + input.action + " " + file.string() + ": " + input.problem);
    return std::move(input.text);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

namespace {

enum class Links { Follow, Replace };

void SaveWhole(const fs::path& file, std::string_view text, Links links) {
    const fs::path target = links == Links::Follow ? FileBehindLinks(file) : file;
    struct stat existing {};
    // lstat: a link that is replaced lends the new file neither its target's
    // permissions nor a check of whether that target may be written.
    const bool replacing = ::lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    if (replacing) CheckWritable(file, target, existing);

    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = TemporaryName(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) Fail("write", file, errno);

    // The replaced file's permissions stay: a private file stays private.
    bool written = (!replacing || ::fchmod(fd, existing.st_mode & 0777) == 0) && WriteAll(fd, text) &&
                   ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        Fail("write", file, error);
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        Fail("write", file, error);
    }
}

}  // namespace

void SaveTextFile(const fs::path& file, std::string_view text) { SaveWhole(file, text, Links::Follow); }

void SaveOutputFile(const fs::path& file, std::string_view bytes) { SaveWhole(file, bytes, Links::Replace); }

}  // namespace torven::data
