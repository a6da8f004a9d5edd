#pragma once
// Node ranges of the spring and load rows as the 3-D view draws them.
#include <vector>

namespace torven::tables {
class TGridTable;
}

namespace torven::results {

struct NodeRange {
    int row = 0;   // the row whose values apply
    int from = 0;  // first and last node, within 0 ... n
    int to = 0;
};

// Rows with the choice in column 0 and the from- and to-node in columns 1
// and 2. A row set to interpolate (choice 2) reaches to the next row's
// to-node and the next row draws nothing of its own; on the last row it
// keeps its own. A to-node smaller than the from-node is raised to it, and both
// are kept within the wall's nodes.
std::vector<NodeRange> PairedRanges(const tables::TGridTable& table, int lastNode);

}  // namespace torven::results
