// The sampler: its uniform numbers are fixed by their keys, its quantiles
// match the distributions' closed forms, and its samples have their moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "frontend/study/Sampler.h"

namespace {

using namespace torven::study;

TEST(Sampler, UniformNumbersDependOnTheirKeysAlone) {
    // The same keys give the same bits on every machine, whatever was drawn before.
    const double first = UniformSample(7, 3, 1, 0);
    for (int i = 0; i < 100; ++i) UniformSample(7, i, 0, 0);
    EXPECT_EQ(UniformSample(7, 3, 1, 0), first);
    EXPECT_NE(UniformSample(7, 3, 2, 0), first);
    EXPECT_NE(UniformSample(8, 3, 1, 0), first);
    // The hash's first value, fixed: a change of it changes every study's samples.
    EXPECT_EQ(UniformSample(0, 0, 0, 0), 0x1.0983a45556402p-3);
}

TEST(Sampler, NormalQuantileMatchesTables) {
    const struct {
        double p, z;
    } table[] = {{0.5, 0.0},
                 {0.975, 1.959963984540054},
                 {0.95, 1.6448536269514722},
                 {0.8413447460685429, 1.0},
                 {0.05, -1.6448536269514722},
                 {1e-10, -6.361340902404056},
                 {0.99999, 4.264890793922602}};
    for (const auto& row : table) EXPECT_NEAR(NormalQuantile(row.p), row.z, 1e-11) << row.p;
}

Distribution Normal(double mean, double sd) { return {DistributionKind::Normal, mean, sd, 0, 0, 0}; }
Distribution Lognormal(double mean, double sd) { return {DistributionKind::Lognormal, mean, sd, 0, 0, 0}; }
Distribution Uniform(double low, double high) { return {DistributionKind::Uniform, 0, 0, low, low, high}; }
Distribution Triangular(double low, double mode, double high) {
    return {DistributionKind::Triangular, 0, 0, low, mode, high};
}

TEST(Sampler, DistributionsHaveTheirMomentsAndMedians) {
    const struct {
        const char* name;
        Distribution d;
        double mean, sd, median;
    } table[] = {
        {"normal", Normal(32, 2.56), 32, 2.56, 32},
        // Lognormal by mean and cov 0.3: median = mean / sqrt(1 + cov^2).
        {"lognormal", Lognormal(10, 3), 10, 3, 10 / std::sqrt(1.09)},
        {"uniform", Uniform(2, 8), 5, 6 / std::sqrt(12.0), 5},
        // Triangular (a, c, b): mean (a+b+c)/3, variance (a²+b²+c²-ab-ac-bc)/18.
        {"triangular", Triangular(0, 2, 10), 4, std::sqrt((0 + 100 + 4 - 0 - 0 - 20) / 18.0), 10 - std::sqrt(40.0)},
    };
    constexpr int kDraws = 200000;
    for (const auto& row : table) {
        EXPECT_NEAR(Quantile(row.d, 0.5), row.median, 1e-9 * std::fabs(row.mean) + 1e-12) << row.name;
        double sum = 0, squares = 0;
        for (int i = 0; i < kDraws; ++i) {
            const double x = Quantile(row.d, UniformSample(11, i, 0, 0));
            sum += x;
            squares += x * x;
        }
        const double mean = sum / kDraws;
        const double sd = std::sqrt(squares / kDraws - mean * mean);
        EXPECT_NEAR(mean, row.mean, 0.01 * row.sd) << row.name;
        EXPECT_NEAR(sd, row.sd, 0.01 * row.sd) << row.name;
    }
}

TEST(Sampler, HypercubeStrataArePermutations) {
    const auto strata = HypercubeStrata(7, 2, 1000);
    EXPECT_EQ(std::set<std::uint32_t>(strata.begin(), strata.end()).size(), 1000u);
    EXPECT_EQ(*std::max_element(strata.begin(), strata.end()), 999u);
    EXPECT_NE(strata, HypercubeStrata(7, 3, 1000));
    EXPECT_EQ(strata, HypercubeStrata(7, 2, 1000));
}

}  // namespace
