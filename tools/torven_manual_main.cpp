// torven-manual: builds a manual from its HTML source. The example values are
// filled in from the runner's summaries, then the HTML is written as it is and
// laid out on A4 pages as PDF (Qt GUI only: no display, no widgets).
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/manual_values.h"

namespace {

constexpr const char* kUsage =
    "Usage: torven-manual SOURCE.html --summaries DIR [--pictures DIR] [--html OUT.html] [--pdf OUT.pdf]\n";

std::string ReadSource(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteWhole(const QString& file, const QByteArray& bytes) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        throw std::runtime_error("cannot write " + file.toStdString());
    }
}

// A4 less the margins of 2 cm the document keeps, in points.
constexpr int kTextWidth = 470;

// Pictures are looked up in pictures (where the web page finds them too), or
// beside the source.
void WritePdf(const QString& html, const QString& source, const QString& pictures, const QString& file) {
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 10));
    // The linked style sheet is found beside the source; the document does
    // not load it itself.
    const QString directory = QFileInfo(source).absolutePath() + "/";
    // The pictures are handed over, as the document loads none itself; one
    // missing stops the build.
    const QString pictureDirectory = pictures.isEmpty() ? directory : QFileInfo(pictures).absoluteFilePath() + "/";
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(1);
        const QImage picture(pictureDirectory + name);
        if (picture.isNull()) throw std::runtime_error("cannot read the picture " + (pictureDirectory + name).toStdString());
        // The page is laid out in points: a wider picture is scaled to the text width.
        document.addResource(QTextDocument::ImageResource, QUrl(name),
                             picture.width() > kTextWidth ? picture.scaledToWidth(kTextWidth, Qt::SmoothTransformation)
                                                          : picture);
    }
    const auto link = QRegularExpression(QStringLiteral("<link rel=\"stylesheet\" href=\"([^\"]+)\">")).match(html);
    if (link.hasMatch()) {
        document.setDefaultStyleSheet(
            QString::fromStdString(ReadSource((directory + link.captured(1)).toStdString())));
    }
    document.setHtml(html);

    const QString partial = file + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The document adds margins of 2 cm of its own when it pages itself.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("TORVEN 2015"));
        const auto title = QRegularExpression(QStringLiteral("<title>(.*?)</title>")).match(html);
        if (title.hasMatch()) writer.setTitle(title.captured(1));
        // Without a page size of its own the document is paged to the
        // writer's page and numbered.
        document.print(&writer);
    }
    QFile::remove(file);
    if (!QFile::rename(partial, file)) {
        QFile::remove(partial);
        throw std::runtime_error("cannot write " + file.toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    QString source, summaries, pictures, htmlOut, pdfOut;
    const QStringList args = QGuiApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == "--summaries" && hasValue) summaries = args.at(++i);
        else if (arg == "--pictures" && hasValue) pictures = args.at(++i);
        else if (arg == "--html" && hasValue) htmlOut = args.at(++i);
        else if (arg == "--pdf" && hasValue) pdfOut = args.at(++i);
        else if (source.isEmpty() && !arg.startsWith("--")) source = arg;
        else {
            std::cerr << "torven-manual: unexpected argument " << arg.toStdString() << "\n" << kUsage;
            return 2;
        }
    }
    if (source.isEmpty() || summaries.isEmpty() || (htmlOut.isEmpty() && pdfOut.isEmpty())) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const std::string filled =
            torven::manual::FillExampleValues(ReadSource(source.toStdString()), summaries.toStdString());
        if (!htmlOut.isEmpty()) WriteWhole(htmlOut, QByteArray::fromStdString(filled));
        if (!pdfOut.isEmpty()) WritePdf(QString::fromStdString(filled), source, pictures, pdfOut);
    } catch (const std::exception& error) {
        std::cerr << "torven-manual: " << source.toStdString() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
