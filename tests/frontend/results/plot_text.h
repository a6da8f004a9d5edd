#pragma once
// Small plot data files for the reader's tests, laid out as the engine
// writes them: per block the earth-pressure rows, the unit code and the p-y
// curves, then the result header and rows.
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace torven::results::test {

struct Curve {
    double depth;
    std::vector<std::array<double, 2>> points;
};

struct Block {
    std::vector<std::array<double, 4>> pressures;  // depth, total, soils, surcharges
    int units = 2;
    std::vector<Curve> curves;
    int blockCount = 1;
    std::vector<std::array<double, 5>> rows;  // depth, deflection, moment, shear, reaction
};

inline std::string PlotText(const std::vector<Block>& blocks) {
    std::ostringstream out;
    for (const Block& b : blocks) {
        out << b.pressures.size() << "\n";
        for (const auto& r : b.pressures) out << "  " << r[0] << "  " << r[1] << "  " << r[2] << "  " << r[3] << "\n";
        out << b.units << " " << b.curves.size() << "\n";
        for (const Curve& c : b.curves) {
            out << " " << c.depth << " " << c.points.size() << "\n";
            for (const auto& p : c.points) out << p[0] << " " << p[1] << "\n";
        }
        out << b.blockCount << " " << b.rows.size() << " " << b.units << "\n";
        for (const auto& r : b.rows) out << " " << r[0] << " " << r[1] << " " << r[2] << " " << r[3] << " " << r[4] << "\n";
    }
    return out.str();
}

// A block of n result rows at depths 0, 12, 24, ... with deflection i,
// moment 10 i, shear 100 i and reaction -i.
inline Block ResultBlock(int blockCount, int n, int units = 2) {
    Block b;
    b.units = units;
    b.blockCount = blockCount;
    b.pressures = {{0, 1, 1, 0}, {12, 2, 1.5, 0.5}};
    b.curves = {{6, {{-1, -2}, {0, 0}, {1, 2}}}};
    for (int i = 0; i < n; ++i) b.rows.push_back({12.0 * i, 1.0 * i, 10.0 * i, 100.0 * i, -1.0 * i});
    return b;
}

}  // namespace torven::results::test
