#pragma once
// Texts and paths between the data core (UTF-8 std::string, std::filesystem)
// and Qt.
#include <QString>
#include <filesystem>
#include <string>

#include "frontend/app/RecentFiles.h"

namespace torven::ui {

inline QString FromText(const std::string& text) { return QString::fromStdString(text); }
inline std::string ToText(const QString& text) { return text.toStdString(); }
inline QString FromPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }
inline std::filesystem::path ToPath(const QString& path) { return std::filesystem::path(path.toStdString()); }
inline QString ShortFileName(const QString& path) { return FromText(frame::ShortFileName(ToText(path))); }

}  // namespace torven::ui
