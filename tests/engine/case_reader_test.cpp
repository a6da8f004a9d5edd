/*
 * These tests check how the engine reads a case. Each test edits a default CaseBuilder, turns it
 * into data text with str(), and runs it through the fixture's run(). It then compares lines of
 * the returned report, the plot file or the arrays of engine.wall() and engine.currentCase()
 * against expected values. Three things are covered: the echo tables written to the report; the
 * refusal of bad rows, each with its own message while the report still closes normally; and the
 * way values are stored, such as sign changes and loads spread from a pressure table.
 */
#include <gtest/gtest.h>

#include "tests/engine/case_builder.h"
#include "tests/engine/engine_fixture.h"

namespace torven::test {
namespace {

using CaseReader = EngineFixture;

// Five E10.3 zero fields: the tail of an echoed stiffness-table row whose Q, S, T, R and P are all
// zero.
const std::string kZeros5 = " 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00";

// The lines of `report` from the first line equal to `first`, `count` lines long.
std::vector<std::string> linesFrom(const std::string& report, const std::string& first, std::size_t count) {
    std::vector<std::string> lines = splitLines(report);
    // Only an exact whole-line match counts, so a prefix or a line with trailing spaces is not
    // found.
    auto it = std::find(lines.begin(), lines.end(), first);
    // An empty result makes the caller's EXPECT_EQ fail and show the whole expected block.
    if (it == lines.end()) return {};
    std::size_t start = static_cast<std::size_t>(it - lines.begin());
    // The min keeps the slice inside the report, so a request past the end returns fewer lines.
    return std::vector<std::string>(lines.begin() + start, lines.begin() + std::min(lines.size(), start + count));
}

// The default case has 40 increments of 6 in, a free height of 120 in, one stiffness row, a top
// load of 1000 and a two-row pressure table; the echo from the first banner must match line for
// line.
TEST_F(CaseReader, EchoOfControlWallStiffnessLoadsAndPressure) {
    const std::string report = run(CaseBuilder{}.str());
    // Six spaces and 50 asterisks: the rule above and below every section title, so linesFrom
    // starts at the first one, the control-parameter banner.
    const std::string stars = "      " + std::string(50, '*');
    const std::vector<std::string> expected = {
        stars,
        "      *        PROGRAM CONTROL PARAMETERS              *",
        stars,
        "",
        "      NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES  =  0",
        "      NO OF POINTS FOR WALL STIFFNESS AND LOAD DATA      =  1",
        "      GENERATE EARTH PRESSURE INTERNALLY                 =  0",
        "      GENERATE SOIL RESISTANCE (P-Y) CURVES INTERNALLY   =  0",
        "      NO OF P-Y MODIFICATION FACTORS FOR GEN. P-Y CURVES =  0",
        "      NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES  =  0",
        "      NUMBER OF INCREMENTS                               =  40",
        "      INCREMENT LENGTH                                   =     6.000 IN",
        "      FREE HEIGHT OF WALL                                =   120.000 IN",
        "      MAXIMUM ALLOWABLE DEFLECTION                       =    10.000 IN",
        "      DEFLECTION CLOSURE TOLERANCE                       = 1.000E-05 IN",
        "",
        std::string(20, ' '),
        "",
        "",
        stars,
        "      *        STIFFNESS AND LOAD DATA                 *",
        stars,
        "      EI - FLEXURAL RIGIDITY,  Q - TRANSVERSE LOAD,",
        "      S - STIFFNESS OF TRANSVERSE RESISTANCE,",
        "      T - TORQUE,              P - AXIAL LOAD,",
        "      R - STIFFNESS OF TORSIONAL RESISTANCE.",
        "",
        "     FROM TO CONTD     EI         Q        S'        T         R         P",
        "                  LBS-IN**2       LBS    LBS/IN    LBS-INLBS-IN/RAD       LBS",
        "        0  40  0  0.290E+08" + kZeros5,
        "        0   0  0  0.145E+08 0.100E+04 0.000E+00 0.000E+00 0.000E+00 0.000E+00",
        "",
        "",
        stars,
        "      *        SPECIFIED ACTIVE EARTH PRESSURE         *",
        stars,
        "",
        "",
        "         DEPTH         ACTIVE EARTH PRESSURE",
        "          IN                  LBS/IN",
        "        --------       ------------------------",
        "       0.000E+00           0.000E+00",
        "       0.120E+03           0.100E+03",
    };
    EXPECT_EQ(linesFrom(report, stars, expected.size()), expected);
}

TEST_F(CaseReader, RestraintEchoForms) {
    CaseBuilder b;
    // Each row is case, station, deflection, slope: case 1 gives a deflection only, case 2 a slope
    // only and case 3 both, and the absent one echoes as NONE.
    b.restraints = {"1\t-1\t0.5\t0", "2\t0\t0\t0.01", "3\t0\t0.25\t-0.002"};
    const std::string report = run(b.str());
    const std::vector<std::string> expected = {
        "          STA      CASE       DEFLECTION        SLOPE",
        "",
        "           -1        1         0.500E+00         NONE",
        "            0        2           NONE         0.100E-01",
        "            0        3         0.250E+00     -0.200E-02",
    };
    EXPECT_EQ(linesFrom(report, expected[0], expected.size()), expected);
    EXPECT_TRUE(contains(report, "      *        SPECIFIED DEFLECTIONS AND SLOPES        *"));
    // Stations -1, 0, 0 are accepted, so equal stations in a row and station -1 above the top are
    // allowed.
    EXPECT_FALSE(contains(report, "     ERROR STOP -- STATIONS NOT IN ORDER"));
}

// Each case edits one field of a default builder into a bad value; every case must print its own
// message and still end the report with the closing line.
TEST_F(CaseReader, RefusedRows) {
    struct Case {
        const char* name;
        CaseBuilder data;
        std::string message;
    };
    std::vector<Case> cases;
    // The edit is generic so each lambda can set any builder field; the edited builder is copied
    // into the case.
    auto add = [&cases](const char* name, auto edit, const std::string& message) {
        CaseBuilder b;
        edit(b);
        cases.push_back({name, b, message});
    };
    const std::string notInOrder = "     ERROR STOP -- STATIONS NOT IN ORDER";
    const std::string beyondEnd = "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END";
    const std::string tooMuch = "     TOO MUCH DATA FOR AVAILABLE STORAGE";
    // The repeated 5 is accepted; only the drop from 5 to 3 is refused.
    add("restraints 5, 5, 3", [](CaseBuilder& b) { b.restraints = {"1\t5\t0\t0", "1\t5\t0\t0", "1\t3\t0\t0"}; },
        notInOrder);
    add("restraint below -1", [](CaseBuilder& b) { b.restraints = {"1\t-2\t0\t0"}; }, notInOrder);
    // With 40 increments the tip is station 40, so station 42 lies past the end of the arrays.
    add("restraint below the tip", [](CaseBuilder& b) { b.restraints = {"1\t42\t0\t0"}; }, beyondEnd);
    add("21 restraints", [](CaseBuilder& b) { b.restraints.assign(21, "1\t0\t0\t0"); }, tooMuch);
    add("stiffness 10 to 5", [](CaseBuilder& b) { b.stiffness = {"10\t5\t1\t1E6"}; }, notInOrder);
    // Station 41 is N+1 for N = 40 increments, one past the tip.
    add("EI at N+1", [](CaseBuilder& b) { b.stiffness = {"0\t41\t1\t1E6"}; }, beyondEnd);
    add("stiffness beyond the arrays", [](CaseBuilder& b) { b.stiffness = {"0\t45\t1\t1E6"}; }, beyondEnd);
    // A load at station -5 is refused as out of order, though a restraint at -1 is accepted.
    add("load above the arrays", [](CaseBuilder& b) { b.loads = {"1\t-5\t0\t100\t0\t0"}; }, notInOrder);
    add("spring 12 to 11", [](CaseBuilder& b) { b.springs = {"12\t11\t1\t100\t0"}; }, notInOrder);
    add("tieback far below the wall", [](CaseBuilder& b) { b.tiebacks = {"500\t1\t29E6\t20\t15\t8\t1000"}; },
        notInOrder);
    // Depth is in feet: at h = 6 in, 20.5 ft is 246 in, station 41, one past the tip.
    add("tieback just below the tip", [](CaseBuilder& b) { b.tiebacks = {"20.5\t1\t29E6\t20\t15\t8\t1000"}; },
        notInOrder);
    add("tieback above the top", [](CaseBuilder& b) { b.tiebacks = {"-0.5\t1\t29E6\t20\t15\t8\t1000"}; },
        notInOrder);
    add("negative EI in the second stiffness row", [](CaseBuilder& b) { b.stiffness = {"0\t40\t1\t1E6", "10\t12\t1\t-1"}; },
        "     ERROR -- STIFFNESS ROW  2: EI MUST NOT BE NEGATIVE");
    // A negative free height or width gave a converged, meaningless answer.
    add("negative free height", [](CaseBuilder& b) { b.wall = "40 6\t10\t1E-5\t-120\t12"; },
        "     ERROR -- WALL RECORD: FREE HEIGHT OF WALL MUST NOT BE NEGATIVE");
    add("negative wall width", [](CaseBuilder& b) { b.wall = "40 6\t10\t1E-5\t120\t-12"; },
        "     ERROR -- WALL RECORD: WIDTH OF WALL MUST NOT BE NEGATIVE");
    // Returns an edit that asks for generated earth pressure (kep 2) and supplies a four-line soil
    // record; its first line holds free height, earth-pressure width and p-y width, in that order
    // by the messages below.
    const auto soilRecord = [](const char* wallLine) {
        return [wallLine](CaseBuilder& b) {
            b.kep = 2;
            b.soil = {wallLine, "0 0 0 0 0 0", "0", "0"};
        };
    };
    add("negative free height in the soil record", soilRecord("-120 12 24 0 0 1 1 0"),
        "     ERROR -- SOIL RECORD: FREE HEIGHT MUST NOT BE NEGATIVE");
    add("negative earth-pressure width", soilRecord("120 -12 24 0 0 1 1 0"),
        "     ERROR -- SOIL RECORD: WIDTH FOR EARTH PRESSURE MUST NOT BE NEGATIVE");
    add("negative p-y width", soilRecord("120 12 -24 0 0 1 1 0"),
        "     ERROR -- SOIL RECORD: WIDTH FOR P-Y CURVES MUST NOT BE NEGATIVE");
    // The header line is from, to and point count; the next two lines are moment and EI pairs, and
    // the second EI is negative.
    add("negative EI in an M-EI curve", [](CaseBuilder& b) {
        b.nMEI = 1;
        b.meiLines = {"0\t40\t2", "0\t1E9", "1E6\t-1E9"};
    }, "     ERROR -- M-EI CURVE  1: EI MUST NOT BE NEGATIVE");
    add("M-EI curve beyond the arrays", [](CaseBuilder& b) {
        b.nMEI = 1;
        b.meiLines = {"0\t99\t2", "0\t1E9", "1E6\t1E9"};
    }, beyondEnd);
    for (const Case& c : cases) {
        const std::string report = run(c.data.str());
        // The case name is streamed so a failure says which row was refused wrongly.
        EXPECT_TRUE(contains(report, c.message)) << c.name;
        // Three newlines before the closing line show the run stopped at the refusal but still
        // wrote its normal ending.
        EXPECT_TRUE(report.ends_with("\n\n\n     END OF ANALYSIS\n")) << c.name;
    }
}

TEST_F(CaseReader, ZeroEIIsKeptWithAWarning) {
    CaseBuilder b;
    // Case 3 at station 40 holds the tip in deflection and slope, so the wall can be solved.
    b.restraints = {"3\t40\t0\t0"};
    b.stiffness = {"0\t40\t1\t29000000", "10\t12\t1\t0"};
    const std::string report = run(b.str());
    EXPECT_TRUE(contains(report, "     WARNING -- STIFFNESS ROW  2 HAS EI = 0: IT GIVES ITS STATIONS NO BENDING STIFFNESS"))
        << report;
    EXPECT_TRUE(contains(report, "     RESULTS -- ITERATION  1"));
    // The text WARNING does not contain ERROR, so this finds only a real error line.
    EXPECT_EQ(report.find("ERROR"), std::string::npos);
}

TEST_F(CaseReader, TwentyOneRestraintsStopBeforeAnyRowIsRead) {
    CaseBuilder b;
    // The rows cannot be parsed, so the storage message alone, with no INPUT ERROR, shows the
    // count is checked before any row is read.
    b.restraints.assign(21, "not a row");
    const std::string report = run(b.str());
    EXPECT_TRUE(contains(report, "     TOO MUCH DATA FOR AVAILABLE STORAGE"));
    EXPECT_EQ(report.find("INPUT ERROR"), std::string::npos);
}

TEST_F(CaseReader, AxialLoadEchoedAsEnteredStoredNegative) {
    CaseBuilder b;
    // The last field is the axial load P, 100 at station 5 only.
    b.loads = {"1\t5\t5\t0\t0\t100"};
    EngineRun engine;
    const std::string report = run(b.str(), &engine);
    EXPECT_TRUE(contains(report, "        5   5  0  0.290E+08 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.100E+03"));
    // The echo shows +100 as entered, while the stored array holds -100.
    EXPECT_EQ(engine.wall().P[WallModel::index(5)], -100.0);
}

TEST_F(CaseReader, SpringAndTiebackRowsEchoAsSingleTableRows) {
    CaseBuilder b;
    b.springs = {"20\t30\t1\t500\t2000"};
    // 5 ft at h = 6 in is station 10; spring 12*1*29E6/(240*96), load -(12/96)*8000.
    b.tiebacks = {"5\t1\t29000000\t20\t0\t8\t8000"};
    const std::string report = run(b.str());
    // The spring row echoes from 20 to 30 with S = 500 and the torsional stiffness 2000 in the R
    // column.
    EXPECT_TRUE(contains(report, "       20  30  0  0.290E+08 0.000E+00 0.500E+03 0.000E+00 0.200E+04 0.000E+00"));
    // By the formula above, the spring is 348E6/23040 = 15104, printed 0.151E+05, and the load is
    // -1000.
    EXPECT_TRUE(contains(report, "       10  10  0  0.290E+08-0.100E+04 0.151E+05 0.000E+00 0.000E+00 0.000E+00"));
}

TEST_F(CaseReader, InterpolatedRowsEchoTheirOpeningAndClosingStations) {
    CaseBuilder b;
    // The first row opens at station 0, the second runs 5 to 10, and the third is a plain range 10
    // to 40.
    b.stiffness = {"0\t0\t2\t1E6", "5\t10\t1\t2E6", "10\t40\t1\t3E6"};
    const std::string report = run(b.str());
    // The opening row echoes only its from-station, and the next row only its closing station 10.
    EXPECT_TRUE(contains(report, "        0      1  0.100E+07" + kZeros5));
    EXPECT_TRUE(contains(report, "           10  0  0.200E+07" + kZeros5));
    EXPECT_TRUE(contains(report, "       10  40  0  0.300E+07" + kZeros5));
}

TEST_F(CaseReader, PressureTableLoadsStations) {
    // Last depth 63 lies between stations 10 (60) and 11 (66): station 11 repeats station 10's force.
    CaseBuilder b;
    // Depth and pressure pairs: pressure rises linearly with depth, so the pressure at depth d is
    // d.
    b.pressure = {"0\t0", "63\t63"};
    EngineRun engine;
    run(b.str(), &engine);
    const WallModel& w = engine.wall();
    // Station 0 keeps only the default top load of 1000, since the pressure at depth 0 is zero.
    EXPECT_EQ(w.Q[WallModel::index(0)], 1000.0);
    // Station i sits at depth 6i, so its load is the pressure 6i times the 6 in increment: station
    // 3 gives 18 × 6 = 108.
    for (int i = 1; i <= 10; ++i) EXPECT_DOUBLE_EQ(w.Q[WallModel::index(i)], 6.0 * i * 6.0) << i;
    // 360 is station 10's load, 60 × 6.
    EXPECT_DOUBLE_EQ(w.Q[WallModel::index(11)], 360.0);
    EXPECT_EQ(w.Q[WallModel::index(12)], 0.0);
}

TEST_F(CaseReader, NoSoilRecordWithoutGeneratedPressureOrCurves) {
    CaseBuilder b;
    // With kep 0 and no generated curves, no soil record is read, so the p-y modification and
    // curve lines follow straight on.
    b.kep = 0;
    b.pyMods = {"60\t0.5\t1"};
    b.nPYCurves = 1;
    // The curve header is station 20, 2 points, multipliers 1 and 1, followed by its two points.
    b.curveLines = {"20 2 1 1", "-1\t100", "1\t-100"};
    EngineRun engine;
    const std::string report = run(b.str(), &engine);
    EXPECT_EQ(report.find("INPUT ERROR"), std::string::npos) << report;
    ASSERT_EQ(engine.currentCase().userCurves.size(), 1u);
    EXPECT_EQ(engine.currentCase().userCurves[0].station, 20);
    EXPECT_EQ(engine.currentCase().pyMods.size(), 1u);
    // The plot's first number is the count of generated pressure rows, zero here.
    EXPECT_EQ(plot().substr(0, 3), " 0\n");
}

TEST_F(CaseReader, NegativeEarthPressureCodeMeansNone) {
    CaseBuilder b;
    b.kep = -1;
    const std::string report = run(b.str());
    // A negative code echoes as 0 and the run goes on without a soil record.
    EXPECT_TRUE(contains(report, "      GENERATE EARTH PRESSURE INTERNALLY                 =  0"));
    EXPECT_TRUE(report.ends_with("     END OF ANALYSIS\n")) << report;
    EXPECT_EQ(plot().substr(0, 3), " 0\n");
}

// Writes a generated pressure table of `rows` rows, 1 inch apart.
struct FakePressureGenerator {
    int rows;
    // The context is ignored; the file is written by relative name into the working directory,
    // which the fixture has set to the scratch directory.
    void operator()(SoilContext&) const {
        std::ofstream out("KESTRA.001");
        out << rows << "\n";
        // Row i holds depth i and 2i in the next two columns, so the depths run 1 to `rows`.
        for (int i = 1; i <= rows; ++i) out << i << " " << 2.0 * i << " " << 2.0 * i << " 0\n";
    }
};

TEST_F(CaseReader, GeneratedTableEchoesEveryStrideRowAndTheLast) {
    CaseBuilder b;
    b.kep = 2;
    b.soil = {"120 12 24 0 0 1 1 0", "0 0 0 0 0 0", "0", "1", "4 480", "0.07 0.0 30 0.0 90 0.3",
              "0.07 0.0 30 0.0 90 0.3"};
    // For units 1, 2 and 3 the echo must keep every 6th, 4th and 6th generated row.
    for (auto [units, stride] : {std::pair{1, 6}, std::pair{2, 4}, std::pair{3, 6}}) {
        b.units = units;
        EngineRun engine;
        engine.generators.earthPressure = FakePressureGenerator{120};
        const std::string report = run(b.str(), &engine);
        // 200 lines is more than any echo here, so the slice holds the whole table and what
        // follows.
        std::vector<std::string> rows = linesFrom(report, "        --------       ------------------------", 200);
        ASSERT_FALSE(rows.empty()) << report;
        std::vector<double> depths;
        // The loop stops at the first line that is not a 36-column table row, which is the end of
        // the table.
        for (std::size_t i = 1; i < rows.size() && rows[i].size() == 36; ++i)
            depths.push_back(std::stod(rows[i].substr(6, 10)));
        std::vector<double> expected;
        for (int d = 1; d <= 120; d += stride) expected.push_back(d);
        // The last row is added when the stride misses it: stride 4 gives 1, 5, …, 117 and then
        // 120.
        if (expected.back() != 120) expected.push_back(120);
        EXPECT_EQ(depths, expected) << "units " << units;
        // The plot's count equals the rows echoed: 21 for stride 6 (1 to 115 plus 120) and 31 for
        // stride 4.
        EXPECT_EQ(plot().substr(0, 4), " " + std::to_string(expected.size()) + "\n");
        // Width 12 above the excavation (depth 120), pressure 2*depth, loads to station nint(120/6).
        EXPECT_DOUBLE_EQ(engine.wall().Q[WallModel::index(1)], 12.0 * 12.0 * 6.0);
    }
}

TEST_F(CaseReader, GenerateFlagReflectsTheCurrentCaseOnly) {
    CaseBuilder first;
    first.kep = 2;
    // End code 9 after the first case lets the second case be read from the same data file.
    first.endCode = 9;
    first.soil = {"120 12 24 0 0 1 1 0", "0 0 0 0 0 0", "0", "0"};
    CaseBuilder second;
    EngineRun engine;
    engine.generators.earthPressure = FakePressureGenerator{10};
    const std::string report = run(first.str() + second.str() + "0\r\n", &engine);
    const std::string label = "      GENERATE EARTH PRESSURE INTERNALLY                 = ";
    // Each label is matched with its trailing newline, so " 1" cannot match a longer number.
    const std::size_t one = report.find(label + " 1\n");
    const std::size_t zero = report.find(label + " 0\n");
    ASSERT_NE(one, std::string::npos);
    ASSERT_NE(zero, std::string::npos);
    // The first case's flag 1 comes before the second's 0, so the flag is not carried into the
    // next case.
    EXPECT_LT(one, zero);
}

// A negative count would silently read as "no rows" and run to a meaningless
// answer; the reader refuses it naming the line and the record.
TEST_F(CaseReader, NegativeCountsAreRefusedNamingLineAndRecord) {
    struct Case {
        const char* record;
        CaseBuilder data;
        // Lines from splitLines still end in '\r', so the replacement below adds it back.
        int line;  // 1-based line replaced by `text`; 0 keeps the builder's lines
        std::string text;
        int errorLine;
    };
    CaseBuilder soil;
    soil.kep = 2;
    CaseBuilder negativeSurcharges = soil;
    negativeSurcharges.soil = {"120 12 24 0 0 1 1 0", "0 0 0 0 0 0", "-5", "0"};
    CaseBuilder negativeLayers = soil;
    negativeLayers.soil = {"120 12 24 0 0 1 1 0", "0 0 0 0 0 0", "0", "-5"};
    CaseBuilder negativeMEIPoints;
    negativeMEIPoints.nMEI = 1;
    negativeMEIPoints.meiLines = {"0 40 -5"};
    const std::vector<Case> cases = {
        {"NO OF RESTRAINTS", {}, 2, "1 -5 1 0 1 0 0 1 0 0", 2},
        {"NO OF STIFFNESS ROWS", {}, 2, "1 0 -5 0 1 0 0 1 0 0", 2},
        {"NO OF P-Y MODIFICATION FACTORS", {}, 2, "1 0 1 -5 1 0 0 1 0 0", 2},
        {"NO OF USER P-Y CURVES", {}, 2, "1 0 1 0 1 0 -5 1 0 0", 2},
        {"NO OF STAGES", {}, 2, "1 0 1 0 1 0 0 -5 0 0", 2},
        {"NO OF M-EI CURVES", {}, 2, "1 0 1 0 1 0 0 1 -5 0", 2},
        {"NO OF TIEBACKS", {}, 2, "1 0 1 0 1 0 0 1 0 -5", 2},
        {"NO OF CONCENTRATED LOADS", {}, 5, "-5", 5},
        {"NO OF SPRINGS", {}, 7, "-5", 7},
        {"NO OF EARTH PRESSURE ROWS", {}, 8, "-5", 8},
        {"NO OF SURCHARGE LOADS", negativeSurcharges, 0, "", 10},
        {"NO OF SOIL LAYERS", negativeLayers, 0, "", 11},
        {"NO OF M-EI CURVE POINTS", negativeMEIPoints, 0, "", 11},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = splitLines(c.data.str());
        // The '\r' keeps the CRLF ending the builder writes, so only the value differs from a good
        // file.
        if (c.line > 0) lines[static_cast<std::size_t>(c.line - 1)] = c.text + "\r";
        std::string data;
        // Rejoining with '\n' restores each line's "\r\n" ending.
        for (const std::string& l : lines) data += l + "\n";
        const std::string report = run(data);
        // The message must name both the line number and the record, and quote the value found.
        const std::string message = "     INPUT ERROR -- LINE " + std::to_string(c.errorLine) + ": " + c.record +
                                    " MUST NOT BE NEGATIVE, FOUND -5";
        EXPECT_TRUE(contains(report, message)) << c.record << "\n" << report;
        EXPECT_TRUE(report.ends_with("     END OF ANALYSIS\n")) << c.record;
    }
}

}  // namespace
}  // namespace torven::test
