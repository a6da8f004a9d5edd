/*
 * Gathers what the plot reader needs from the project beyond the file: the unit system, the
 * long-term option, the wall length as increment count times increment length, the free height,
 * and one layer per soil-table row, in row order, with its type and bottom depth.
 */
#include "frontend/results/ProjectPlotContext.h"

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/tables/TGridTable.h"

namespace torven::results {

PlotFileContext PlotContextOf(const data::TProgramData& project) {
    namespace tbl = data::tbl;
    PlotFileContext context;
    context.projectUnits = project.Units();
    context.longTerm = project.LongTerm();
    context.wallLength = project.NumIncrements() * project.IncrementLength();
    context.freeHeight = project.FreeHeight();
    const tables::TGridTable& soil = project.Table(tbl::kSoil);
    for (int row = 0; row < soil.RowCount(); ++row) {
        context.layers.push_back({soil.Cell(tbl::kSoilTypeColumn, row).GetInt(),
                                  soil.Cell(tbl::kSoilDepthColumn, row).GetFloat()});
    }
    return context;
}

}  // namespace torven::results
