#pragma once
// The checks before a run: wall-stiffness rows within the wall's nodes, and
// a backfill slope no steeper than the friction angle of sand and silt layers.
#include <optional>
#include <string>

namespace torven::data {
class TProgramData;
}

namespace torven::frame {

// The first failure's message ("\n" between its lines), or none.
std::optional<std::string> CheckRunData(const data::TProgramData& project);

}  // namespace torven::frame
