/*
 * Designs the wall length of a saved data file: the criteria are checked before anything is read,
 * then the tables load, a DesignProject opens the file, and DesignLength runs on workers built
 * from the run settings.
 */
#include "frontend/design/DesignOfFile.h"

#include "frontend/design/DesignProject.h"
#include "frontend/tables/MainTables.h"

namespace torven::design {

DesignResult DesignFile(const std::filesystem::path& file, const std::filesystem::path& tablesDirectory,
                        const DesignCriteria& criteria, const DesignRunSettings& run) {
    CheckCriteria(criteria);
    tables::TableSet tables = tables::LoadMainTables(tablesDirectory);
    DesignProject project(tables, file);
    return DesignLength(project, criteria, std::nullopt, WorkerRunner(run));
}

}  // namespace torven::design
