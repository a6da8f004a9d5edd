// Reading, checking and echo of one analysis case.
#include <cmath>

#include "engine/curve_loader.h"
#include "engine/earth_pressure_reader.h"
#include "engine/engine_run.h"
#include "engine/fortran_format.h"
#include "engine/tieback.h"

namespace torven {

namespace {

// Beyond this the station arrays would not fit in memory of a desktop.
constexpr int kMaxIncrements = 100000;
// More than 20 restraint rows stops the case with the too-much-data message, after the restraint
// heading has been printed.
constexpr int kMaxRestraints = 20;

// Shared by the restraint, range-station and beyond-end checks, for data past the wall's last
// usable station.
const char* const kBeyondEnd = "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END";

// Six blanks, the label, then the value right-aligned in width columns: the layout of each
// control-parameter line.
std::string controlLine(const std::string& label, int value, int width) {
    return fmt::X(6) + label + fmt::I(value, width);
}

// The form, as left by RangeDistributor::add, picks which station columns are printed: Opens
// blanks the To column and Closes blanks the From column. Each form fills 16 columns, so the six
// values always start in the same column.
std::string rangeEcho(RangeForm form, int from, int to, int contd, const RangeValues& v) {
    std::string s;
    switch (form) {
        case RangeForm::Full: s = fmt::X(5) + fmt::I(from, 4) + fmt::I(to, 4) + fmt::I(contd, 3); break;
        case RangeForm::Opens: s = fmt::X(5) + fmt::I(from, 4) + fmt::X(4) + fmt::I(contd, 3); break;
        case RangeForm::Closes: s = fmt::X(9) + fmt::I(to, 4) + fmt::I(contd, 3); break;
    }
    s += fmt::X(1);
    for (double x : {v.ei, v.q, v.s, v.t, v.r, v.p}) s += fmt::E(x, 10, 3);
    return s;
}

enum class StationOrder { FromToContd, ContdFromTo };

// The stations of a range row and its Contd flag (1 constant, 2 interpolate
// to the next row), in the order the table gives them.
RangeRow readRangeStations(ListReader& in, StationOrder order) {
    // The file gives Contd as 1 or 2; subtracting one stores 0 for constant and 1 for interpolate.
    // The stiffness and spring tables give the stations first, while the concentrated-load table
    // gives Contd first.
    RangeRow row;
    if (order == StationOrder::ContdFromTo) row.contd = in.readInt("CONSTANT OR INTERPOLATE") - 1;
    row.from = in.readInt("FROM STATION");
    row.to = in.readInt("TO STATION");
    if (order == StationOrder::FromToContd) row.contd = in.readInt("CONSTANT OR INTERPOLATE") - 1;
    return row;
}

// Stiffness is the only table whose EI is checked, warned about and echoed as read; Loads covers
// the concentrated-load, spring and tieback tables.
enum class RangeTable { Stiffness, Loads };

void readWallRecord(CaseInput& input) {
    WallRecord& w = input.caseData.wall;
    ListReader& in = input.in;
    in.beginRecord();
    w.numIncrements = in.readInt("NUMBER OF INCREMENTS");
    w.incrementLength = in.readReal("INCREMENT LENGTH");
    w.maxDeflection = in.readReal("MAXIMUM ALLOWABLE DEFLECTION");
    w.deflTolerance = in.readReal("DEFLECTION CLOSURE TOLERANCE");
    w.freeHeight = in.readReal("FREE HEIGHT OF WALL");
    w.widthActive = in.readReal("WIDTH OF WALL");

    // The values are echoed before they are checked, so a stopped case still shows what was read.
    Report& r = input.report;
    const std::string& len = input.labels.length3;
    r.line(controlLine("NUMBER OF INCREMENTS                               = ", w.numIncrements, 3));
    r.line(fmt::X(6) + "INCREMENT LENGTH                                   = " + fmt::F(w.incrementLength, 9, 3) + len);
    r.line(fmt::X(6) + "FREE HEIGHT OF WALL                                = " + fmt::F(w.freeHeight, 9, 3) + len);
    r.line(fmt::X(6) + "MAXIMUM ALLOWABLE DEFLECTION                       = " + fmt::F(w.maxDeflection, 9, 3) + len);
    r.line(fmt::X(6) + "DEFLECTION CLOSURE TOLERANCE                       = " + fmt::ES(w.deflTolerance, 9, 3) + len);

    // The form !(length > 0.0) also refuses a NaN length, which a plain <= 0 test would let
    // through.
    if (w.numIncrements < 1 || !(w.incrementLength > 0.0)) {
        errorStop(input.report, "     ERROR -- THE NUMBER OF INCREMENTS AND THE INCREMENT LENGTH MUST BE POSITIVE");
    }
    refuseNegative(input.report, "WALL RECORD", "FREE HEIGHT OF WALL", w.freeHeight);
    refuseNegative(input.report, "WALL RECORD", "WIDTH OF WALL", w.widthActive);
    // Checked before reset, so the station arrays are not sized for more than 100000 increments;
    // the case stops by throwing CheckStop.
    if (w.numIncrements > kMaxIncrements) {
        r.emptyLines(2);
        r.line(kTooMuchData);
        r.emptyLines(2);
        throw CheckStop{};
    }
    // Sizes the wall's arrays for N increments of length h; later steps here use the n() and h()
    // set by this call.
    input.wall.reset(w.numIncrements, w.incrementLength);
}

void readRestraints(CaseInput& input) {
    const int count = input.caseData.control.nRestr;
    Report& r = input.report;
    // With no restraints, only a blank line and a line of 20 blanks are written, and no heading.
    if (count <= 0) {
        r.line();
        r.line(fmt::X(20));
        return;
    }
    r.sectionBox("        SPECIFIED DEFLECTIONS AND SLOPES");
    r.line();
    r.line(fmt::X(5) + "     STA      CASE       DEFLECTION        SLOPE");
    r.line();
    if (count > kMaxRestraints) {
        r.emptyLines(2);
        r.line(kTooMuchData);
        r.emptyLines(2);
        throw CheckStop{};
    }
    // Starting from -1, stations must not decrease, and a first station below -1 is refused as out
    // of order; equal stations pass. For example, 0, 5, 5 is accepted, while 5, 3 stops.
    int previous = -1;
    const int n = input.wall.n();
    for (int i = 0; i < count; ++i) {
        input.in.beginRecord();
        const int restraintCase = input.in.readInt("RESTRAINT CASE");
        const int station = input.in.readInt("RESTRAINT STATION");
        const double deflection = input.in.readReal("SPECIFIED DEFLECTION");
        const double slope = input.in.readReal("SPECIFIED SLOPE");
        if (station < previous) {
            errorStop(input.report, kStationsNotInOrder);
        }
        // Only stations -1 .. N+1 take part in the elimination.
        if (station > n + 1) {
            errorStop(input.report, kBeyondEnd);
        }
        previous = station;
        input.wall.addRestraint(restraintCase, station, deflection, slope);
        std::string echo = fmt::X(10) + fmt::I(station, 3) + fmt::X(7) + fmt::I(restraintCase, 2);
        // Case 3 or higher echoes both values, case 2 only the slope, and any lower case only the
        // deflection, with NONE in the other column.
        if (restraintCase >= 3)
            echo += fmt::X(3) + fmt::X(5) + fmt::E(deflection, 10, 3) + fmt::X(5) + fmt::E(slope, 10, 3);
        else if (restraintCase == 2)
            echo += fmt::X(11) + "NONE" + fmt::X(8) + fmt::E(slope, 10, 3);
        else
            echo += fmt::X(8) + fmt::E(deflection, 10, 3) + fmt::X(9) + "NONE";
        r.line(echo);
    }
}

// A tieback row: the anchor becomes a spring and a load at its station.
RangeRow readTiebackRow(CaseInput& input) {
    ListReader& in = input.in;
    Tieback tie;
    tie.depth = in.readReal("TIEBACK DEPTH");
    tie.area = in.readReal("TIEBACK AREA");
    tie.modulus = in.readReal("TIEBACK ELASTIC MODULUS");
    tie.unbondedLength = in.readReal("TIEBACK UNBONDED LENGTH");
    tie.angle = in.readReal("TIEBACK ANGLE");
    tie.spacing = in.readReal("TIEBACK SPACING");
    tie.prestress = in.readReal("TIEBACK PRESTRESSING FORCE");
    // Refuses exactly zero, of either sign, for either value; the message numbers this tieback
    // from one, counting the tiebacks already stored.
    if (!(tie.unbondedLength != 0.0) || !(tie.spacing != 0.0)) {
        errorStop(input.report, "     ERROR -- TIEBACK " + std::to_string(input.caseData.tiebacks.size() + 1) +
                                    ": UNBONDED LENGTH AND SPACING MUST NOT BE ZERO");
    }
    // convertTieback fills the derived station, spring and load used below, from the unit system,
    // h and the active wall width.
    convertTieback(tie, input.caseData.control.units, input.wall.h(), input.caseData.wall.widthActive);
    // An anchor acts on the wall itself, never on the fictitious stations.
    if (tie.station < 0 || tie.station > input.wall.n()) {
        errorStop(input.report, kStationsNotInOrder);
    }
    // A one-station row: the anchor's spring goes into S and its force into Q at that station.
    RangeRow row;
    row.from = row.to = tie.station;
    row.values.s = tie.spring;
    row.values.q = tie.load;
    input.caseData.tiebacks.push_back(tie);
    return row;
}

// The one loop over the rows of a station-range table: each row is read, its
// stations checked, its values spread over the wall and echoed. Only the
// stiffness table sets EI; the others echo the EI their first station has.
void readRangeTable(CaseInput& input, RangeTable table, int count, const std::function<RangeRow(int)>& readRow) {
    RangeDistributor distributor(input.wall);
    for (int i = 0; i < count; ++i) {
        input.in.beginRecord();
        RangeRow row = readRow(i);
        // Stations are checked against -3 .. N+3 before add spreads the row; a false return from
        // add is reported as stations not in order.
        checkRangeStations(input.report, input.wall, row.from, row.to);
        // The name says STIFFNESS for every table, but it is used only in the stiffness table's
        // messages.
        const std::string name = "STIFFNESS ROW" + fmt::I(i + 1, 3);
        if (table == RangeTable::Stiffness) refuseNegative(input.report, name, "EI", row.values.ei);
        RangeForm form = RangeForm::Full;
        if (!distributor.add(row.from, row.to, row.contd, row.values, form))
            checkStop(input.report, kStationsNotInOrder);
        // The echo uses row.shown when the reader set it, so the load table prints the axial load
        // as entered rather than with its sign flipped.
        RangeValues shown = row.shown.value_or(row.values);
        // Outside the stiffness table, EI is echoed from the wall at the row's first station; the
        // stiffness table, read first, has already filled it.
        if (table != RangeTable::Stiffness) shown.ei = input.wall.EI[WallModel::index(row.from)];
        input.report.line(rangeEcho(form, row.from, row.to, row.contd, shown));
        // A zero EI is accepted with a warning after the echo; a negative EI was already stopped
        // above.
        if (table == RangeTable::Stiffness && row.values.ei == 0.0) {
            input.report.line("     WARNING -- " + name + " HAS EI = 0: IT GIVES ITS STATIONS NO BENDING STIFFNESS");
        }
    }
}

void readStiffnessAndLoads(CaseInput& input) {
    Report& r = input.report;
    r.sectionBox("        STIFFNESS AND LOAD DATA");
    r.line(fmt::X(6) + "EI - FLEXURAL RIGIDITY,  Q - TRANSVERSE LOAD,");
    r.line(fmt::X(6) + "S - STIFFNESS OF TRANSVERSE RESISTANCE,");
    r.line(fmt::X(6) + "T - TORQUE,              P - AXIAL LOAD,");
    r.line(fmt::X(6) + "R - STIFFNESS OF TORSIONAL RESISTANCE.");
    r.line();
    r.line("     FROM TO CONTD     EI         Q        S'        T         R         P");
    const UnitLabels& u = input.labels;
    // Units right-aligned over the 10-column value fields.
    r.line(fmt::X(18) + u.force3 + "-" + u.length2 + "**2" + fmt::X(6) + u.force4 + fmt::X(4) + u.force3 + "/" +
           u.length2 + fmt::X(4) + u.force3 + "-" + u.length2 + u.force3 + "-" + u.length2 + "/RAD" + fmt::X(6) +
           u.force4);

    ListReader& in = input.in;
    const double h = input.wall.h();
    readRangeTable(input, RangeTable::Stiffness, input.caseData.control.nStiff, [&](int) {
        RangeRow row = readRangeStations(in, StationOrder::FromToContd);
        row.values.ei = in.readReal("FLEXURAL RIGIDITY");
        return row;
    });

    // The concentrated-load count is a record of its own, read before its rows.
    in.beginRecord();
    const int nConc = in.readCount("NO OF CONCENTRATED LOADS");
    readRangeTable(input, RangeTable::Loads, nConc, [&](int) {
        RangeRow row = readRangeStations(in, StationOrder::ContdFromTo);
        row.values.q = in.readReal("LATERAL LOAD");
        row.values.t = in.readReal("MOMENT");
        const double axial = in.readReal("AXIAL LOAD");
        row.values.p = -axial;  // compression is negative inside
        // A non-zero moment is also kept as T / (2h) at the row's From station; for example, T =
        // 1200 with h = 6 stores 100.
        if (row.values.t != 0.0) input.wall.appliedMoments.push_back({row.from, row.values.t / (2.0 * h)});
        // The echoed copy keeps the entered sign of the axial load, not the negated one.
        row.shown = row.values;
        row.shown->p = axial;
        return row;
    });

    in.beginRecord();
    const int nSpring = in.readCount("NO OF SPRINGS");
    input.caseData.nSpring = nSpring;
    // Springs and tiebacks share one table: the first nSpring rows are springs and the rest are
    // tiebacks. With two springs and one tieback, rows 0 and 1 are springs and row 2 is the
    // tieback.
    const int rows = nSpring + input.caseData.control.nTieback;
    readRangeTable(input, RangeTable::Loads, rows, [&](int i) {
        RangeRow row;
        if (i < nSpring) {
            row = readRangeStations(in, StationOrder::FromToContd);
            row.values.s = in.readReal("LATERAL SPRING STIFFNESS");
            row.values.r = in.readReal("ROTATIONAL SPRING STIFFNESS");
        } else {
            row = readTiebackRow(input);
        }
        // Only a single-station row sets a support depth, and only as the table's first or last
        // row. A last row at station 40 with h = 0.5 gives last = 20; a multi-station first or
        // last row leaves the earlier value.
        if (row.from == row.to) {
            const double depth = row.from * h;
            if (i == 0) input.supports.first = depth;
            if (i == rows - 1) input.supports.last = depth;
        }
        return row;
    });
}

// The rows are stored as read, with no echo or check here.
void readPYModifications(CaseInput& input) {
    for (int i = 0; i < input.caseData.control.nPYMod; ++i) {
        input.in.beginRecord();
        PYModRow row;
        row.depth = input.in.readReal("P-Y MODIFICATION DEPTH");
        row.pMultiplier = input.in.readReal("P-MULTIPLIER");
        row.yMultiplier = input.in.readReal("Y-MULTIPLIER");
        input.caseData.pyMods.push_back(row);
    }
}

void readMomentEICurves(CaseInput& input) {
    ListReader& in = input.in;
    for (int i = 0; i < input.caseData.control.nMEI; ++i) {
        in.beginRecord();
        MomentEICurve curve;
        curve.fromStation = in.readInt("M-EI CURVE FROM STATION");
        curve.toStation = in.readInt("M-EI CURVE TO STATION");
        // Each curve is a header record (from, to, point count) followed by one record per
        // moment-EI point, whose EI must not be negative.
        const int points = in.readCount("NO OF M-EI CURVE POINTS");
        for (int j = 0; j < points; ++j) {
            in.beginRecord();
            curve.moment.push_back(in.readReal("M-EI CURVE MOMENT"));
            curve.ei.push_back(in.readReal("M-EI CURVE EI"));
            refuseNegative(input.report, "M-EI CURVE" + fmt::I(i + 1, 3), "EI", curve.ei.back());
        }
        // The curve's stations are checked only after all of its points have been read.
        checkRangeStations(input.report, input.wall, curve.fromStation, curve.toStation);
        input.wall.meiCurves.push_back(std::move(curve));
    }
}

void checkBeyondEnd(CaseInput& input) {
    // k1 and k2 are the array indices of stations N+1 and N+2.
    const int k1 = WallModel::index(input.wall.n() + 1);
    const int k2 = k1 + 1;
    const WallModel& w = input.wall;
    // Every value at N+1 counts, and at N+2 all but Q and S; a non-zero sum stops the case.
    const double sum = w.EI[k1] + w.Q[k1] + w.S[k1] + w.T[k1] + w.R[k1] + w.P[k1] + w.EI[k2] + w.T[k2] + w.R[k2] +
                       w.P[k2];
    if (sum != 0.0) checkStop(input.report, kBeyondEnd);
}

}  // namespace

// With N = 300, stations -3 to 303 pass. A station below the range reports stations out of order,
// and one above it reports data beyond the end.
void checkRangeStations(Report& report, const WallModel& wall, int fromStation, int toStation) {
    if (fromStation < -3 || toStation < -3) checkStop(report, kStationsNotInOrder);
    const int last = wall.n() + 3;
    if (fromStation > last || toStation > last) checkStop(report, kBeyondEnd);
}

void EngineRun::readCase() {
    const ControlRecord& c = case_.control;
    Report& r = *report_;
    r.sectionBox("        PROGRAM CONTROL PARAMETERS");
    r.line();
    r.line(controlLine("NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES  = ", c.nRestr, 2));
    r.line(controlLine("NO OF POINTS FOR WALL STIFFNESS AND LOAD DATA      = ", c.nStiff, 2));
    // A kep of 2 or 3 means generated earth pressure and prints as 1; kpy prints 1 only for 2, so
    // user curves alone print 0.
    r.line(controlLine("GENERATE EARTH PRESSURE INTERNALLY                 = ", c.kep >= 2 ? 1 : 0, 2));
    r.line(controlLine("GENERATE SOIL RESISTANCE (P-Y) CURVES INTERNALLY   = ", c.kpy == 2 ? 1 : 0, 2));
    r.line(controlLine("NO OF P-Y MODIFICATION FACTORS FOR GEN. P-Y CURVES = ", c.nPYMod, 2));
    r.line(controlLine("NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES  = ", c.nPYCurves, 2));

    // The order matters. The wall record sizes the arrays that the restraint and station checks
    // use, and stiffness is read before loads so their echoes show EI. checkBeyondEnd runs after
    // the earth-pressure step, so it sees the arrays as they stand then, and the moment-EI curves
    // come last.
    CaseInput input = caseInput();
    readWallRecord(input);
    readRestraints(input);
    readStiffnessAndLoads(input);
    readPYModifications(input);
    SoilContext soil = soilContext();
    readEarthPressure(input, generators, soil);
    checkBeyondEnd(input);
    curves_ = loadCurves(input, generators, soil);
    readMomentEICurves(input);
}

}  // namespace torven
