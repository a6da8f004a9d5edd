/*
 * Works out each run's parameter values from the study alone. The constructor resolves the
 * parameters against the catalog, keeps their project values as bases, counts the runs by method
 * and, for latin hypercube, draws strata for each parameter. Values asks Sampled, which asks Raw
 * with rising attempt numbers while resampling, then rounds whole-number items and applies the
 * out-of-range rule. The plan holds a reference to the study, which must outlive it.
 */
#include "frontend/study/StudyPlan.h"

#include <algorithm>
#include <cmath>

#include "frontend/study/StudyError.h"

namespace torven::study {

namespace {

// A sample outside the range is drawn again with the next attempt number;
// this many misses in a row mean the range and the distribution hardly meet.
constexpr std::uint64_t kMostAttempts = 1000;

}  // namespace

StudyPlan::StudyPlan(const StudyDefinition& study, const ParameterCatalog& catalog) : study_(study) {
    for (const ParameterSpec& given : study.parameters) {
        const ProjectParameter& parameter = catalog.Find(given.name);
        // Duplicates are found by catalog entry, so two given names that Find resolves to the same
        // parameter also count as named twice.
        if (std::find(parameters_.begin(), parameters_.end(), &parameter) != parameters_.end()) {
            throw StudyError(study.file.string() + ": parameter " + given.name + " is named twice");
        }
        parameters_.push_back(&parameter);
        base_.push_back(parameter.get());
    }
    switch (study.method) {
    case Method::Grid:
        runs_ = 1;
        // The product of the value counts: 3 and 4 values give 12 runs, and a parameter with no
        // values gives none.
        for (const ParameterSpec& given : study.parameters) runs_ *= given.values.size();
        break;
    case Method::OneAtATime:
        // The base run plus a low and a high run for each parameter: 3 parameters give 7.
        runs_ = 1 + 2 * study.parameters.size();
        break;
    case Method::MonteCarlo:
        runs_ = study.runs;
        break;
    case Method::LatinHypercube:
        runs_ = study.runs;
        for (std::size_t p = 0; p < parameters_.size(); ++p) {
            strata_.push_back(HypercubeStrata(study.seed, p, static_cast<std::uint32_t>(runs_)));
        }
        break;
    case Method::Cases:
        runs_ = study.cases.size();
        break;
    }
}

double StudyPlan::Sampled(std::size_t run, std::size_t parameter) const {
    const ParameterSpec& given = study_.parameters[parameter];
    // The attempt number rises only while resampling rejects a draw; every other rule returns the
    // first draw.
    for (std::uint64_t attempt = 0;; ++attempt) {
        const double value = Raw(run, parameter, attempt);
        if (study_.outOfRange != OutOfRange::Resample || !RangeProblem(*parameters_[parameter], value)) return value;
        if (attempt + 1 == kMostAttempts) {
            throw StudyError("run " + std::to_string(run) + ": " + std::to_string(kMostAttempts) + " samples of " +
                             given.name + " in a row fell outside its range; resampling gives up");
        }
    }
}

double StudyPlan::Raw(std::size_t run, std::size_t parameter, std::uint64_t attempt) const {
    const ParameterSpec& given = study_.parameters[parameter];
    const double base = base_[parameter];
    switch (study_.method) {
    case Method::Grid: {
        // Mixed radix of the run's position, the last parameter fastest.
        std::size_t position = run - 1;
        for (std::size_t p = study_.parameters.size(); p-- > parameter + 1;) position /= study_.parameters[p].values.size();
        return given.values[position % given.values.size()].Resolve(base);
    }
    case Method::OneAtATime:
        if (run == LowRunOf(parameter)) return given.values.front().Resolve(base);
        if (run == HighRunOf(parameter)) return given.values.back().Resolve(base);
        return base;
    case Method::Cases:
        return study_.cases[run - 1][parameter].Resolve(base);
    case Method::MonteCarlo:
    case Method::LatinHypercube: {
        double u = UniformSample(study_.seed, run, parameter, attempt);
        // Stratum k of n runs moves u into [k/n, (k+1)/n).
        if (study_.method == Method::LatinHypercube) u = (strata_[parameter][run - 1] + u) / static_cast<double>(runs_);
        return ValueSpec{given.sampleIs, Quantile(*given.distribution, u)}.Resolve(base);
    }
    }
    return base;
}

std::vector<double> StudyPlan::Values(std::size_t index) const {
    std::vector<double> values;
    for (std::size_t p = 0; p < parameters_.size(); ++p) {
        const ProjectParameter& parameter = *parameters_[p];
        double value = Sampled(index, p);
        // Rounding comes before the range check, so the rounded value is the one checked.
        if (parameter.integer) value = std::round(value);
        if (const auto problem = RangeProblem(parameter, value)) {
            if (study_.outOfRange != OutOfRange::Truncate) {
                throw StudyError("run " + std::to_string(index) + ": " + *problem +
                                 " (\"out_of_range\": \"truncate\" or \"resample\" would accept it)");
            }
            value = std::clamp(value, parameter.low, parameter.high);
        }
        values.push_back(value);
    }
    return values;
}

void StudyPlan::CheckAllRuns() const {
    // The values are discarded; only the StudyError thrown by a refused run matters.
    for (std::size_t run = 1; run <= runs_; ++run) Values(run);
}

}  // namespace torven::study
