#pragma once
// The ten most recently used data files, most recent first, and the texts
// the File menu and the caption show for them.
#include <string>
#include <vector>

namespace torven::frame {

inline constexpr int kMaxRecentFiles = 10;

// Puts path first: a path already first changes nothing (false), one further
// down moves up, a new one pushes the tenth out. True when the list changed.
bool PushRecentFile(std::vector<std::string>& files, const std::string& path);

// "n path", the path shortened to the part after directory when it lies
// inside it; "&" doubled so that the menu shows it.
std::string RecentEntryText(int n, const std::string& path, const std::string& directory);

// The caption's file name: no directory, a legacy ".tvd" removed (any case),
// the first letter in upper case when the name is longer than one character.
std::string ShortFileName(const std::string& path);

}  // namespace torven::frame
