#pragma once
// The design's analyses on the runner's workers: each worker process loads
// the engine once and runs analysis after analysis; one that crashes costs
// only the analysis it was running, which becomes a "crashed" row. The data
// files are written in a private folder, removed afterwards.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>

#include "frontend/design/LengthDesign.h"

namespace torven::design {

struct DesignRunSettings {
    int workers = 1;
    std::filesystem::path engineDirectory;
    // Called after each analysis with the count done and the count of all.
    std::function<void(std::size_t done, std::size_t total)> progress;
    // Once set, no further analysis starts; those not run are "failed" rows.
    const std::atomic<bool>* stop = nullptr;
};

AnalysisRunner WorkerRunner(DesignRunSettings settings);

}  // namespace torven::design
