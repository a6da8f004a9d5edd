#pragma once
// What the soil generators see of a run: the case they read and complete,
// the report, the two text streams they write to and the support depths of
// the spring rows. They sit below the run and reach nothing else of it.
#include <ostream>
#include <string>

#include "engine/case_data.h"
#include "engine/report.h"
#include "engine/scratch_storage.h"
#include "engine/stops.h"

namespace torven {

struct SoilContext {
    CaseData& caseData;  // the generators set sigmaVDredge and the wall code
    const SupportDepths& supports;
    Report& report;
    const UnitLabels& labels;
    std::ostream& monitor;   // the iteration monitor file
    std::ostream& warnings;  // the analysis's console
    ScratchStorage& scratch;  // where KESTRA.001 and SOILDATA go
};

// Ends the case at soil input the generators cannot use, with the reason.
[[noreturn]] inline void refuse(SoilContext& context, const std::string& reason) {
    errorStop(context.report, "     ERROR -- " + reason);
}

}  // namespace torven
