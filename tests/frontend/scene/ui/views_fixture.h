#pragma once
// A bundled example opened as the program would open it, for the windows
// that draw the model.
#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/project/TProgramData.h"
#include "frontend/tables/MainTables.h"

namespace torven::results::test {

struct OpenedExample {
    tables::TableSet tables = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions");
    std::unique_ptr<data::TProgramData> project;

    explicit OpenedExample(const std::string& name) {
        project = data::TProgramData::CreateFromFile(
            tables, std::filesystem::path(TORVEN_SOURCE_DIR) / "examples" / name, 1);
    }
};

// Pixels that differ from white.
inline int InkedPixels(const QImage& image) {
    int inked = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) inked += (rgb.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    }
    return inked;
}

// Kept for a look when TORVEN_SHOTS names a directory.
inline void KeepShot(const QImage& image, const QString& name) {
    const QByteArray directory = qgetenv("TORVEN_SHOTS");
    if (!directory.isEmpty()) image.save(QString::fromLocal8Bit(directory) + "/" + name + ".png");
}

}  // namespace torven::results::test
