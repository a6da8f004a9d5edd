// Static p-y curves of sand and silt after Reese, Cox & Koop (1974): an
// initial straight line, a parabola up to ym and straight segments to yu and
// beyond.
#include "engine/py/frictional_curves.h"

#include <algorithm>
#include <cmath>

#include "engine/constants.h"

namespace torven::py {

namespace {

// Active pressure below this floor, including any negative value where cohesion outweighs the
// weight term, is returned as zero by frictionalShift.
constexpr double kShiftFloor = 1.0E-5;

// Deflections yu and ym, slope m of the straight segment from (ym, pm) to (yu, pu), exponent n and
// coefficient c of the parabola, and the deflection yk where the initial line meets the parabola.
struct Shape {
    double yu = 0.0, ym = 0.0;
    double m = 0.0, n = 0.0, c = 0.0, yk = 0.0;
};

// Parabola C y^(1/n) through (ym, pm) that meets the initial line at yk. The
// silt's line through (ym, pm) may fall: its exponent takes the steepness.
Shape parabola(const FrictionalInput& in, bool steepness, bool noInitialLine) {
    // yu = 3b/80 and ym = b/60, so b = 1.2 gives yu = 0.045 and ym = 0.02; n makes the parabola's
    // slope at ym match m, and c passes it through (ym, pm).
    Shape s;
    s.yu = 3.0 * in.b / 80.0;
    s.ym = in.b / 60.0;
    s.m = (in.pu - in.pm) / (s.yu - s.ym);
    s.n = in.pm / ((steepness ? std::fabs(s.m) : s.m) * s.ym);
    s.c = in.pm / std::pow(s.ym, 1.0 / s.n);
    // yk solves es*y = c*y^(1/n). Without an initial line, 2b lies past yu = 3b/80, which lets
    // rescaleToInitialLine take over.
    s.yk = noInitialLine ? 2.0 * in.b : std::pow(s.c / in.es, s.n / (s.n - 1.0));
    return s;
}

// When the initial line reaches pu before yu, the curve is compressed onto it.
void rescaleToInitialLine(Shape& s, const FrictionalInput& in) {
    // Only m, n and c are left as computed; yu, ym and yk change.
    if (!(s.yu < s.yk)) return;
    // ym is scaled by the same ratio as yu, so ym/yu stays 4/9; yu becomes the deflection where
    // the initial line reaches pu.
    s.ym = s.ym * (in.pu / in.es) / s.yu;
    s.yu = in.pu / in.es;
    // With yk = ym/10, firstKnee then returns yk.
    s.yk = s.ym / 10.0;
}

// The grid's knee is yk if it lies within the first fifth of ym, else ym/10; for ym = 0.02, yk =
// 0.003 is kept but yk = 0.01 gives 0.002.
double firstKnee(const Shape& s) { return s.yk <= s.ym / 5.0 ? s.yk : s.ym / 10.0; }

// Fills indices 0 to 16: zero, y0/2, y0, nine tenths of the way from y0 to ym, ym, the two thirds
// between ym and yu, yu and one tail point.
void sandGrid(CurvePoints& pts, double y0, double ym, double yu) {
    pts.y[0] = 0.0;
    pts.y[1] = y0 / 2.0;
    pts.y[2] = y0;
    for (int k = 4; k <= 12; ++k) pts.y[k - 1] = y0 + (ym - y0) * (k - 3) / 10.0;
    pts.y[12] = ym;
    pts.y[13] = (2.0 * ym + yu) / 3.0;
    pts.y[14] = (2.0 * yu + ym) / 3.0;
    pts.y[15] = yu;
    pts.y[16] = k::kFrictionalTailPoints[3] * yu;
}

// No resistance at all (zero depth, or no weight and no cohesion): flat at zero.
bool flat(const FrictionalInput& in, CurvePoints& pts) {
    // Only when pu and pm are both exactly zero; the grid still gets the standard ym and yu, and p
    // is left as constructed.
    if (in.pu != 0.0 || in.pm != 0.0) return false;
    const double ym = in.b / 60.0;
    sandGrid(pts, ym / 10.0, ym, 3.0 * in.b / 80.0);
    return true;
}

// Takes the shape by value, so the rescale does not reach the caller's copy.
void siltParabolaCase(Shape s, const FrictionalInput& in, CurvePoints& pts) {
    rescaleToInitialLine(s, in);
    const double y0 = firstKnee(s);
    sandGrid(pts, y0, s.ym, s.yu);
    // A knee beyond 3/4 of ym is regridded: six equal steps up to y0 at index 6, then six steps
    // from y0 to ym; index 0 stays zero and indices 12 to 16 stay from sandGrid.
    if (y0 > 0.75 * s.ym) {
        for (int k = 2; k <= 6; ++k) pts.y[k - 1] = y0 * (k - 1) / 6.0;
        pts.y[6] = y0;
        for (int k = 8; k <= 12; ++k) pts.y[k - 1] = y0 + (s.ym - y0) * (k - 7) / 6.0;
    }
    for (int k = 0; k < kSidePoints; ++k) {
        const double y = pts.y[k];
        double p;
        if (y <= s.yk)
            p = in.es * y;
        else if (y <= s.ym)
            p = s.c * std::pow(y, 1.0 / s.n);
        else if (y <= s.yu)
            p = in.pm + s.m * (y - s.ym);
        else
            p = in.pu;
        // Capping by es*y keeps every point at or below the initial line.
        pts.p[k] = std::min(p, in.es * y);
    }
}

// Grid: eight equal steps to y1, then five of six steps on to yu, yu at index 14, and two tail
// points.
void siltMeetingCase(const Shape& s, double y1, const FrictionalInput& in, CurvePoints& pts) {
    for (int k = 2; k <= 8; ++k) pts.y[k - 1] = y1 * (k - 1) / 8.0;
    pts.y[8] = y1;
    for (int k = 10; k <= 14; ++k) pts.y[k - 1] = y1 + (s.yu - y1) * (k - 9) / 6.0;
    pts.y[14] = s.yu;
    pts.y[15] = k::kFrictionalTailPoints[1] * s.yu;
    pts.y[16] = k::kFrictionalTailPoints[3] * s.yu;
    for (int k = 0; k < kSidePoints; ++k) {
        const double y = pts.y[k];
        double p;
        if (y <= y1)
            p = in.es * y;
        else if (y <= s.yu)
            p = in.es * y1 + s.m * (y - y1);
        else
            p = in.pu;
        pts.p[k] = std::min(p, in.es * y);
    }
}

// Twelve equal steps up to y2, then the tail factors times y2 from index 13 on; p is es*y up to y2
// and pu beyond.
void siltInitialLineCase(double y2, const FrictionalInput& in, CurvePoints& pts) {
    for (int k = 2; k <= 12; ++k) pts.y[k - 1] = y2 * (k - 1) / 12.0;
    pts.y[12] = y2;
    for (std::size_t i = 0; i < k::kFrictionalTailPoints.size(); ++i) pts.y[13 + i] = k::kFrictionalTailPoints[i] * y2;
    for (int k = 0; k < kSidePoints; ++k) {
        const double y = pts.y[k];
        const double p = y <= y2 ? in.es * y : in.pu;
        pts.p[k] = std::min(p, in.es * y);
    }
}

}  // namespace

CurvePoints sandCurve(const FrictionalInput& in) {
    CurvePoints pts;
    if (flat(in, pts)) return pts;
    // Sand keeps m's sign, and it drops the initial line at zp <= 0, where silt drops it only for
    // zp < 0.
    Shape s = parabola(in, false, in.zp <= 0.0);
    rescaleToInitialLine(s, in);
    sandGrid(pts, firstKnee(s), s.ym, s.yu);
    for (int k = 0; k < kSidePoints; ++k) {
        const double y = pts.y[k];
        double p;
        // Up to yk and below ym the initial line holds; past that the parabola holds to ym, the
        // straight segment to yu, and pu beyond, with strict comparisons unlike the silt cases.
        if (y > s.yk || y >= s.ym) {
            if (y < s.ym)
                p = s.c * std::pow(y, 1.0 / s.n);
            else if (y < s.yu)
                p = in.pm + s.m * (y - s.ym);
            else
                p = in.pu;
        } else {
            p = in.es * y;
        }
        pts.p[k] = std::min(p, in.es * y);
    }
    return pts;
}

SiltCurve siltCurve(const FrictionalInput& in) {
    SiltCurve out;
    if (flat(in, out.points)) return out;
    const Shape s = parabola(in, true, in.zp < 0.0);
    // The parabola meets the initial line before ym: shape 1.
    if (0.0 <= s.yk && s.yk < s.ym) {
        siltParabolaCase(s, in, out.points);
        return out;
    }
    // y1 solves es*y = pm + m(y - ym); es = 400, pm = 10, m = 100 and ym = 0.02 give y1 = 8/300 ≈
    // 0.027, between ym and yu = 0.045 for b = 1.2, so shape 2.
    const double y1 = (in.pm - s.m * s.ym) / (in.es - s.m);
    if (s.ym <= y1 && y1 < s.yu) {
        out.shape = 2;
        siltMeetingCase(s, y1, in, out.points);
        return out;
    }
    const double y2 = in.pu / in.es;
    // The initial line reaches pu only at or past yu: shape 3.
    if (y2 >= s.yu) {
        out.shape = 3;
        siltInitialLineCase(y2, in, out.points);
        return out;
    }
    // No case matched: the parabola case with the default shape 1.
    siltParabolaCase(s, in, out.points);
    return out;
}

double frictionalShift(double sigmaVDredge, double ka, double b, double c) {
    const double pa = sigmaVDredge * ka * b - 2.0 * c * std::sqrt(ka) * b;
    // For example, σv = 100, Ka = 0.3, b = 1 and c = 0 give pa = 30.
    return pa < kShiftFloor ? 0.0 : pa;
}

}  // namespace torven::py
