#pragma once
// Everything a calculation report shows, gathered from the data file, the
// report and the plot data file the engine wrote beside it.
#include <filesystem>
#include <optional>
#include <string>

#include "frontend/report/ReportContent.h"

namespace torven::report {

struct ReportSources {
    std::filesystem::path dataFile;   // empty when a plot data file stands alone
    std::filesystem::path plotFile;
    std::filesystem::path reportFile;
};

// For a data file its outputs; for a plot data file the data file and report
// of the same name beside it, where they exist.
ReportSources SourcesFor(const std::filesystem::path& input);

// The report or the plot data file is missing, or older than the data file.
bool ResultsOutOfDate(const ReportSources& sources);

struct GatherOptions {
    std::filesystem::path programDirectory;   // where the table definitions are
    std::optional<std::filesystem::path> titleBlockFile;
    bool appendix = true;
    std::string date;                         // YYYY-MM-DD in the title block; empty: today
};

// Throws ReportError with the message to show.
ReportContent GatherReport(const ReportSources& sources, const GatherOptions& options);

}  // namespace torven::report
