/*
 * Feeds ScanReport report texts built from the engine's fixed-column sections and compares its
 * summary with a table of expectations. Results, Row and Tiebacks build the results header,
 * station rows and tieback table. ReportCases pairs each text with the end flag, the errors before
 * any case and, for each case, its errors, warnings and results. A value-parameterized test runs
 * one check per entry, named after the entry.
 */
#include "frontend/run/ReportSummary.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace torven::run {
namespace {

// In these texts each banner line starts a new case: the report with two banners expects two
// cases, and the one without a banner expects none.
const std::string kBanner = "                       A Program for the Analysis of\n";
const std::string kEnd = "\n\n\n     END OF ANALYSIS\n";

std::string Results(int iteration, const std::string& messages) {
    std::ostringstream out;
    // The iteration number is right-aligned in three columns, so 7 prints as "  7" and 100 as
    // "100". The messages go between the dash line and the column headings.
    out << "\n\n     RESULTS -- ITERATION" << std::setw(3) << iteration << "\n"
        << "     --------------------\n"
        << messages << "\n"
        << "   STA I      X         DEFL.       SLOPE      MOMENT      SHEAR    NET REACT/STA    EI\n"
        << "             IN         IN                   LBS-IN       LBS        LBS      LBS-IN**2\n"
        << "   ------    ----        ----       -----      ------      ------    ---------    ----------\n";
    return out.str();
}

// A station row in the report's columns: 2X, I4, 2X, E10.3, 6 x E12.3.
std::string Row(int station, const std::string& x, const std::string& deflection,
                const std::string& moment, const std::string& shear) {
    std::ostringstream out;
    // Fields are right-aligned at widths 4, 10 and 12. Slope, net reaction and EI are fixed, so
    // only x, deflection, moment and shear vary. Station 1 begins with two spaces, "   1", then
    // two more spaces.
    out << "  " << std::setw(4) << station << "  " << std::setw(10) << x << std::setw(12)
        << deflection << std::setw(12) << "0.100E-02" << std::setw(12) << moment << std::setw(12)
        << shear << std::setw(12) << "0.000E+00" << std::setw(12) << "0.290E+10" << "\n";
    return out.str();
}

// Expected parsed results of one case. exceeded is compared with exceededStations.
struct ExpectedResults {
    int iteration;
    bool offCurves;
    int exceeded;
    bool notClosed;
    std::vector<std::string> tiebacks;  // "number station depth horizontal along perTieback" as printed
};

// The tieback results section: header, unit line, dash line, rows.
std::string Tiebacks(const std::vector<std::string>& rows) {
    // Heading, column names, unit line and dash line, as they stand before the rows.
    std::string text =
        "\n\n     TIE BACK RESULTS\n     ----------------\n\n"
        "     N     STA         X        HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK\n"
        "                      IN            LBS                LBS                LBS\n"
        "   -----  -----    --------     --------------   --------------   --------------\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// Expected content of one case: its errors, its results if the case reached them, and its
// warnings.
struct ExpectedCase {
    std::vector<std::string> errors;
    std::optional<ExpectedResults> results;
    std::vector<std::string> warnings = {};
};

struct ReportCase {
    const char* name;
    std::string report;
    bool endOfAnalysis;
    std::vector<ExpectedCase> cases;
    std::vector<std::string> errorsBeforeFirstCase = {};
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

// Turns each parsed tieback back into its fields' text joined by single spaces, so expectations
// keep the report's spelling. "0.123+100" and a run of asterisks stay as printed.
std::vector<std::string> Printed(const std::vector<TiebackForce>& tiebacks) {
    std::vector<std::string> printed;
    for (const TiebackForce& t : tiebacks) {
        printed.push_back(std::to_string(t.number) + " " + std::to_string(t.station) + " " + t.depth.text + " " +
                          t.horizontalPerStation.text + " " + t.alongAnchorPerStation.text + " " +
                          t.perTieback.text);
    }
    return printed;
}

// A function-local static, so the table is built once, on first use.
const std::vector<ReportCase>& ReportCases() {
    // In TiebackRowsEndAtTheBlankLine, the row after the blank line is not counted, overflowed
    // fields are kept, and an end line with CR LF and trailing spaces still counts. In
    // WarningsOfTheIteration, the three messages set offCurves, the count 12 and notClosed. In
    // SecondCaseStopsAndLeavesNoEndLine, the second banner opens a case holding all three error
    // lines. In EngineWarningsAreTheMarkerAndItsLinesUpToABlankOne, each marker and its lines up
    // to a blank one join into one warning.
    static const std::vector<ReportCase> cases = {
        {"TiebackRowsEndAtTheBlankLine",
         kBanner + Results(7, "") +
             Row(0, "0.000E+00", "-0.150E+01", "0.000E+00", "-0.500E+03") +
             Row(1, "0.120E+02", "0.900E+00", "-0.725E+05", "0.100E+03") +
             Tiebacks({"     1     10     0.600E+02      -0.3235E+04      -0.3349E+04      -0.2679E+05",
                       "     2  12345     0.123+100  ***************      -0.3349E+04      -0.2679E+05"}) +
             "\n     3     10     0.600E+02      -0.3235E+04      -0.3349E+04      -0.2679E+05\n" +
             "\r\n\r\n     END OF ANALYSIS   \r\n",
         true,
         {{{}, ExpectedResults{7, false, 0, false,
                               {"1 10 0.600E+02 -0.3235E+04 -0.3349E+04 -0.2679E+05",
                                "2 12345 0.123+100 *************** -0.3349E+04 -0.2679E+05"}}}}},
        {"WarningsOfTheIteration",
         kBanner +
             Results(100,
                     "\n     ***** DEFLECTION OFF Q - W CURVES *****\n"
                     "\n     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***  12  *** STATIONS *****\n"
                     "\n     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****\n") +
             Row(0, "0.000E+00", "0.500E+99", "0.100E+01", "0.100E+01") +
             Row(1, "0.120E+02", "-0.123+100", "************", "0.200E+01") +
             Row(2, "0.240E+02", "0.100E+01", "0.100E+01", "0.100E+01") + kEnd,
         true,
         {{{}, ExpectedResults{100, true, 12, true, {}}}}},
        {"InputErrorsAreCollectedPerCase",
         kBanner + "      ERROR ESTIMATE OF THE ECHO, NOT A MESSAGE\n" +
             "\n\n     TOO MUCH DATA FOR AVAILABLE STORAGE\n\n\n" + kEnd,
         true,
         {{{"TOO MUCH DATA FOR AVAILABLE STORAGE"}, std::nullopt}}},
        {"SecondCaseStopsAndLeavesNoEndLine",
         kBanner + Results(2, "") + Row(0, "0.000E+00", "0.100E+01", "0.200E+01", "0.300E+01") +
             "\n\n" + kBanner + "     ERROR STOP -- STATIONS NOT IN ORDER\n" +
             "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END\n" +
             "     INPUT ERROR -- SOIL TYPE\n",
         false,
         {{{}, ExpectedResults{2, false, 0, false, {}}},
          {{"ERROR STOP -- STATIONS NOT IN ORDER", "ERROR -- NON-ZERO TABLE 4 DATA BEYOND END",
            "INPUT ERROR -- SOIL TYPE"},
           std::nullopt}}},
        {"ErrorBeforeAnyCaseHeader",
         "\n\n     INPUT ERROR -- END OF FILE AT LINE 2 WHILE READING UNITS\n" + kEnd, true, {},
         {"INPUT ERROR -- END OF FILE AT LINE 2 WHILE READING UNITS"}},
        {"FatalStopOfTheSoilGeneratorsEndsWithoutEndLine",
         kBanner + "     FATAL ERROR -- THE SOIL LAYERS END AT DEPTH 0.100E+03, NOT BELOW THE DREDGE LINE\n",
         false,
         {{{"FATAL ERROR -- THE SOIL LAYERS END AT DEPTH 0.100E+03, NOT BELOW THE DREDGE LINE"}, std::nullopt}}},
        {"EngineWarningsAreTheMarkerAndItsLinesUpToABlankOne",
         kBanner + "     WARNING -- LAYER  2: ITS PARAMETERS GIVE NO EQUIVALENT DEPTH (A DIVISION BY ZERO);\n" +
             "     THE ACTUAL DEPTH IS USED\n\n" + "                             **** WARNING ****\n" +
             "     DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM\n" +
             "     USED A SOIL MODULUS OF   0.1000E+04\n" + Results(3, "") + kEnd,
         true,
         {{{},
           ExpectedResults{3, false, 0, false, {}},
           {"WARNING -- LAYER  2: ITS PARAMETERS GIVE NO EQUIVALENT DEPTH (A DIVISION BY ZERO); THE ACTUAL DEPTH IS "
            "USED",
            "WARNING DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM USED A SOIL MODULUS OF   0.1000E+04"}}}},
        {"EmptyReport", "", false, {}},
    };
    return cases;
}

class ReportSummaryTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportSummaryTest, Scans) {
    const ReportCase& expected = GetParam();
    std::istringstream in(expected.report);
    // An empty stream gives no cases and no end flag.
    const ReportSummary summary = ScanReport(in);

    EXPECT_EQ(summary.endOfAnalysis, expected.endOfAnalysis);
    EXPECT_EQ(summary.errorsBeforeFirstCase, expected.errorsBeforeFirstCase);
    // ASSERT stops the test before indexing when the case counts differ.
    ASSERT_EQ(summary.cases.size(), expected.cases.size());
    for (std::size_t i = 0; i < expected.cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i + 1));
        const CaseSummary& got = summary.cases[i];
        const ExpectedCase& want = expected.cases[i];
        EXPECT_EQ(got.errors, want.errors);
        EXPECT_EQ(got.warnings, want.warnings);
        // Results are compared field by field only when the case expects them.
        ASSERT_EQ(got.results.has_value(), want.results.has_value());
        if (!want.results) continue;
        EXPECT_EQ(got.results->iteration, want.results->iteration);
        EXPECT_EQ(got.results->offCurves, want.results->offCurves);
        EXPECT_EQ(got.results->exceededStations, want.results->exceeded);
        EXPECT_EQ(got.results->notClosed, want.results->notClosed);
        EXPECT_EQ(Printed(got.results->tiebacks), want.results->tiebacks);
    }
}

// Each case's name becomes its test name, so names must stay unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Reports, ReportSummaryTest, ::testing::ValuesIn(ReportCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torven::run
