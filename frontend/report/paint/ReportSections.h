#pragma once
// The report's sections in their order, each present only when the project
// has it: summary, input, drawings, graphs, design and studies, appendix.
#include "frontend/report/ReportContent.h"

namespace torven::report {

class PageFlow;

void LayOutReport(PageFlow& flow, const ReportContent& content);

}  // namespace torven::report
