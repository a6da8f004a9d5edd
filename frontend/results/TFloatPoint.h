#pragma once
// One point of a result line, in extended precision.
#include <ostream>

namespace torven::results {

struct TFloatPoint {
    long double X = 0;
    long double Y = 0;

    friend bool operator==(const TFloatPoint&, const TFloatPoint&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TFloatPoint& p) {
        return out << "(" << static_cast<double>(p.X) << ", " << static_cast<double>(p.Y) << ")";
    }
};

}  // namespace torven::results
