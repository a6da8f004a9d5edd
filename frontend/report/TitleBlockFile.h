#pragma once
// The optional fields of the title block from a small JSON file:
// {"engineer": "...", "checker": "...", "job": "...", "client": "..."}.
#include <filesystem>

#include "frontend/report/ReportContent.h"

namespace torven::report {

// Fills the fields the file names; throws ReportError naming the file for an
// unreadable file, bad JSON, an unknown key or a value that is not text.
void ReadTitleBlockFile(const std::filesystem::path& file, TitleBlock& titleBlock);

}  // namespace torven::report
