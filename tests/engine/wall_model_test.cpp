/*
 * These tests cover the finite-difference wall model: RangeDistributor spreads range rows into
 * per-station arrays, addRestraint marks held stations, and solve gives deflections from which
 * stationResults, imbalance and updateEI derive forces, balance checks and new stiffness. Each
 * test fills the arrays, adds restraints, copies the loads and springs into the working arrays and
 * solves once, with no soil curves. Closed forms for cantilevers, beams on springs and an axially
 * loaded beam check the accuracy and the second-order convergence under mesh refinement. Stations
 * are addressed through WallModel::index, and the results run from station -1 to N+1.
 */
#include "engine/wall_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace torven {
namespace {

// Limits this large let solve count no station as too far or unclosed.
constexpr double kHuge = 1e30;

// contd = 1 leaves the row open as the start of an interpolation, which the next row closes.
struct Row {
    int from, to, contd;
    RangeValues v;
};

RangeValues eiOnly(double ei) {
    RangeValues v;
    v.ei = ei;
    return v;
}

// Distributes the rows as one table; returns false at the first refused row.
bool distribute(WallModel& wall, const std::vector<Row>& rows, std::vector<RangeForm>* forms = nullptr) {
    // One distributor serves the whole table, so a row opened as an interpolation can be closed by
    // the next row.
    RangeDistributor dist(wall);
    for (const Row& r : rows) {
        RangeForm form{};
        if (!dist.add(r.from, r.to, r.contd, r.v, form)) return false;
        if (forms) forms->push_back(form);
    }
    return true;
}

// Copies the entered loads Q and springs S into the working arrays Qw and Sw, which imbalance
// reads as well, then solves once.
SolveCounts solveWithoutSoil(WallModel& wall, double maxDeflection = kHuge, double tolerance = kHuge) {
    wall.Qw = wall.Q;
    wall.Sw = wall.S;
    return wall.solve(maxDeflection, tolerance);
}

// Reads an array by station number rather than by slot.
double at(const std::vector<double>& arr, int station) { return arr[WallModel::index(station)]; }

// ---------------------------------------------------------------- range rows

TEST(RangeDistributor, RowsBecomeStationValues) {
    // h = 1, so stations are unit lengths apart and a row's value is its value per station.
    constexpr int n = 20;
    const double e1 = 100.0, e2 = 300.0, e3 = 700.0;
    // Straight line through (s0, v0) and (s1, v1). In the interpolation case, station 5 gets 100 +
    // 200 x 5 / 10 = 200.
    auto line = [](int s, int s0, double v0, int s1, double v1) {
        return v0 + (v1 - v0) * (s - s0) / (s1 - s0);
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<RangeForm> forms;
        std::function<double(int)> expected;  // EI at a station
    };
    // A row's end stations get half its value and its inner stations the full value. A shared
    // station sums two halves. An interpolation opened on one station runs to the far end of the
    // row that closes it. A row clipped by the arrays puts its full value everywhere, because its
    // halved ends fall outside.
    const std::vector<Case> cases = {
        {"one row over the wall",
         {{0, n, 0, eiOnly(e1)}},
         {RangeForm::Full},
         [&](int s) { return s < 0 || s > n ? 0.0 : (s == 0 || s == n ? e1 / 2 : e1); }},
        {"two rows sharing station 10",
         {{0, 10, 0, eiOnly(e1)}, {10, n, 0, eiOnly(e2)}},
         {RangeForm::Full, RangeForm::Full},
         [&](int s) {
             if (s < 0 || s > n) return 0.0;
             // Station 10 ends one row and starts the next, so it gets half of each.
             if (s == 10) return (e1 + e2) / 2;
             double v = s < 10 ? e1 : e2;
             return s == 0 || s == n ? v / 2 : v;
         }},
        {"interpolation from a single station to a range end",
         {{0, 0, 1, eiOnly(e1)}, {5, 10, 0, eiOnly(e2)}},
         {RangeForm::Opens, RangeForm::Closes},
         [&](int s) {
             if (s < 0 || s > 10) return 0.0;
             // The line runs from station 0 to 10, the end of the closing row, not to its start at
             // 5.
             double v = line(s, 0, e1, 10, e2);
             return s == 0 || s == 10 ? v / 2 : v;
         }},
        {"single-station row adds its full value",
         {{7, 7, 0, eiOnly(e1)}},
         {RangeForm::Full},
         [&](int s) { return s == 7 ? e1 : 0.0; }},
        {"chained interpolation closes and reopens at station 10",
         {{0, 0, 1, eiOnly(e1)}, {5, 10, 1, eiOnly(e2)}, {15, n, 0, eiOnly(e3)}},
         {RangeForm::Opens, RangeForm::Closes, RangeForm::Closes},
         [&](int s) {
             if (s < 0 || s > n) return 0.0;
             // The second row both closes the first line at 10 and opens a new line from 10 to N.
             double v = s <= 10 ? line(s, 0, e1, 10, e2) : line(s, 10, e2, n, e3);
             return s == 0 || s == n ? v / 2 : v;
         }},
        {"interpolation left open at the end adds nothing",
         {{0, n, 1, eiOnly(e1)}},
         {RangeForm::Opens},
         [](int) { return 0.0; }},
        {"range reaching past the arrays is clipped",
         {{-50, n + 50, 0, eiOnly(e1)}},
         {RangeForm::Full},
         [&](int) { return e1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel wall;
        wall.reset(n, 1.0);
        std::vector<RangeForm> forms;
        ASSERT_TRUE(distribute(wall, c.rows, &forms));
        EXPECT_EQ(forms, c.forms);
        // Stations -3 to N+3 are checked, so slots beyond the rows must stay zero.
        for (int s = -3; s <= n + 3; ++s) {
            EXPECT_NEAR(at(wall.EI, s), c.expected(s), 1e-12) << "station " << s;
        }
    }
}

// RangeValues holds ei, q, s, t, r and p in that order. Each is halved at the row's ends and zero
// past them.
TEST(RangeDistributor, SpreadsEveryArray) {
    WallModel wall;
    wall.reset(10, 1.0);
    RangeValues v{1.0, 2.0, 3.0, 4.0, 5.0, -6.0};
    ASSERT_TRUE(distribute(wall, {{2, 8, 0, v}}));
    const std::vector<double>* arrays[] = {&wall.EI, &wall.Q, &wall.S, &wall.T, &wall.R, &wall.P};
    const double full[] = {v.ei, v.q, v.s, v.t, v.r, v.p};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(at(*arrays[i], 2), full[i] / 2);
        EXPECT_DOUBLE_EQ(at(*arrays[i], 5), full[i]);
        EXPECT_DOUBLE_EQ(at(*arrays[i], 8), full[i] / 2);
        EXPECT_EQ(at(*arrays[i], 9), 0.0);
    }
}

TEST(RangeDistributor, RefusesBackwardRanges) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
    };
    const std::vector<Case> cases = {
        {"constant row from 10 to 5", {{10, 5, 0, eiOnly(1.0)}}},
        {"interpolation closing above its start", {{10, 10, 1, eiOnly(1.0)}, {2, 5, 0, eiOnly(1.0)}}},
    };
    // A refused table adds nothing. In the second case the first row only opened an interpolation,
    // so EI stays zero throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel wall;
        wall.reset(20, 1.0);
        EXPECT_FALSE(distribute(wall, c.rows));
        for (double ei : wall.EI) EXPECT_EQ(ei, 0.0);
    }
}

