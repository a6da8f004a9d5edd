#pragma once
// Elimination of the wall's five-point difference equations by the recursion
// W[k] = A[k] + B[k] W[k+1] + C[k] W[k+2], in the arithmetic of Real. The
// factorisation (B, C and the pivots) is kept, so further right-hand sides
// (the residuals of iterative refinement) cost one forward and one backward
// sweep.
#include <cstddef>
#include <vector>

namespace torven {

template <class Real>
struct FivePointRow {
    Real a, b, c, d, e, f;  // a W[k-2] + b W[k-1] + c W[k] + d W[k+1] + e W[k+2] = f
};

// A row whose own equation a restraint replaces: a held deflection, the row
// above a held slope (it then reads W[k] - W[k+2] = value) and the row below
// it (whose equation takes in the one above).
enum class HeldRole : unsigned char { Deflection, Opens, Closes };

struct HeldRow {
    int k = 0;
    HeldRole role = HeldRole::Deflection;
};

template <class Real>
class FivePointElimination {
public:
    // Factorises rows first .. last; rowAt(k) gives the coefficients of row
    // k, held lists the restraint rows in order of k. Returns false when a
    // row had to be held at zero (a zero pivot, or a closing row without an
    // opening row to close against): the system solved is then not the one
    // the rows describe.
    // The forward sweep for the rows' own right-hand sides and the held
    // rows' values (see substitute) runs alongside; backSubstitute then
    // gives their solution.
    template <class RowAt>
    bool factor(int first, int last, const std::vector<HeldRow>& held, const Real* values, RowAt rowAt);
    void backSubstitute(Real* w) const;

    // Solves for the right-hand sides rhs[k] of the rows' own equations and
    // values[i] of held row i (the deflection, the opening row's W[k] -
    // W[k+2], the negative of it on the closing row). w needs last + 3 slots;
    // the two after last are zero.
    void substitute(const Real* rhs, const Real* values, Real* w);

private:
    struct Closing {
        Real gm{}, b0{}, g0{};
        bool hold = false;
    };
    int first_ = 0, last_ = -1;
    const std::vector<HeldRow>* held_ = nullptr;
    std::vector<Real> g_, b_, c_, recurA_;
    std::vector<Real> ge_, ga_;  // G E and G a, for a shorter chain in substitute
    std::vector<Closing> closing_;  // by held row
};

template <class Real>
template <class RowAt>
bool FivePointElimination<Real>::factor(int first, int last, const std::vector<HeldRow>& held, const Real* values,
                                        RowAt rowAt) {
    first_ = first;
    last_ = last;
    held_ = &held;
    const std::size_t size = static_cast<std::size_t>(last + 3);
    for (std::vector<Real>* v : {&g_, &b_, &c_, &recurA_, &ge_, &ga_}) v->assign(size, Real(0));
    Real* A = recurA_.data();
    closing_.assign(held.size(), Closing{});
    bool regular = true;
    std::size_t i = 0;
    Real g0 = 0, c0 = 0, b0 = 0, a0 = 0;
    for (int k = first; k <= last; ++k) {
        const FivePointRow<Real> r = rowAt(k);
        const Real E = r.a * b_[k - 2] + r.b;
        const Real D = r.a * c_[k - 2] + E * b_[k - 1] + r.c;
        const Real G = D == 0 ? Real(0) : -1 / D;
        if (D == 0) regular = false;
        c_[k] = r.e * G;
        b_[k] = (E * c_[k - 1] + r.d) * G;
        g_[k] = G;
        ge_[k] = G * E;
        ga_[k] = G * r.a;
        A[k] = (E * A[k - 1] + r.a * A[k - 2] - r.f) * G;
        if (i >= held.size() || held[i].k != k) continue;
        switch (held[i].role) {
            case HeldRole::Opens:
                g0 = G;
                c0 = c_[k];
                b0 = b_[k];
                a0 = A[k];
                c_[k] = 1;
                b_[k] = 0;
                A[k] = values[i];
                break;
            case HeldRole::Deflection:
                b_[k] = c_[k] = 0;
                A[k] = values[i];
                break;
            case HeldRole::Closes: {
                Closing& cl = closing_[i];
                const Real x = g0 == 0 ? Real(0) : (b0 * b_[k - 1] + c0 - 1) * G / g0;
                if (g0 == 0 || 1 - x == 0) {
                    // No usable opening row to close against: hold the station.
                    cl.hold = true;
                    regular = false;
                    A[k] = b_[k] = c_[k] = 0;
                } else {
                    cl.gm = 1 / (1 - x);
                    cl.b0 = b0;
                    cl.g0 = g0;
                    c_[k] = cl.gm * c_[k];
                    b_[k] = cl.gm * (b0 * c_[k - 1] * G / g0 + b_[k]);
                    A[k] = cl.gm * (A[k] + (b0 * A[k - 1] + a0 + values[i]) * G / g0);
                }
                break;
            }
        }
        ++i;
    }
    return regular;
}

template <class Real>
void FivePointElimination<Real>::substitute(const Real* rhs, const Real* values, Real* w) {
    Real* A = recurA_.data();
    const std::vector<HeldRow>& held = *held_;
    std::size_t i = 0;
    Real a0 = 0;
    for (int k = first_; k <= last_; ++k) {
        A[k] = (ge_[k] * A[k - 1] - g_[k] * rhs[k]) + ga_[k] * A[k - 2];
        if (i >= held.size() || held[i].k != k) continue;
        switch (held[i].role) {
            case HeldRole::Opens:
                a0 = A[k];
                A[k] = values[i];
                break;
            case HeldRole::Deflection:
                A[k] = values[i];
                break;
            case HeldRole::Closes: {
                const Closing& cl = closing_[i];
                A[k] = cl.hold ? Real(0) : cl.gm * (A[k] + (cl.b0 * A[k - 1] + a0 + values[i]) * g_[k] / cl.g0);
                break;
            }
        }
        ++i;
    }
    backSubstitute(w);
}

template <class Real>
void FivePointElimination<Real>::backSubstitute(Real* w) const {
    const Real* A = recurA_.data();
    w[last_ + 1] = w[last_ + 2] = 0;
    if (last_ < first_) return;
    w[last_] = A[last_];
    for (int k = last_ - 1; k >= first_; --k) w[k] = A[k] + b_[k] * w[k + 1] + c_[k] * w[k + 2];
}

}  // namespace torven
