// Earth pressure of a case: the user table or the generated table read back
// from the scratch file, and the station loads they give.
#include <cmath>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/earth_pressure_reader.h"
#include "engine/fortran_format.h"
#include "engine/scratch_files.h"
#include "engine/stops.h"

namespace torven {

namespace {
using scratch::kPressureFile;
// Generated tables longer than this are echoed thinned: every 4th row with units code 2, every 6th
// row otherwise, and always the last row. Example: 60 rows under units code 1 echo rows 0, 6, ...,
// 54 and 59, eleven in all.
constexpr int kStrideThreshold = 50;

enum class PressureColumns {
    DepthAndSoil,  // the user table: the soil's pressure is the whole pressure
    AllPressures,  // the generated table: total, from soils, from surcharges
};

// The one reader of an earth-pressure table: a row count, then a record per
// row. `onRow` sees each row as soon as it is read, so an echo stands in the
// report up to a bad record.
std::vector<PressureRow> readPressureRows(ListReader& in, PressureColumns columns,
                                          const std::function<void(const PressureRow&)>& onRow = {}) {
    in.beginRecord();
    const int count = in.readCount("NO OF EARTH PRESSURE ROWS");
    std::vector<PressureRow> rows;
    for (int i = 0; i < count; ++i) {
        in.beginRecord();
        PressureRow row;
        row.depth = in.readReal("EARTH PRESSURE DEPTH");
        if (columns == PressureColumns::DepthAndSoil) {
            row.soil = in.readReal("EARTH PRESSURE");
            // A user table has no surcharge column, so total starts equal to soil;
            // applySurchargesToUserTable may add surcharges later.
            row.total = row.soil;
        } else {
            row.total = in.readReal("TOTAL EARTH PRESSURE");
            row.soil = in.readReal("EARTH PRESSURE FROM SOILS");
            row.surcharge = in.readReal("EARTH PRESSURE FROM SURCHARGES");
        }
        if (onRow) onRow(row);
        rows.push_back(row);
    }
    return rows;
}

// Each row is echoed (depth and soil pressure) as it is read, under the section heading. The
// stored rows are not scaled by any width.
void readUserPressureTable(CaseInput& input) {
    input.report.sectionBox("        SPECIFIED ACTIVE EARTH PRESSURE");
    input.report.depthPressureHeader(input.labels);
    input.caseData.pressure =
        readPressureRows(input.in, PressureColumns::DepthAndSoil,
                         [&input](const PressureRow& row) { input.report.depthPressureRow(row.depth, row.soil); });
}

// Reads the records in a fixed order: wall data, the surcharge record, then the count and records
// of the surcharge loads. After those come the layer count and, for each layer, a type-and-bottom
// record followed by two records of six parameters, one for its top and one for its bottom.
void readSoilRecord(ListReader& in, CaseData& c) {
    SoilRecord& s = c.soil;
    c.hasSoilRecord = true;
    in.beginRecord();
    s.wall.freeHeight = in.readReal("FREE HEIGHT");
    s.wall.widthActive = in.readReal("WIDTH FOR EARTH PRESSURE");
    s.wall.widthPY = in.readReal("WIDTH FOR P-Y CURVES");
    s.wall.waterDepthBackfill = in.readReal("WATER DEPTH ON BACKFILL SIDE");
    s.wall.waterDepthExcavation = in.readReal("WATER DEPTH ON EXCAVATION SIDE");
    s.wall.activeFactor = in.readReal("ACTIVE PRESSURE FACTOR");
    s.wall.wallCode = in.readInt("WALL CODE");
    s.wall.backfillSlope = in.readReal("BACKFILL SLOPE");

    in.beginRecord();
    s.uniformSurcharge = in.readReal("UNIFORM SURCHARGE");
    for (double& v : s.legacySurcharge) v = in.readReal("SURCHARGE VALUE");

    in.beginRecord();
    const int nSur = in.readCount("NO OF SURCHARGE LOADS");
    // With units code 2, load distances and widths are divided by 1000, so 2500 entered gives 2.5.
    const double distanceFactor = c.control.units == 2 ? 1000.0 : 1.0;
    for (int i = 0; i < nSur; ++i) {
        in.beginRecord();
        SurchargeLoad load;
        load.type = in.readInt("SURCHARGE TYPE");
        load.magnitude = in.readReal("SURCHARGE MAGNITUDE");
        load.distance = in.readReal("SURCHARGE DISTANCE") / distanceFactor;
        load.width = in.readReal("SURCHARGE WIDTH") / distanceFactor;
        s.surcharges.push_back(load);
    }

    in.beginRecord();
    const int nLayer = in.readCount("NO OF SOIL LAYERS");
    double previousBottom = 0.0;
    for (int i = 0; i < nLayer; ++i) {
        SoilLayer layer;
        in.beginRecord();
        layer.type = in.readInt("SOIL TYPE");
        layer.bottomDepth = in.readReal("DEPTH OF LAYER BOTTOM");
        // Thickness is measured from the previous bottom, and the first from depth 0: bottoms 4
        // and 10 give thicknesses 4 and 6.
        layer.thickness = layer.bottomDepth - previousBottom;
        previousBottom = layer.bottomDepth;
        for (double* values : {layer.top, layer.bottom}) {
            in.beginRecord();
            for (int k = 0; k < 6; ++k) values[k] = in.readReal("SOIL PARAMETER");
        }
        s.layers.push_back(layer);
    }
}

// Only user tables on a case whose soil record has surcharge loads change. Each row's surcharge is
// the generator's surcharge pressure at its depth times the earth-pressure width, and total
// becomes soil plus surcharge.
void applySurchargesToUserTable(CaseData& c, const Generators& generators, SoilContext& soil) {
    if (!c.hasSoilRecord || c.soil.surcharges.empty()) return;
    for (PressureRow& row : c.pressure) {
        row.surcharge = c.soil.wall.widthActive * generators.surchargePressureAt(soil, row.depth);
        row.total = row.soil + row.surcharge;
    }
}

void readGeneratedPressureTable(CaseInput& input) {
    CaseData& c = input.caseData;
    const std::unique_ptr<std::istream> file = input.scratch.open(kPressureFile);
    if (!*file) {
        errorStop(input.report,
                  "     ERROR -- THE EARTH PRESSURE TABLE " + std::string(kPressureFile) + " CANNOT BE OPENED");
    }
    ListReader in(*file);
    std::vector<PressureRow> rows;
    try {
        rows = readPressureRows(in, PressureColumns::AllPressures);
    } catch (const InputError& e) {
        errorStop(input.report, "     ERROR -- " + std::string(kPressureFile) + ": " + e.what());
    }

    // Rows keep widthActive until the first row deeper than the free height. From that row on
    // widthPY applies, since width is never set back. Example: freeHeight 10 with rows at 9, 10,
    // 11 and 12 scales the first two by widthActive and the last two by widthPY.
    double width = c.soil.wall.widthActive;
    for (PressureRow& row : rows) {
        if (row.depth > c.wall.freeHeight) width = c.soil.wall.widthPY;
        row.total *= width;
        row.soil *= width;
        row.surcharge *= width;
    }

    input.report.depthPressureHeader(input.labels);
    const int n = static_cast<int>(rows.size());
    const int stride = n > kStrideThreshold ? (c.control.units == 2 ? 4 : 6) : 1;
    std::vector<PressureRow> echoed;
    for (int i = 0; i < n; ++i) {
        if (i % stride == 0 || i == n - 1) {
            input.report.depthPressureRow(rows[i].depth, rows[i].total);
            echoed.push_back(rows[i]);
        }
    }
    // The plot gets only the echoed rows, while the case keeps all scaled rows.
    input.plot.writePressureBlock(echoed);
    c.pressure = std::move(rows);
}

// Gives stations 1 to n-1 a force each; station 0 gets none. The total pressure is interpolated
// linearly at depth i*h between the row above and the first row at or below it, with depth 0 and
// force 0 standing above the first row. The result times h is added to Q, and past the last row
// the last force repeats. Example: h = 1 and rows (2, 10), (4, 20) give station 1 a load of 5 and
// station 3 a load of 15.
void applyEarthPressureLoads(const CaseData& c, WallModel& wall) {
    const std::vector<PressureRow>& rows = c.pressure;
    if (rows.empty()) return;
    const double h = wall.h();
    // Generated tables load down to the free height, and a user table down to its deepest row. n =
    // round(depth/h) + 1, so a depth of 10 with h = 0.5 loads stations 1 to 20.
    const double lastDepth = c.control.kep >= 2 ? c.wall.freeHeight : rows.back().depth;
    const double stations = std::round(lastDepth / h) + 1.0;
    // Loads below the tip + 3 have no station; the beyond-end check sees those at N+1 and N+2.
    const int n = static_cast<int>(std::min(stations, static_cast<double>(wall.n() + 4)));
    double force = 0.0;
    std::size_t j = 0;
    for (int i = 1; i <= n - 1; ++i) {
        const double x = i * h;
        while (j < rows.size() && x > rows[j].depth) ++j;
        if (j < rows.size()) {
            const double d0 = j == 0 ? 0.0 : rows[j - 1].depth;
            const double f0 = j == 0 ? 0.0 : rows[j - 1].total * h;
            const double d1 = rows[j].depth;
            const double f1 = rows[j].total * h;
            // Two rows at one depth take the deeper row's value, which avoids a division by zero.
            force = d1 == d0 ? f1 : f0 + (f1 - f0) * (x - d0) / (d1 - d0);
        }
        wall.Q[WallModel::index(i)] += force;
    }
}

}  // namespace

// Follows the data file's order. A user table (kep 1) comes before the soil record, and the soil
// record is read whenever kep is 2 or more or kpy is 2, even if kep is 0 or less. Only after that
// does a kep of 0 or less return, having written an empty pressure block.
void readEarthPressure(CaseInput& input, const Generators& generators, SoilContext& soil) {
    CaseData& data = input.caseData;
    const ControlRecord& c = data.control;
    const bool soilRecord = c.kep >= 2 || c.kpy == 2;
    if (c.kep == 1) readUserPressureTable(input);
    if (soilRecord) {
        readSoilRecord(input.in, data);
        const SoilWallRecord& wall = data.soil.wall;
        refuseNegative(input.report, "SOIL RECORD", "FREE HEIGHT", wall.freeHeight);
        refuseNegative(input.report, "SOIL RECORD", "WIDTH FOR EARTH PRESSURE", wall.widthActive);
        refuseNegative(input.report, "SOIL RECORD", "WIDTH FOR P-Y CURVES", wall.widthPY);
    }
    // Codes below 0 are no earth pressure, as 0 is.
    if (c.kep <= 0) {
        input.plot.writePressureBlock({});
        return;
    }
    if (c.kep == 1) {
        applySurchargesToUserTable(data, generators, soil);
        input.plot.writePressureBlock(data.pressure);
    } else {
        generators.earthPressure(soil);
        readGeneratedPressureTable(input);
    }
    applyEarthPressureLoads(data, input.wall);
}

}  // namespace torven
