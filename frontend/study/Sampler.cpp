/*
 * Turns (seed, run, parameter, attempt) keys into reproducible samples. UniformSample hashes the
 * keys into a number in (0, 1). NormalQuantile and Quantile map such a number through a
 * distribution's inverse. HypercubeStrata shuffles a Latin hypercube's strata with the same hash.
 * Nothing is kept between calls, so equal keys give equal values in any drawing order.
 */
#include "frontend/study/Sampler.h"

#include <cmath>
#include <numeric>

namespace torven::study {

namespace {

// Each step can be undone, since it is an added constant, an xor with a right shift, or a product
// with an odd constant; so distinct inputs give distinct outputs.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Horner's rule for c[0] + c[1] r + ... + c[7] r^7.
double Polynomial(const double (&c)[8], double r) {
    double value = c[7];
    for (int i = 6; i >= 0; --i) value = value * r + c[i];
    return value;
}

}  // namespace

double UniformSample(std::uint64_t seed, std::uint64_t run, std::uint64_t parameter, std::uint64_t attempt) {
    const std::uint64_t bits = Mix(Mix(Mix(Mix(seed) ^ run) ^ parameter) ^ attempt);
    // The top 53 bits give k in 0 .. 2^53 - 1, and (k + 0.5) / 2^53 lies strictly inside (0, 1).
    // For example, k = 0 gives 2^-54, so NormalQuantile's logarithm never sees 0.
    return (static_cast<double>(bits >> 11) + 0.5) * 0x1.0p-53;
}

double NormalQuantile(double p) {
    static constexpr double a[8] = {3.3871328727963666080e0, 1.3314166789178437745e+2, 1.9715909503065514427e+3,
                                    1.3731693765509461125e+4, 4.5921953931549871457e+4, 6.7265770927008700853e+4,
                                    3.3430575583588128105e+4, 2.5090809287301226727e+3};
    static constexpr double b[8] = {1.0, 4.2313330701600911252e+1, 6.8718700749205790830e+2,
                                    5.3941960214247511077e+3, 2.1213794301586595867e+4, 3.9307895800092710610e+4,
                                    2.8729085735721942674e+4, 5.2264952788528545610e+3};
    static constexpr double c[8] = {1.42343711074968357734e0, 4.63033784615654529590e0, 5.76949722146069140550e0,
                                    3.64784832476320460504e0, 1.27045825245236838258e0, 2.41780725177450611770e-1,
                                    2.27238449892691845833e-2, 7.74545014278341407640e-4};
    static constexpr double d[8] = {1.0, 2.05319162663775882187e0, 1.67638483018380384940e0,
                                    6.89767334985100004550e-1, 1.48103976427480074590e-1, 1.51986665636164571966e-2,
                                    5.47593808499534494600e-4, 1.05075007164441684324e-9};
    static constexpr double e[8] = {6.65790464350110377720e0, 5.46378491116411436990e0, 1.78482653991729133580e0,
                                    2.96560571828504891230e-1, 2.65321895265761230930e-2, 1.24266094738807843860e-3,
                                    2.71155556874348757815e-5, 2.01033439929228813265e-7};
    static constexpr double f[8] = {1.0, 5.99832206555887937690e-1, 1.36929880922735805310e-1,
                                    1.48753612908506148525e-2, 7.86869131145613259100e-4, 1.84631831751005468180e-5,
                                    1.42151175831644588870e-7, 2.04426310338993978564e-15};
    const double q = p - 0.5;
    // Near the middle the result is a rational function in q. Outside it, r = sqrt(-log of the
    // smaller tail probability) is used, with a second rational function above r = 5, and the sign
    // of q picks the tail.
    if (std::fabs(q) <= 0.425) {
        const double r = 0.180625 - q * q;
        return q * Polynomial(a, r) / Polynomial(b, r);
    }
    double r = std::sqrt(-std::log(q < 0 ? p : 1 - p));
    const double value = r <= 5 ? Polynomial(c, r - 1.6) / Polynomial(d, r - 1.6)
                                : Polynomial(e, r - 5) / Polynomial(f, r - 5);
    return q < 0 ? -value : value;
}

double Quantile(const Distribution& distribution, double p) {
    switch (distribution.kind) {
    case DistributionKind::Normal:
        return distribution.mean + distribution.sd * NormalQuantile(p);
    case DistributionKind::Lognormal: {
        // Parameters of the underlying normal from the mean and the
        // coefficient of variation of the variable itself.
        const double cov = distribution.sd / distribution.mean;
        const double sigma2 = std::log1p(cov * cov);
        // Example: mean 10 and sd 1 give cov 0.1, sigma2 = ln 1.01 ≈ 0.00995 and mu ≈ 2.2976, so p
        // = 0.5 gives about 9.95, just under the mean.
        const double mu = std::log(distribution.mean) - sigma2 / 2;
        return std::exp(mu + std::sqrt(sigma2) * NormalQuantile(p));
    }
    case DistributionKind::Uniform:
        return distribution.low + p * (distribution.high - distribution.low);
    case DistributionKind::Triangular: {
        const double width = distribution.high - distribution.low;
        const double left = distribution.mode - distribution.low;
        // The two pieces of the inverse meet at the mode. Example: low 0, mode 1, high 4 give
        // width 4 and left 1. Then p = 0.1 gives sqrt(0.4) ≈ 0.632, and p = 0.25 gives 4 -
        // sqrt(0.75 · 4 · 3) = 1, the mode.
        if (p * width < left) return distribution.low + std::sqrt(p * width * left);
        return distribution.high - std::sqrt((1 - p) * width * (distribution.high - distribution.mode));
    }
    }
    // Reached only for a kind outside the four cases.
    return distribution.mean;
}

std::vector<std::uint32_t> HypercubeStrata(std::uint64_t seed, std::uint64_t parameter, std::uint32_t count) {
    std::vector<std::uint32_t> strata(count);
    std::iota(strata.begin(), strata.end(), 0u);
    // The shuffle's draws use a run number no run has, so they never repeat
    // the draws inside the strata.
    constexpr std::uint64_t kShuffleRun = ~0ULL;
    for (std::uint32_t i = count; i > 1; --i) {
        const double u = UniformSample(seed, kShuffleRun, parameter, i);
        // u is below 1, so j falls in 0 .. i - 1; the check keeps it there should rounding give i.
        const auto j = static_cast<std::uint32_t>(u * i);
        std::swap(strata[i - 1], strata[j < i ? j : i - 1]);
    }
    return strata;
}

}  // namespace torven::study
