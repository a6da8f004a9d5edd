/*
 * Writes the lines of the SOILDATA file through one reused string: each method appends its fields
 * to `line_` in list-directed or fixed format, and `endLine` or the end of `userCurve` hands the
 * text to the stream in one write and empties the string. The file's order comes from the caller:
 * one `countLine`, each user curve, then `depthLine` and its rows for each generated curve.
 */
#include "engine/py/soildata_file.h"

#include "engine/fortran_format.h"
#include "engine/py/curve_points.h"

namespace torven::py {

void SoilDataFile::countLine(int count) {
    fmt::AppendListInt(line_, count);
    endLine();
}

// A header line with the station and point count, then one line per point with a 1-based index and
// p and y scaled by the curve's multipliers; a curve of 3 points gives 4 lines in a single write.
void SoilDataFile::userCurve(const UserCurve& curve) {
    fmt::AppendListInt(line_, curve.station);
    fmt::AppendListInt(line_, static_cast<long long>(curve.points.size()));
    line_ += '\n';
    int index = 0;
    for (const CurvePoint& point : curve.points) {
        fmt::AppendListInt(line_, ++index);
        fmt::AppendListReal(line_, point.p * curve.pMultiplier);
        fmt::AppendListReal(line_, point.y * curve.yMultiplier);
        line_ += '\n';
    }
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
}

void SoilDataFile::depthLine(double depth) {
    fmt::AppendListReal(line_, depth);
    // The count covers both sides of the curve, so a reader expects that many `row` lines after
    // this one.
    fmt::AppendListInt(line_, 2 * kSidePoints);
    endLine();
}

// The same `gap` goes before both p and y, so the two columns stay aligned for any gap.
void SoilDataFile::row(int index, double p, double y, int gap) {
    fmt::AppendI(line_, index, 5);
    fmt::AppendX(line_, gap);
    fmt::AppendE(line_, p, 10, 3);
    fmt::AppendX(line_, gap);
    fmt::AppendE(line_, y, 10, 3);
    endLine();
}

void SoilDataFile::endLine() {
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
}

}  // namespace torven::py
