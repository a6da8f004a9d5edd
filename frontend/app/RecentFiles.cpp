/*
 * Keeps the recent-file list and builds the texts shown for its entries. PushRecentFile reorders
 * the caller's vector in place, RecentEntryText makes a numbered File menu label, and
 * ShortFileName makes the caption's name. All three work on the path as text only and never look
 * at the disk.
 */
#include "frontend/app/RecentFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace torven::frame {

bool PushRecentFile(std::vector<std::string>& files, const std::string& path) {
    // An empty list skips this test and ends up holding the path as its only entry.
    if (!files.empty() && files.front() == path) return false;
    const auto found = std::find(files.begin(), files.end(), path);
    if (found != files.end()) files.erase(found);
    files.insert(files.begin(), path);
    // Example: with ten entries and a new path, the list briefly holds eleven, and the oldest is
    // dropped.
    if (files.size() > kMaxRecentFiles) files.resize(kMaxRecentFiles);
    return true;
}

std::string RecentEntryText(int n, const std::string& path, const std::string& directory) {
    std::string shown = path;
    std::string prefix = directory;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    // prefix.size() > 1 keeps a bare "/" or an empty directory from stripping anything, and shown
    // must be longer than prefix so that a path equal to the directory stays whole. Example:
    // directory "/work" and path "/work/a.tv5d" give "a.tv5d".
    if (prefix.size() > 1 && shown.size() > prefix.size() && shown.compare(0, prefix.size(), prefix) == 0) {
        shown = shown.substr(prefix.size());
    }
    std::string escaped;
    for (const char c : shown) {
        escaped += c;
        // A single & would mark an accelerator in the menu; doubled, the menu shows one &.
        if (c == '&') escaped += '&';
    }
    // The leading & makes the number the accelerator: n = 3 and "a.tv5d" give "&3 a.tv5d".
    return "&" + std::to_string(n) + " " + escaped;
}

std::string ShortFileName(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    const std::string legacy = ".tvd";
    if (name.size() >= legacy.size()) {
        const std::string tail = name.substr(name.size() - legacy.size());
        // The tail is lower-cased before it is compared, so "Wall.TVD" and "wall.Tvd" both lose
        // the extension.
        const bool isLegacy = std::equal(tail.begin(), tail.end(), legacy.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
        if (isLegacy) name.resize(name.size() - legacy.size());
    }
    // A one-letter name keeps its case: "x" stays "x", while "wall" becomes "Wall".
    if (name.size() > 1) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace torven::frame
