#pragma once
// The report as a PDF file, by Qt's PDF writer: letter pages for English
// projects, A4 otherwise.
#include <QByteArray>
#include <filesystem>

#include "frontend/report/ReportContent.h"

namespace torven::report {

QByteArray ReportPdf(const ReportContent& content);

// Written whole or not at all, never through a link at the name; throws
// ReportError naming the file.
void WritePdfReport(const ReportContent& content, const std::filesystem::path& file);

}  // namespace torven::report
