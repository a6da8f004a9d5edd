#pragma once
// Samples that are the same on every machine and for any number of workers:
// each uniform number is a hash of (seed, run, parameter, attempt), so a run's
// values never depend on which runs were drawn before it.
#include <cstdint>
#include <vector>

namespace torven::study {

// Uniform in (0, 1): the SplitMix64 finaliser (Steele, Lea and Flood 2014)
// chained over the four keys, 53 bits with half a step added.
double UniformSample(std::uint64_t seed, std::uint64_t run, std::uint64_t parameter, std::uint64_t attempt);

// Inverse of the standard normal distribution for p in (0, 1): algorithm
// AS 241 (Wichura 1988), about 16 significant digits.
double NormalQuantile(double p);

enum class DistributionKind { Normal, Lognormal, Uniform, Triangular };

struct Distribution {
    DistributionKind kind = DistributionKind::Normal;
    double mean = 0;   // normal, lognormal
    double sd = 0;     // normal, lognormal (from the coefficient of variation when given so)
    double low = 0;    // uniform, triangular
    double mode = 0;   // triangular
    double high = 0;   // uniform, triangular
};

// The value whose cumulative probability is p.
double Quantile(const Distribution& distribution, double p);

// A permutation of 0..count-1 for one parameter of a Latin hypercube, by a
// Fisher-Yates shuffle driven by UniformSample.
std::vector<std::uint32_t> HypercubeStrata(std::uint64_t seed, std::uint64_t parameter, std::uint32_t count);

}  // namespace torven::study
