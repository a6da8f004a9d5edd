/*
 * Renders study pictures to PNG, SVG or PDF at one fixed size through the results graph painter.
 * WriteStudyPictures reads results.csv into a table, asks AnswerGraph for each output's picture
 * and saves it twice under folder/pictures, collecting failures as text instead of stopping.
 * SaveStudyPicture saves one picture, chooses the format from the target's extension and throws
 * StudyError on failure.
 */
#include "frontend/study/paint/StudyPictureFiles.h"

#include <QImage>
#include <QString>

#include "frontend/results/paint/PlotPictures.h"
#include "frontend/results/paint/PlotRanges.h"
#include "frontend/study/StudyError.h"

namespace torven::study {

namespace {

namespace fs = std::filesystem;

// A picture of 1200 x 800 pixels at 150 pixels per inch: 8 by 5.3 inches.
const QSize kPixels(1200, 800);
constexpr int kPixelsPerInch = 150;

// Replaces every byte that isalnum rejects, other than '.', '-' and '_', with '_', so "M(x) top"
// becomes "M_x__top".
std::string FileNameOf(const std::string& identifier) {
    std::string name = identifier;
    for (char& c : name) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return name;
}

// The picture's single range set fills all three slots of the panel ranges.
results::PanelRanges RangesOf(const StudyPicture& picture) {
    return {picture.ranges, picture.ranges, picture.ranges};
}

bool SavePng(const StudyPicture& picture, const QString& path, QString* error) {
    const QImage image = results::RenderPicture(*picture.graph, RangesOf(picture), kPixels, kPixelsPerInch);
    // A null image from the renderer is reported as a lack of memory.
    if (image.isNull()) {
        *error = QStringLiteral("not enough memory for the picture");
        return false;
    }
    return results::SavePicture(image, path, "png", error);
}

bool SaveSvg(const StudyPicture& picture, const QString& path, QString* error) {
    return results::SaveSvg(*picture.graph, RangesOf(picture), kPixels, kPixelsPerInch, path, error);
}

bool SavePdf(const StudyPicture& picture, const QString& path, QString* error) {
    // The PDF writer takes a list of graph and range pairs; here the list holds one.
    return results::SavePdf({{picture.graph.get(), RangesOf(picture)}}, kPixels, kPixelsPerInch, path, error);
}

QString PathText(const fs::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

std::vector<std::string> WriteStudyPictures(const StudyDefinition& study, std::istream& results, int unitSystem,
                                                  const std::vector<std::string>& parameterUnits,
                                                  const fs::path& folder) {
    const ResultsTable table = ReadResults(study, results, unitSystem, parameterUnits);
    const fs::path pictures = folder / "pictures";
    // Throws if the folder cannot be made, before any picture is drawn.
    fs::create_directories(pictures);
    std::vector<std::string> problems;
    for (const ResultColumn& output : table.outputs) {
        const std::optional<StudyPicture> picture = AnswerGraph(study, table, output);
        // Outputs for which AnswerGraph gives no picture are skipped without a problem line.
        if (!picture) continue;
        const fs::path base = pictures / FileNameOf(picture->graph->Identifier());
        QString error;
        // Each copy of base gets its own extension, so base stays bare. When the PNG fails, the
        // SVG is not tried, and both share one problem line.
        if (!SavePng(*picture, PathText(fs::path(base).concat(".png")), &error) ||
            !SaveSvg(*picture, PathText(fs::path(base).concat(".svg")), &error)) {
            problems.push_back("cannot write " + base.string() + ".png/.svg: " + error.toStdString());
        }
    }
    return problems;
}

void SaveStudyPicture(const StudyPicture& picture, const fs::path& target) {
    const QString path = PathText(target);
    QString error;
    bool saved = false;
    // The extension is read from the whole path text in any case, so "plot.PNG" is written as PNG.
    if (path.endsWith(".png", Qt::CaseInsensitive)) {
        saved = SavePng(picture, path, &error);
    } else if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        saved = SaveSvg(picture, path, &error);
    } else if (path.endsWith(".pdf", Qt::CaseInsensitive)) {
        saved = SavePdf(picture, path, &error);
    } else {
        throw StudyError("A picture is written as .png, .svg or .pdf; " + target.filename().string() +
                         " ends in none of these.");
    }
    if (!saved) throw StudyError("cannot write " + target.string() + ": " + error.toStdString());
}

}  // namespace torven::study
