/*
 * Maps a variant number, or a file's extension, to the FileLayout flags the reader follows for
 * that file.
 */
#include "frontend/project/FileLayout.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace torven::data {

FileLayout LayoutOfVariant(int variant) {
    // Out-of-range variants are clamped: 0 reads as 1 and 9 as 5; variants 4 and 5 share the
    // default layout.
    switch (std::clamp(variant, kCurrentVariant, kVariantCount)) {
        case 1: return {};
        case 2: return {.tiebackCount = false};
        case 3: return {.meiCount = false, .tiebackCount = false};
        default:
            return {.numStages = false,
                    .meiCount = false,
                    .tiebackCount = false,
                    .oldSoilForm = true,
                    .longTermCode = false};
    }
}

FileLayout StageLayout(bool hasMEICount, bool hasTiebackCount) {
    // Only the two counts vary; every other flag keeps its current-layout default.
    return {.meiCount = hasMEICount, .tiebackCount = hasTiebackCount};
}

int VariantForFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Passing bytes as unsigned char keeps tolower defined for values above 127; ".TVD" becomes
    // ".tvd" and gives 3.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".tvd") return 3;
    if (extension == ".tv4d") return 2;
    return kCurrentVariant;
}

}  // namespace torven::data
