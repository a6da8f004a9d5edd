#include "frontend/report/BesideResults.h"

#include <algorithm>

#include "frontend/project/TextFile.h"

namespace torven::report {

namespace {

namespace fs = std::filesystem;

// A stamp or summary is small; a large JSON file is results, not a stamp.
constexpr std::uintmax_t kMostStampBytes = 1024 * 1024;

bool JsonNames(const fs::path& json, const fs::path& dataFile) {
    std::error_code error;
    if (json.extension() != ".json" || !fs::is_regular_file(json, error) || fs::file_size(json, error) > kMostStampBytes)
        return false;
    try {
        // The project as a JSON string: "wall.tv5d" or ".../wall.tv5d".
        const std::string text = data::ReadFileText(json), name = dataFile.filename().string();
        return text.find('"' + name + '"') != std::string::npos || text.find('/' + name + '"') != std::string::npos;
    } catch (const std::exception&) {
        return false;
    }
}

// A JSON file in the folder (a study's stamp) or the study file of the same
// name beside it names the project.
bool NamesDataFile(const fs::path& folder, const fs::path& dataFile) {
    if (JsonNames(fs::path(folder).concat(".json"), dataFile)) return true;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (JsonNames(entry.path(), dataFile)) return true;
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
    for (const fs::path& folder : folders) {
        const std::vector<fs::path> drawn = SvgFilesIn(folder), study = SvgFilesIn(folder / "pictures");
        if ((drawn.empty() && study.empty()) || !NamesDataFile(folder, dataFile)) continue;
        const std::string name = folder.lexically_relative(directory).string();
        for (const auto* files : {&drawn, &study})
            for (const fs::path& svg : *files) pictures.push_back({svg, name + ": " + svg.stem().string()});
    }
    return pictures;
}

}  // namespace torven::report
