#include "frontend/report/BesideResults.h"

#include <algorithm>

#include "frontend/data/project/TextFile.h"

namespace torven::report {

namespace {

namespace fs = std::filesystem;

// A stamp or summary is small; a large JSON file is results, not a stamp.
constexpr std::uintmax_t kMostStampBytes = 1024 * 1024;

bool NamesDataFile(const fs::path& folder, const fs::path& dataFile) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json" || !entry.is_regular_file(error) ||
            entry.file_size(error) > kMostStampBytes)
            continue;
        try {
            if (data::ReadFileText(entry.path()).find(dataFile.filename().string()) != std::string::npos) return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

std::vector<fs::path> SvgFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".svg" && entry.is_regular_file(error) && !entry.is_symlink(error))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<FilePicture> PicturesBeside(const fs::path& dataFile) {
    std::vector<fs::path> folders;
    std::error_code error;
    const fs::path directory = dataFile.parent_path().empty() ? fs::path(".") : dataFile.parent_path();
    for (const auto& entry : fs::directory_iterator(directory, error))
        if (entry.is_directory(error) && !entry.is_symlink(error) && fs::is_directory(entry.path() / "pictures", error))
            folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    std::vector<FilePicture> pictures;
    for (const fs::path& folder : folders) {
        if (!NamesDataFile(folder, dataFile)) continue;
        for (const fs::path& svg : SvgFilesIn(folder / "pictures"))
            pictures.push_back({svg, folder.filename().string() + ": " + svg.stem().string()});
    }
    return pictures;
}

}  // namespace torven::report
