/*
 * Writes each case's three parts to the plot stream in order, with stage_ tracking which parts are
 * out. Pressure and result blocks go through a LineBuffer. The curve part is built in curves_ and
 * written only at endCurveBlock, so a case stopped in the middle of its curves leaves no partial
 * part. writeResultBlock writes any part not reached, then resets stage_ for the next case.
 */
#include "engine/plot_file.h"

#include "engine/fortran_format.h"
#include "engine/line_buffer.h"

namespace torven {

namespace {
// A zero soil pressure is written as this value so the reader never sees 0.
constexpr double kZeroSoilPressure = 1.0E-7;
}

void PlotFile::writePressureBlock(const std::vector<PressureRow>& rows) {
    stage_ = Stage::PressureWritten;
    LineBuffer block(out_);
    std::string& line = block.text();
    fmt::AppendListInt(line, static_cast<long long>(rows.size()));
    block.endLine();
    for (const PressureRow& r : rows) {
        // Only an exact zero soil pressure is replaced; a negative or tiny nonzero value is
        // written as it is.
        const double soil = r.soil == 0.0 ? kZeroSoilPressure : r.soil;
        for (double v : {r.depth, r.total, soil, r.surcharge}) {
            fmt::AppendX(line, 2);
            fmt::AppendE(line, v, 10, 3);
        }
        block.endLine();
    }
    block.flush();
}

void PlotFile::beginCurveBlock(int units, int count) {
    // Clearing drops any curve part that was begun earlier and never ended.
    curves_.clear();
    fmt::AppendListInt(curves_, units);
    fmt::AppendListInt(curves_, count);
    curves_ += '\n';
}

void PlotFile::writeCurveHeader(double depth, int points, bool fixedDepth) {
    if (fixedDepth) {
        fmt::AppendX(curves_, 1);
        fmt::AppendF(curves_, depth, 10, 2);
        fmt::AppendX(curves_, 1);
        fmt::AppendI(curves_, points, 5);
    } else {
        fmt::AppendListReal(curves_, depth);
        fmt::AppendListInt(curves_, points);
    }
    curves_ += '\n';
}

void PlotFile::writeCurvePoint(double y, double p) {
    fmt::AppendListReal(curves_, y);
    fmt::AppendListReal(curves_, p);
    curves_ += '\n';
}

void PlotFile::endCurveBlock() {
    out_.write(curves_.data(), static_cast<std::streamsize>(curves_.size()));
    curves_.clear();
    stage_ = Stage::CurvesWritten;
}

void PlotFile::writeResultBlock(int blockCount, int units, const std::vector<StationResult>& rows) {
    // From Start, both earlier parts are written empty. The empty pressure block (count 0) moves
    // stage_ to PressureWritten, so the next test also writes a curve header with count 0.
    if (stage_ == Stage::Start) writePressureBlock({});
    if (stage_ == Stage::PressureWritten) {
        beginCurveBlock(units, 0);
        endCurveBlock();
    }
    stage_ = Stage::Start;
    LineBuffer block(out_);
    std::string& line = block.text();
    for (long long item : {static_cast<long long>(blockCount), static_cast<long long>(rows.size()),
                           static_cast<long long>(units)})
        fmt::AppendListInt(line, item);
    block.endLine();
    for (const StationResult& r : rows) {
        for (double v : {r.depth, r.deflection, r.moment, r.shear, r.netReaction}) {
            fmt::AppendX(line, 1);
            fmt::AppendE(line, v, 13, 4);
        }
        block.endLine();
    }
    block.flush();
}

}  // namespace torven