// ---------------------------------------------------------------- restraints

TEST(WallModelRestraints, RowsSetKinds) {
    // Restraint cases 0 and 1 mark only the station as deflection. Case 2 marks the neighbours as
    // the start and end of a slope and leaves the station free. Cases 3 and 7 also mark the
    // station as deflection inside the slope. Each call appends one entry with its deflection and
    // slope.
    constexpr int n = 10;
    struct Case {
        int restraintCase, station;
        std::vector<std::pair<int, int>> kinds;  // station, kind
    };
    const std::vector<Case> cases = {
        {1, 4, {{3, kFree}, {4, kDeflection}, {5, kFree}}},
        {0, 4, {{4, kDeflection}}},
        {2, 4, {{3, kSlopeStart}, {4, kFree}, {5, kSlopeEnd}}},
        {3, 4, {{3, kSlopeStart}, {4, kDeflectionInSlope}, {5, kSlopeEnd}}},
        {7, 4, {{3, kSlopeStart}, {4, kDeflectionInSlope}, {5, kSlopeEnd}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restraintCase);
        WallModel wall;
        wall.reset(n, 1.0);
        wall.addRestraint(c.restraintCase, c.station, 0.5, 0.25);
        for (auto [station, kind] : c.kinds) EXPECT_EQ(wall.restraintKind[WallModel::index(station)], kind) << station;
        ASSERT_EQ(wall.restraints.size(), 1u);
        EXPECT_EQ(wall.restraints[0].deflection, 0.5);
        EXPECT_EQ(wall.restraints[0].slope, 0.25);
    }
}

// Case 3 at 5 marks 4, 5 and 6, then case 1 at 6 overwrites 6 and leaves 4 as the slope start. The
// rows at the edges still append their entries, which makes four, while kinds with no slot are not
// written.
TEST(WallModelRestraints, LaterRowsOverwriteAndEdgesStayInside) {
    WallModel wall;
    wall.reset(10, 1.0);
    wall.addRestraint(3, 5, 0.0, 0.0);
    wall.addRestraint(1, 6, 0.0, 0.0);
    EXPECT_EQ(wall.restraintKind[WallModel::index(6)], kDeflection);
    EXPECT_EQ(wall.restraintKind[WallModel::index(4)], kSlopeStart);

    wall.addRestraint(3, -3, 0.0, 0.0);      // station -4 has no slot
    wall.addRestraint(3, 10 + 3, 0.0, 0.0);  // nor has N+4
    EXPECT_EQ(wall.restraintKind[0], kFree);
    EXPECT_EQ(wall.restraintKind.size(), 10u + 8u);
    EXPECT_EQ(wall.restraints.size(), 4u);
}

// A beam on springs under a load at the top: every restraint leaves it solvable.
WallModel sprungBeam(int n = 20, double h = 0.5) {
    WallModel wall;
    wall.reset(n, h);
    RangeValues v;
    v.ei = 1000.0;
    v.s = 50.0 * h;
    distribute(wall, {{0, n, 0, v}});
    wall.Q[WallModel::index(0)] = 10.0;
    return wall;
}

// A held slope is checked as the central difference (w(s+1) - w(s-1)) / 2h. Each case is also
// solved without the restraint for comparison.
TEST(WallModelRestraints, SolutionHonoursRestraint) {
    struct Case {
        const char* name;
        int restraintCase, station;
        double deflection, slope;
        bool deflectionHeld, slopeHeld;
    };
    const std::vector<Case> cases = {
        {"pinned top", 1, 0, 0.0, 0.0, true, false},
        {"prescribed deflection inside", 1, 7, 0.01, 0.0, true, false},
        {"zero slope at the top", 2, 0, 0.0, 0.0, false, true},
        {"prescribed slope inside", 2, 7, 0.0, 0.003, false, true},
        {"deflection and slope together", 3, 0, 0.01, 0.003, true, true},
        {"fixed inside", 3, 12, 0.0, 0.0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel wall = sprungBeam();
        WallModel free = sprungBeam();
        wall.addRestraint(c.restraintCase, c.station, c.deflection, c.slope);
        solveWithoutSoil(wall);
        solveWithoutSoil(free);
        const double h = wall.h();
        const double wAbove = at(wall.W, c.station - 1), wBelow = at(wall.W, c.station + 1);
        if (c.deflectionHeld) {
            // Exact equality: the held station must come out at the prescribed value with no
            // roundoff.
            EXPECT_EQ(at(wall.W, c.station), c.deflection);
        }
        if (c.slopeHeld) {
            EXPECT_NEAR((wBelow - wAbove) / (2 * h), c.slope, 1e-15);
            if (c.slope == 0.0) {
                EXPECT_EQ(wAbove, wBelow);
            }
        }
        // The restraint must change the answer, or the check above proves nothing.
        EXPECT_GT(std::fabs(at(wall.W, 0) - at(free.W, 0)), 1e-6);
        for (double w : wall.W) EXPECT_TRUE(std::isfinite(w));
    }
}

// A degenerate restraint still holds a station at zero deflection.
TEST(WallModelRestraints, DegenerateRestraintsHoldTheStation) {
    {
        SCOPED_TRACE("kind without a list entry");
        WallModel wall = sprungBeam();
        wall.restraintKind[WallModel::index(5)] = kDeflection;
        solveWithoutSoil(wall);
        EXPECT_EQ(at(wall.W, 5), 0.0);
    }
    {
        SCOPED_TRACE("slope condition opening on a station with no stiffness");
        WallModel wall;
        wall.reset(10, 1.0);
        // The slope row at station 0 opens on station -1, which has no stiffness. Station 1, its
        // slope end, is expected to come out held at zero with every deflection finite.
        distribute(wall, {{1, 10, 0, eiOnly(1000.0)}});  // nothing at station 0: D = 0 at -1
        wall.Q[WallModel::index(5)] = 1.0;
        wall.addRestraint(2, 0, 0.0, 0.0);
        wall.addRestraint(1, 10, 0.0, 0.0);
        wall.addRestraint(1, 9, 0.0, 0.0);
        solveWithoutSoil(wall);
        for (double w : wall.W) EXPECT_TRUE(std::isfinite(w));
        EXPECT_EQ(at(wall.W, 1), 0.0);
    }
}

// ---------------------------------------------------------------- closed forms

struct Cantilever {
    // Case 3 with zero deflection and slope clamps the tip at station N. The top, station 0, is
    // left free, and h = L / N.
    static constexpr double kEI = 2.0e4, kLength = 10.0;
    WallModel wall;
    explicit Cantilever(int n) {
        wall.reset(n, kLength / n);
        distribute(wall, {{0, n, 0, eiOnly(kEI)}});
        wall.addRestraint(3, n, 0.0, 0.0);
    }
};

TEST(WallModelClosedForm, CantileverTopLoad) {
    const double load = 3.0;
    // 3 x 10^3 / (3 x 2E4) = 0.05.
    const double exact = load * std::pow(Cantilever::kLength, 3) / (3 * Cantilever::kEI);
    std::vector<double> errors;
    for (int n : {20, 40, 80}) {
        SCOPED_TRACE(n);
        Cantilever c(n);
        c.wall.Q[WallModel::index(0)] = load;
        solveWithoutSoil(c.wall);
        const auto res = c.wall.stationResults();
        // Results run from station -1 to N+1, so station s is at res[s + 1].
        ASSERT_EQ(res.size(), static_cast<std::size_t>(n + 3));
        const double h = c.wall.h();
        errors.push_back(res[1].deflection - exact);
        for (int s = 0; s < n; ++s) {
            EXPECT_DOUBLE_EQ(res[s + 1].depth, s * h);
            EXPECT_NEAR(res[s + 1].moment, load * s * h, 1e-9) << s;
        }
        for (int s = 1; s < n - 1; ++s) EXPECT_NEAR(res[s + 1].shear, load, 1e-9) << s;
        EXPECT_NEAR(res[1].netReaction, load, 1e-9);
        EXPECT_NEAR(res[n + 1].netReaction, -load, 1e-9);
        EXPECT_EQ(res[n + 1].ei, Cantilever::kEI / 2);
    }
    // The discrete tip deflection is P L^3/(3EI) + P L h^2/(6EI): second order.
    EXPECT_NEAR(errors[0], load * Cantilever::kLength * 0.25 / (6 * Cantilever::kEI), 1e-12);
    EXPECT_NEAR(errors[0] / errors[1], 4.0, 1e-6);
    EXPECT_NEAR(errors[1] / errors[2], 4.0, 1e-6);
}

// A couple at the free end bends the cantilever into a parabola, which the central differences
// reproduce. The tip is exact to roundoff on every mesh: 5 x 100 / 4E4 = 0.0125.
TEST(WallModelClosedForm, CantileverTopCoupleIsExact) {
    const double couple = 5.0;
    const double exact = couple * Cantilever::kLength * Cantilever::kLength / (2 * Cantilever::kEI);
    for (int n : {20, 40, 80}) {
        SCOPED_TRACE(n);
        Cantilever c(n);
        c.wall.T[WallModel::index(0)] = couple;
        solveWithoutSoil(c.wall);
        EXPECT_NEAR(at(c.wall.W, 0), exact, 1e-12 * exact);
        const auto res = c.wall.stationResults();
        for (int s = 1; s < n; ++s) EXPECT_NEAR(res[s + 1].moment, couple, 1e-9) << s;
    }
}

// A uniform beam on springs of modulus k in N increments, solved under one
// point load.
WallModel beamOnSprings(int n, double length, double ei, double k, int loadStation, double load) {
    const double h = length / n;
    WallModel wall;
    wall.reset(n, h);
    RangeValues v;
    v.ei = ei;
    v.s = k * h;
    distribute(wall, {{0, n, 0, v}});
    wall.Q[WallModel::index(loadStation)] = load;
    solveWithoutSoil(wall);
    return wall;
}

TEST(WallModelClosedForm, PointLoadOnElasticFoundation) {
    // Long beam, so its ends are several characteristic lengths from the load.
    const double ei = 1.0, k = 4.0, load = 1.0, length = 24.0;
    // With k = 4 and EI = 1, beta = 1, so the exact deflection is 1/8 and the moment -1/4. The 24
    // m beam puts each end 12 characteristic lengths from the load.
    const double beta = std::pow(k / (4 * ei), 0.25);
    const double exactW = load * beta / (2 * k);
    const double exactM = -load / (4 * beta);  // sagging under the load
    std::vector<double> errW, errM;
    for (int n : {96, 192, 384}) {
        WallModel wall = beamOnSprings(n, length, ei, k, n / 2, load);
        const StationResult mid = wall.stationResults()[n / 2 + 1];
        errW.push_back(mid.deflection - exactW);
        errM.push_back(mid.moment - exactM);
    }
    EXPECT_LT(std::fabs(errW.back()), 2e-3 * exactW);
    EXPECT_LT(std::fabs(errM.back()), 2e-3 * std::fabs(exactM));
    for (std::size_t i = 0; i + 1 < errW.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(errW[i] / errW[i + 1], 4.0, 0.3);
        EXPECT_NEAR(errM[i] / errM[i + 1], 4.0, 0.3);
    }
}

// A free beam on springs with a load P at one end (Hetenyi, Beams on Elastic
// Foundation, 1946): w is a sum of c_i e^(sx) cos bx and c_i e^(sx) sin bx,
// s = +-b, with c_i from the end conditions M = 0, V = P at x = 0 and
// M = V = 0 at x = L.
struct FreeBeamOnSprings {
    // beta is (k / 4EI)^(1/4), and c holds the four coefficients found from the end conditions.
    long double beta;
    long double c[4];

    FreeBeamOnSprings(long double ei, long double k, long double length, long double load)
        : beta(std::pow(k / (4 * ei), 0.25L)) {
        // Rows: w''(0) = 0, w'''(0) = P/EI, w''(L) = 0, w'''(L) = 0.
        const long double at[4] = {0, 0, length, length};
        const int order[4] = {2, 3, 2, 3};
        long double m[4][5];
        for (int r = 0; r < 4; ++r) {
            for (int i = 0; i < 4; ++i) m[r][i] = term(i, at[r], order[r]);
            m[r][4] = r == 1 ? load / ei : 0;
        }
        // Gauss-Jordan elimination with partial pivoting removes column i from every other row.
        // The system becomes diagonal, and each coefficient is then the right side over its
        // diagonal.
        for (int i = 0; i < 4; ++i) {
            int pivot = i;
            for (int r = i + 1; r < 4; ++r)
                if (std::fabs(m[r][i]) > std::fabs(m[pivot][i])) pivot = r;
            std::swap(m[i], m[pivot]);
            for (int r = 0; r < 4; ++r) {
                if (r == i) continue;
                const long double f = m[r][i] / m[i][i];
                for (int j = i; j < 5; ++j) m[r][j] -= f * m[i][j];
            }
        }
        for (int i = 0; i < 4; ++i) c[i] = m[i][4] / m[i][i];
    }
    // d-th derivative of e^(sx) cos bx (i even) or e^(sx) sin bx (i odd), s = b for
    // i < 2 and -b otherwise: the parts of lambda^d e^(lambda x), lambda = s + i b.
    long double term(int i, long double x, int d) const {
        const long double s = i < 2 ? beta : -beta;
        // pr and pi are the real and imaginary parts of lambda^d, built by d multiplications by s
        // + i beta.
        long double pr = 1, pi = 0;
        for (int j = 0; j < d; ++j) {
            const long double nr = pr * s - pi * beta;
            pi = pr * beta + pi * s;
            pr = nr;
        }
        const long double e = std::exp(s * x), cr = e * std::cos(beta * x), ci = e * std::sin(beta * x);
        // The real part gives the cos term and the imaginary part the sin term.
        return i % 2 == 0 ? pr * cr - pi * ci : pr * ci + pi * cr;
    }
    // Gives the d-th derivative of w at x: d = 0 is the deflection, and EI times d = 2 is the
    // moment.
    long double derivative(long double x, int d) const {
        long double sum = 0;
        for (int i = 0; i < 4; ++i) sum += c[i] * term(i, x, d);
        return sum;
    }
};

TEST(WallModelClosedForm, RefinementConvergesUpToTheLargestMesh) {
    // A 20 m pile, EI 2E5 kN m2, in soil so soft (beta L = 4) that at N = 100000
    // the springs' share of the diagonal, h^3 S / (6 EI), is 1E-19: below double
    // and long double resolution.
    const double ei = 2.0e5, length = 20.0, load = 100.0, betaL = 4.0;
    // k = 4 x 2E5 x (4 / 20)^4 = 1280, with the load at the top station.
    const double k = 4 * ei * std::pow(betaL / length, 4);
    const FreeBeamOnSprings exact(ei, k, length, load);
    const long double w0 = exact.derivative(0, 0), mMid = ei * exact.derivative(length / 2, 2);
    ASSERT_NEAR(static_cast<double>(w0), 0.031274, 1e-6);  // Hetenyi's end deflection formula

    const std::vector<int> meshes = {50, 100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600, 51200, 100000};
    std::vector<double> errW, errM;
    for (int n : meshes) {
        WallModel wall = beamOnSprings(n, length, ei, k, 0, load);
        const auto res = wall.stationResults();
        errW.push_back(static_cast<double>(std::fabs((res[1].deflection - w0) / w0)));
        errM.push_back(static_cast<double>(std::fabs((res[n / 2 + 1].moment - mMid) / mMid)));
    }
    // Second order all the way: each refinement divides the error by (N'/N)^2,
    // and on the finest mesh it is far inside the printed digits.
    for (std::size_t i = 0; i + 1 < meshes.size(); ++i) {
        SCOPED_TRACE(meshes[i + 1]);
        // Mostly 4 per doubling. The last step, 51200 to 100000, expects (100000 / 51200)^2, about
        // 3.81, within 5 percent.
        const double expected = std::pow(static_cast<double>(meshes[i + 1]) / meshes[i], 2);
        EXPECT_NEAR(errW[i] / errW[i + 1], expected, 0.05 * expected);
        EXPECT_NEAR(errM[i] / errM[i + 1], expected, 0.05 * expected);
    }
    EXPECT_LT(errW.back(), 1e-9);
    EXPECT_LT(errM.back(), 1e-9);
}

TEST(WallModelClosedForm, AxialCompressionAmplifiesDeflection) {
    // Pinned-pinned beam, uniform load q, compression at half the Euler load.
    const double ei = 1.0, length = 1.0, q = 1.0;
    const double euler = M_PI * M_PI * ei / (length * length);
    const double compression = 0.5 * euler;
    // u = sqrt(P / EI) L / 2. At half the Euler load the amplification is close to 1 / (1 - 0.5) =
    // 2, as the assertion checks.
    const double u = std::sqrt(compression / ei) * length / 2;
    const double amplification = 12 * (2 / std::cos(u) - 2 - u * u) / (5 * std::pow(u, 4));
    const double exact = 5 * q * std::pow(length, 4) / (384 * ei) * amplification;
    ASSERT_NEAR(amplification, 1 / (1 - 0.5), 0.01);

    std::vector<double> errors;
    for (int n : {40, 80, 160}) {
        const double h = length / n;
        WallModel wall;
        wall.reset(n, h);
        RangeValues v;
        v.ei = ei;
        // q times h per station spreads the uniform load, and case 1 rows pin both ends.
        v.q = q * h;
        v.p = -compression;  // entered as +compression
        distribute(wall, {{0, n, 0, v}});
        wall.addRestraint(1, 0, 0.0, 0.0);
        wall.addRestraint(1, n, 0.0, 0.0);
        solveWithoutSoil(wall);
        errors.push_back(at(wall.W, n / 2) - exact);
    }
    EXPECT_LT(std::fabs(errors.back()), 1e-4 * exact);
    EXPECT_NEAR(errors[0] / errors[1], 4.0, 0.3);
    EXPECT_NEAR(errors[1] / errors[2], 4.0, 0.3);
}

TEST(WallModelClosedForm, PrescribedMotionWithoutLoadIsRigid) {
    // Consistent restraints on an unloaded beam move it as a straight line,
    // so every slope and closing equation must carry its value exactly.
    constexpr int n = 20;
    const double h = 0.5, length = n * h, theta = 0.004;
    struct Rest {
        int restraintCase, station;
        double deflection, slope;
    };
    struct Case {
        const char* name;
        std::vector<Rest> rows;
        double w0;  // deflection at the top
    };
    // In the first case the tip is held at 0.02 with slope 0.004, so the top sits at 0.02 - 0.004
    // x 10 = -0.02. Every case must give the same straight line through stations -1 to N+1.
    const std::vector<Case> cases = {
        {"clamp at the tip with a rotation", {{3, n, 0.02, theta}}, 0.02 - theta * length},
        {"pin at the top, slope at the tip", {{1, 0, 0.01, 0.0}, {2, n, 0.0, theta}}, 0.01},
        {"slope at the top, then a held station", {{2, 0, 0.0, theta}, {1, 5, 0.01, 0.0}}, 0.01 - theta * 5 * h},
        {"two clamps in line", {{3, 0, 0.01, theta}, {3, n, 0.01 + theta * length, theta}}, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel wall;
        wall.reset(n, h);
        distribute(wall, {{0, n, 0, eiOnly(1000.0)}});
        for (const Rest& r : c.rows) wall.addRestraint(r.restraintCase, r.station, r.deflection, r.slope);
        solveWithoutSoil(wall);
        const auto res = wall.stationResults();
        for (int s = -1; s <= n + 1; ++s) {
            const StationResult& r = res[s + 1];
            EXPECT_NEAR(r.deflection, c.w0 + theta * s * h, 1e-13) << s;
            EXPECT_NEAR(r.slope, theta, 1e-12) << s;
            EXPECT_NEAR(r.moment, 0.0, 1e-9) << s;
        }
    }
}

// ---------------------------------------------------------------- solve counts

TEST(WallModelSolve, CountsWallStationsOnly) {
    // With limits of zero, every moving wall station counts in both tallies: N of the N + 1, since
    // the tip is held. Repeating the solve on the same loads, with the top deflection as the
    // limit, must count no station in either tally.
    constexpr int n = 20;
    Cantilever c(n);
    c.wall.Q[WallModel::index(0)] = 3.0;
    // Every wall station but the held tip moves; stations -1 and N+1 are not counted.
    SolveCounts first = solveWithoutSoil(c.wall, 0.0, 0.0);
    EXPECT_EQ(first.exceeded, n);
    EXPECT_EQ(first.notClosed, n);
    SolveCounts again = solveWithoutSoil(c.wall, at(c.wall.W, 0), 0.0);
    EXPECT_EQ(again.exceeded, 0);
    EXPECT_EQ(again.notClosed, 0);
}

// ---------------------------------------------------------------- equilibrium

TEST(WallModelImbalance, FindsAResultThatDoesNotBalance) {
    // The held station 12 takes a reaction, so its load and spring force are left out of the scale
    // that imbalance reports as loads.
    WallModel wall = sprungBeam();
    wall.addRestraint(1, 12, 0.0, 0.0);
    solveWithoutSoil(wall);
    const Imbalance solved = wall.imbalance();
    EXPECT_TRUE(solved.balanced);
    EXPECT_LT(std::fabs(solved.force), 1e-20);
    double loads = 0.0;  // the load and the spring forces of the stations not held
    for (int s = -1; s <= wall.n() + 1; ++s) {
        if (s != 12) loads += std::fabs(at(wall.Q, s)) + at(wall.S, s) * std::fabs(at(wall.W, s));
    }
    EXPECT_NEAR(solved.loads, loads, 1e-12 * loads);

    struct Case {
        const char* name;
        int station;
        double extraLoad;
        bool balanced;
    };
    // A load added to Qw after the solve shows up as a force of minus that load, with a moment of
    // minus the load times its depth. 1E-7 falls inside the allowed share of the loads. A load on
    // the held station goes to its reaction. A NaN load is never balanced.
    const std::vector<Case> cases = {
        {"load added after the solve", 5, 1e-3, false},
        {"below the allowed share of the loads", 5, 1e-7, true},
        {"on the held station: its reaction takes it", 12, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel changed = wall;
        changed.Qw[WallModel::index(c.station)] += c.extraLoad;
        const Imbalance b = changed.imbalance();
        EXPECT_EQ(b.balanced, c.balanced);
        if (c.station != 12) {
            EXPECT_NEAR(b.force, -c.extraLoad, 1e-12);
            EXPECT_NEAR(b.moment, -c.extraLoad * c.station * wall.h(), 1e-12);
        }
    }
    WallModel broken = wall;
    broken.Qw[WallModel::index(3)] = std::nan("");
    EXPECT_FALSE(broken.imbalance().balanced);
}

// ---------------------------------------------------------------- moment-EI curves

TEST(WallModelUpdateEI, FollowsTheCurve) {
    constexpr int n = 10;
    const double h = 0.5;
    struct Case {
        const char* name;
        std::vector<double> moment, ei;
        double curvature;
        double expected;
    };
    const std::vector<double> bilinM = {0.0, 100.0, 150.0}, bilinEI = {1000.0, 1000.0, 500.0};
    // On the bilinear curve with curvature 0.2, EI = 1000 - 10 (M - 100) with M = 0.2 EI, so EI =
    // 2000 / 3 and M = 133. With curvature 1 the last segment is extended: EI = 2000 / 11, M =
    // 182.
    const std::vector<Case> cases = {
        {"first segment", bilinM, bilinEI, 0.05, 1000.0},
        {"second segment", bilinM, bilinEI, 0.2, 2000.0 / 3.0},
        {"sign of curvature ignored", bilinM, bilinEI, -0.2, 2000.0 / 3.0},
        {"beyond the last point extends the last segment", bilinM, bilinEI, 1.0, 2000.0 / 11.0},
        {"zero deflection picks the zero-moment point", {-100.0, 100.0, 200.0}, {800.0, 1200.0, 1000.0}, 0.0, 1000.0},
        {"segment parallel to M = phi EI keeps its first point", {0.0, 0.0}, {1000.0, 500.0}, 0.0, 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel wall;
        wall.reset(n, h);
        for (double& e : wall.EI) e = 5.0;
        // W = phi x^2 / 2 over every slot gives a uniform curvature phi to the central differences
        // at the curve's stations.
        for (int s = -3; s <= n + 3; ++s) wall.W[WallModel::index(s)] = 0.5 * c.curvature * (s * h) * (s * h);
        wall.meiCurves.push_back({3, 5, c.moment, c.ei});
        wall.updateEI();
        for (int s = 3; s <= 5; ++s) EXPECT_NEAR(at(wall.EI, s), c.expected, 1e-9) << s;
        EXPECT_EQ(at(wall.EI, 2), 5.0);
        EXPECT_EQ(at(wall.EI, 6), 5.0);
    }
}

// A curve reaching past the arrays at either end is skipped whole, leaving station 0 at zero. A
// curve ending at station N+3 is still applied.
TEST(WallModelUpdateEI, SkipsCurvesOutsideTheArrays) {
    WallModel wall;
    wall.reset(10, 1.0);
    wall.meiCurves.push_back({-5, 20, {0.0, 1.0}, {7.0, 7.0}});
    wall.meiCurves.push_back({10, 13, {0.0, 1.0}, {9.0, 9.0}});  // reaches the last slot
    wall.updateEI();
    EXPECT_EQ(at(wall.EI, 0), 0.0);
    EXPECT_EQ(at(wall.EI, 13), 9.0);
}

// ---------------------------------------------------------------- station results

TEST(WallModelStationResults, AppliedMomentCorrections) {
    constexpr int n = 20;
    struct Change {
        int station;
        double shear, net;
    };
    struct Case {
        const char* name;
        std::vector<AppliedMoment> moments;
        std::vector<Change> changes;  // every other station is unchanged
    };
    const double v = 8.0;
    // A moment v at station s changes the shear by -v/2 at s-1 and s+1 and by -v at s, and the net
    // reaction by -v at s-1 and +v at s+1. Changes falling outside stations -1 to N+1 are dropped,
    // and neighbouring moments add.
    const std::vector<Case> cases = {
        {"inside the wall", {{6, v}}, {{5, -0.5 * v, -v}, {6, -v, 0.0}, {7, -0.5 * v, v}}},
        {"at the top fictitious station", {{-1, v}}, {{-1, -v, 0.0}, {0, -0.5 * v, v}}},
        {"at the bottom fictitious station", {{n + 1, v}}, {{n, -0.5 * v, -v}, {n + 1, -v, 0.0}}},
        {"outside the reported stations", {{n + 3, v}}, {}},
        {"neighbours add up", {{6, v}, {7, 2 * v}},
         {{5, -0.5 * v, -v}, {6, -v - v, -2 * v}, {7, -0.5 * v - 2 * v, v}, {8, -v, 2 * v}}},
    };
    WallModel wall = sprungBeam(n);
    // Station 10 is pinned, and the solve is done once. The later calls change only
    // appliedMoments, so moments and deflections must equal the base.
    wall.addRestraint(1, 10, 0.0, 0.0);
    solveWithoutSoil(wall);
    const auto base = wall.stationResults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wall.appliedMoments = c.moments;
        const auto res = wall.stationResults();
        for (int s = -1; s <= n + 1; ++s) {
            double dShear = 0.0, dNet = 0.0;
            for (const Change& ch : c.changes) {
                if (ch.station == s) dShear = ch.shear, dNet = ch.net;
            }
            const StationResult &r = res[s + 1], &b = base[s + 1];
            EXPECT_NEAR(r.shear - b.shear, dShear, 1e-9) << s;
            EXPECT_NEAR(r.netReaction - b.netReaction, dNet, 1e-9) << s;
            EXPECT_EQ(r.moment, b.moment);
            EXPECT_EQ(r.deflection, b.deflection);
        }
    }
}

}  // namespace
}  // namespace torven
