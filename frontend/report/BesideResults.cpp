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
            // The project as a JSON string: "wall.tv5d" or ".../wall.tv5d".
            const std::string text = data::ReadFileText(entry.path()), name = dataFile.filename().string();
            if (text.find('"' + name + '"') != std::string::npos || text.find('/' + name + '"') != std::string::npos)
                return true;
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

std::vector<fs::path> FoldersIn(const fs::path& directory) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory, error))
        if (entry.is_directory(error) && !entry.is_symlink(error)) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace

std::vector<FilePicture> PicturesBeside(const fs::path& dataFile) {
    const fs::path directory = dataFile.parent_path().empty() ? fs::path(".") : dataFile.parent_path();
    // A results folder beside the project, or in a folder of studies beside it.
    std::vector<fs::path> folders;
    for (const fs::path& folder : FoldersIn(directory)) {
        folders.push_back(folder);
        for (const fs::path& inner : FoldersIn(folder)) folders.push_back(inner);
    }
    std::vector<FilePicture> pictures;
    std::error_code error;
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder / "pictures", error) || !NamesDataFile(folder, dataFile)) continue;
        const std::string name = folder.lexically_relative(directory).string();
        for (const fs::path& svg : SvgFilesIn(folder / "pictures"))
            pictures.push_back({svg, name + ": " + svg.stem().string()});
    }
    return pictures;
}

}  // namespace torven::report
