#pragma once
// The report as one HTML page, its pictures as SVG inside it.
#include <filesystem>
#include <string>

#include "frontend/report/ReportContent.h"

namespace torven::report {

std::string ReportHtml(const ReportContent& content);

// Writes directory/base.html whole (directory made when missing) and returns
// its path; throws ReportError naming what failed.
std::filesystem::path WriteHtmlReport(const ReportContent& content, const std::filesystem::path& directory,
                                      const std::string& base);

}  // namespace torven::report
