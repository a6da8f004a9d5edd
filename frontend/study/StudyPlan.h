#pragma once
// The analyses of a study: how many, and each one's parameter values, worked
// out from the run's index alone so that any worker, here or on a cluster
// node, finds the same values.
#include <cstddef>
#include <string>
#include <vector>

#include "frontend/study/ParameterCatalog.h"
#include "frontend/study/StudyFile.h"

namespace torven::study {

class StudyPlan {
public:
    // Looks up every parameter (StudyError naming the closest names when
    // one is unknown) and keeps each one's value in the project as its base.
    StudyPlan(const StudyDefinition& study, const ParameterCatalog& catalog);

    std::size_t RunCount() const { return runs_; }
    const std::vector<const ProjectParameter*>& Parameters() const { return parameters_; }
    const std::vector<double>& BaseValues() const { return base_; }

    // Values of run index (from 1) after the out-of-range rule; whole-number
    // items are rounded. Throws StudyError naming the run when it refuses.
    std::vector<double> Values(std::size_t index) const;
    // Every run's values checked before anything runs.
    void CheckAllRuns() const;

private:
    double Raw(std::size_t run, std::size_t parameter, std::uint64_t attempt) const;
    double Sampled(std::size_t run, std::size_t parameter) const;

    const StudyDefinition& study_;
    std::vector<const ProjectParameter*> parameters_;
    std::vector<double> base_;
    std::vector<std::vector<std::uint32_t>> strata_;   // latin-hypercube only
    std::size_t runs_ = 0;
};

// For one-at-a-time: run 1 is the base, runs 2p and 2p+1 (p from 1) take
// parameter p to its low and high value.
inline std::size_t LowRunOf(std::size_t parameter) { return 2 * parameter + 2; }
inline std::size_t HighRunOf(std::size_t parameter) { return 2 * parameter + 3; }

}  // namespace torven::study
