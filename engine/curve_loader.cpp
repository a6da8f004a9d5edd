// Loading the p-y curves of a case: user curves from the data file, generated
// curves read back from the generator's scratch file, their echo and plot records.
#include <cmath>
#include <fstream>

#include "engine/curve_loader.h"
#include "engine/fortran_format.h"
#include "engine/scratch_files.h"
#include "engine/stops.h"

namespace torven {

namespace {

// Cap on the number of curves. Both the user-curve count and the count at the head of the
// generated file are checked against it, and a larger count goes to checkStop with kTooMuchData.
constexpr int kMaxCurves = 63;
using scratch::kCurveFile;
constexpr int kSidePoints = scratch::kCurveSidePoints;
// A generated curve is built from kGeneratedPoints points, one fewer than the 2*kSidePoints rows
// the file holds for it.
constexpr int kGeneratedPoints = 2 * kSidePoints - 1;

// Reads one user curve: a header record (station, point count, multipliers), then one record per
// point. The curve the iteration uses holds y times the y-multiplier, and p times the p-multiplier
// and the station spacing h. The UserCurve keeps the points as entered. previousContd carries the
// CONTD flag of the curve read before, and that flag picks the echo layout of this one.
void readUserCurve(CaseInput& input, bool withGenerated, int& previousContd, std::vector<PYCurve>& curves) {
    ListReader& in = input.in;
    const double h = input.wall.h();
    in.beginRecord();
    UserCurve user;
    user.station = in.readInt("P-Y CURVE STATION");
    const int points = in.readInt("NO OF P-Y CURVE POINTS");
    user.pMultiplier = in.readReal("P-MULTIPLIER");
    user.yMultiplier = in.readReal("Y-MULTIPLIER");
    if (points < 0) checkStop(input.report, "     ERROR -- THE NUMBER OF POINTS OF A P-Y CURVE CANNOT BE NEGATIVE");
    checkRangeStations(input.report, input.wall, user.station, user.station);

    PYCurve curve;
    curve.fromIndex = curve.toIndex = WallModel::index(user.station);
    // CONTD is 0 for stations above the free height and 1 at or below it; with generated curves
    // every user curve takes 0. Example: h = 0.5, freeHeight = 10 and station 20 give 10, which is
    // not below 10, so CONTD = 1.
    curve.contd = withGenerated ? 0 : (user.station * h < input.caseData.wall.freeHeight ? 0 : 1);

    Report& r = input.report;
    r.line();
    r.line("     FROM TO CONTD      P-MULTIPLIER  Y-MULTIPLIER'      POINTS");
    r.line();
    r.line();
    // Echo layout 1 to 4 from the previous and current CONTD flags, or 3 whenever curves are
    // generated. Example: previous 0 and current 1 give 2*0+1+1 = 2, a 5-column lead with a blank
    // TO field. Layout 1 writes the station as both FROM and TO; layouts 3 and 4 take a 9-column
    // lead and no TO field.
    const int form = withGenerated ? 3 : 2 * previousContd + curve.contd + 1;
    previousContd = curve.contd;
    std::string line(form == 1 || form == 2 ? 5 : 9, ' ');
    fmt::AppendI(line, user.station, 4);
    if (form == 2) fmt::AppendX(line, 4);
    if (form == 1) fmt::AppendI(line, user.station, 4);
    fmt::AppendI(line, curve.contd, 3);
    fmt::AppendX(line, 5);
    fmt::AppendE(line, user.pMultiplier, 14, 3);
    fmt::AppendE(line, user.yMultiplier, 14, 3);
    fmt::AppendX(line, form == 1 ? 8 : 10);
    fmt::AppendI(line, points, form == 1 ? 4 : 3);
    r.line(line);
    // With generated curves, the plot records of user curves are written later by
    // readGeneratedCurves, inside the block it opens.
    if (!withGenerated) input.plot.writeCurveHeader(user.station * h, points, false);

    r.line(fmt::X(18) + "    Y    " + fmt::X(12) + "   P    ");
    r.line(fmt::X(21) + input.labels.length3 + fmt::X(16) + input.labels.force3 + "/" + input.labels.length2);
    r.line(fmt::X(18) + "---------" + fmt::X(12) + "--------");
    std::string echo;
    for (int j = 0; j < points; ++j) {
        in.beginRecord();
        CurvePoint point;
        point.y = in.readReal("P-Y CURVE DEFLECTION");
        point.p = in.readReal("P-Y CURVE RESISTANCE");
        user.points.push_back(point);
        const double y = point.y * user.yMultiplier;
        const double p = point.p * user.pMultiplier;
        echo.assign(17, ' ');
        fmt::AppendE(echo, y, 10, 3);
        fmt::AppendX(echo, 10);
        fmt::AppendE(echo, p, 10, 3);
        r.line(echo);
        if (!withGenerated) input.plot.writeCurvePoint(y, p);
        curve.y.push_back(y);
        // The stored p carries the factor h as well as the multiplier; the echo and plot record
        // above show p without h.
        curve.p.push_back(p * h);
    }
    // Deflections must rise strictly, so an equal pair stops the run just as a falling one does.
    // The check runs after the loop, so every point is already echoed when it stops.
    for (std::size_t j = 1; j < curve.y.size(); ++j) {
        if (!(curve.y[j] > curve.y[j - 1])) {
            errorStop(input.report, "     ERROR -- P-Y CURVE AT STATION " + std::to_string(user.station) +
                                        ": DEFLECTIONS MUST BE IN ASCENDING ORDER");
        }
    }
    input.caseData.userCurves.push_back(user);
    curves.push_back(std::move(curve));
}

// Has the generator write the curve file, then reads back a count record and, per curve, a header
// and its point records. The first nPYCurves entries stand for the user curves in reading order:
// they are skipped, and curves[i] is rebuilt from the stored user points. Each later entry is
// appended as a new curve with CONTD 1. An InputError from the file becomes an errorStop naming
// the file.
void readGeneratedCurves(CaseInput& input, const Generators& generators, SoilContext& soil,
                         std::vector<PYCurve>& curves) {
    generators.pyCurves(soil);
    const std::unique_ptr<std::istream> file = input.scratch.open(kCurveFile);
    if (!*file) {
        errorStop(input.report, "     ERROR -- THE P-Y CURVE FILE " + std::string(kCurveFile) + " CANNOT BE OPENED");
    }
    const ControlRecord& c = input.caseData.control;
    const double h = input.wall.h();
    ListReader in(*file);
    try {
        in.beginRecord();
        const int count = in.readInt("NO OF P-Y CURVES");
        if (count > kMaxCurves) checkStop(input.report, kTooMuchData);
        if (count < c.nPYCurves) {
            errorStop(input.report,
                      "     ERROR -- " + std::string(kCurveFile) + " HOLDS FEWER CURVES THAN THE USER CURVES");
        }
        input.plot.beginCurveBlock(c.units, count);
        // Generated curves pass true as the header flag only when the case has no user curves.
        const bool userFirst = c.nPYCurves > 0;
        for (int i = 0; i < count; ++i) {
            in.beginRecord();
            if (i < c.nPYCurves) {
                // The user curve keeps its entered points; the generator's copy is skipped.
                in.readInt("P-Y CURVE STATION");
                const int points = in.readInt("NO OF P-Y CURVE POINTS");
                for (int j = 0; j < points; ++j) {
                    in.beginRecord();
                    in.readInt("POINT INDEX");
                    in.readReal("P");
                    in.readReal("Y");
                }
                PYCurve& curve = curves[i];
                const UserCurve& user = input.caseData.userCurves[i];
                input.plot.writeCurveHeader(user.station * h, static_cast<int>(user.points.size()), false);
                for (const CurvePoint& point : user.points) input.plot.writeCurvePoint(point.y, point.p);
                curve.y.clear();
                curve.p.clear();
                for (const CurvePoint& point : user.points) {
                    curve.y.push_back(point.y);
                    curve.p.push_back(point.p * h);
                }
                continue;
            }
            // The header's point count is not used; every generated curve is read as 2*kSidePoints
            // rows.
            const double depth = in.readReal("P-Y CURVE DEPTH");
            in.readInt("NO OF P-Y CURVE POINTS");
            double rowsP[2 * kSidePoints], rowsY[2 * kSidePoints];
            for (int j = 0; j < 2 * kSidePoints; ++j) {
                in.beginRecord();
                in.readInt("POINT INDEX");
                rowsP[j] = in.readReal("P");
                rowsY[j] = in.readReal("Y");
            }
            // The test !(|station| < 1e9) also catches NaN, and it keeps an out-of-range double
            // from reaching the int cast, which C++ leaves undefined.
            const double station = std::round(depth / h);
            if (!(std::fabs(station) < 1e9)) checkStop(input.report, "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END");
            checkRangeStations(input.report, input.wall, static_cast<int>(station), static_cast<int>(station));
            PYCurve curve;
            curve.fromIndex = curve.toIndex = WallModel::index(static_cast<int>(station));
            curve.contd = 1;
            // Mirror the first side to negative deflections so the curve runs
            // from the largest negative to the largest positive deflection.
            for (int k = 1; k <= kSidePoints; ++k) {
                // The first side reads rows downward from index 33, with y negated and p as read.
                // The second side keeps y as read and negates p.
                curve.y.push_back(-rowsY[35 - k - 1]);
                curve.p.push_back(rowsP[35 - k - 1]);
            }
            for (int k = kSidePoints + 1; k <= kGeneratedPoints; ++k) {
                curve.y.push_back(rowsY[k - 16 - 1]);
                curve.p.push_back(-rowsP[k - 16 - 1]);
            }
            input.plot.writeCurveHeader(depth, kGeneratedPoints, !userFirst);
            // The plot gets p before the factor h is applied to the stored curve.
            for (int k = 0; k < kGeneratedPoints; ++k) {
                input.plot.writeCurvePoint(curve.y[k], curve.p[k]);
                curve.p[k] *= h;
            }
            curves.push_back(std::move(curve));
        }
    } catch (const InputError& e) {
        errorStop(input.report, "     ERROR -- " + std::string(kCurveFile) + ": " + e.what());
    }
}

}  // namespace

// User curves are read first because readGeneratedCurves overwrites curves[i] and reads
// userCurves[i] for each user index. The plot curve block is opened on one path only: here, in
// readGeneratedCurves, or empty below. It is always closed at the end.
std::vector<PYCurve> loadCurves(CaseInput& input, const Generators& generators, SoilContext& soil) {
    std::vector<PYCurve> curves;
    const ControlRecord& c = input.caseData.control;
    const bool generated = c.kpy == 2;
    if (c.nPYCurves > 0) {
        input.report.sectionBox("     INPUTTED  SOIL RESISTANCE (P-Y) CURVES");
        if (c.nPYCurves > kMaxCurves) checkStop(input.report, kTooMuchData);
        if (!generated) input.plot.beginCurveBlock(c.units, c.nPYCurves);
        int previousContd = 0;
        for (int i = 0; i < c.nPYCurves; ++i) readUserCurve(input, generated, previousContd, curves);
    }
    if (generated) {
        readGeneratedCurves(input, generators, soil, curves);
    } else if (c.nPYCurves == 0) {
        input.plot.beginCurveBlock(c.units, 0);
    }
    input.plot.endCurveBlock();
    return curves;
}

}  // namespace torven
