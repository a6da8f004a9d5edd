#pragma once
// The part of a run that reading one case works on: the input data file, the
// report and plot file it echoes to, and the case, wall model and support
// depths it fills.
#include "engine/case_data.h"
#include "engine/list_reader.h"
#include "engine/plot_file.h"
#include "engine/report.h"
#include "engine/scratch_storage.h"
#include "engine/wall_model.h"

namespace torven {

struct CaseInput {
    ListReader& in;
    Report& report;
    PlotFile& plot;
    const UnitLabels& labels;
    CaseData& caseData;
    WallModel& wall;
    SupportDepths& supports;  // set by the spring and tieback rows
    const ScratchStorage& scratch;  // the generators' scratch files
};

// Range stations must lie within -3 .. N+3: stops the case otherwise.
void checkRangeStations(Report& report, const WallModel& wall, int fromStation, int toStation);

}  // namespace torven
