#pragma once
// The report's summary: the governing values of each case or stage in the
// runner's own figures, and every error and warning the engine wrote.
#include <vector>

#include "frontend/run/ReportSummary.h"
#include "frontend/report/ReportContent.h"
#include "frontend/results/PlotSummary.h"

namespace torven::report {

void GatherRunSummary(const run::ReportSummary& report, const results::PlotSummary& plot, ReportContent& content);

}  // namespace torven::report
