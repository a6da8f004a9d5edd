#pragma once
// The help texts and sketches the table edit windows show under their grids,
// given to the main window's tables at start-up (nested tables copy them
// from their templates when they are made).
namespace torven::tables {
class TableSet;
}

namespace torven::frame {

void GiveTablesTheirHelp(tables::TableSet& tables);

}  // namespace torven::frame
