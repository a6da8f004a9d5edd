/*
 * Loads the main window's table definitions from one definition file and checks that all twenty
 * named tables are there with the right kind. Each grid name must be a table that is not a
 * TGridTableChart and each curve name one that is. Then LongSoil is set up to offer copying
 * NewSoil's rows, and MainTableNames exposes the combined list.
 */
#include "frontend/tables/MainTables.h"

#include <algorithm>
#include <array>
#include <string>

#include "frontend/tables/StreamReadError.h"
#include "frontend/tables/TGridTableChart.h"
#include "frontend/tables/TableDefinitionFile.h"

namespace torven::tables {

namespace {

constexpr std::array<std::string_view, 16> kGridTables = {
    "SoilLayer", "PileSect", "BoundCond", "SoilStrength", "TiebackTable1", "PYMod",    "DistLoad", "LongDist",
    "SurchargeTable", "NewSoil", "LongSoil", "TblClay1",   "TblSand1",     "TblSilt1", "TblRock1", "TblRock2"};

constexpr std::array<std::string_view, 4> kCurveTables = {"PYCurves2", "PYCurve2", "MEICurves2", "Rows2"};

// Built at compile time: the grid names first, then the curve names, each in array order.
constexpr auto kAll = [] {
    std::array<std::string_view, kGridTables.size() + kCurveTables.size()> all{};
    std::size_t i = 0;
    for (auto name : kGridTables) all[i++] = name;
    for (auto name : kCurveTables) all[i++] = name;
    return all;
}();

}  // namespace

std::span<const std::string_view> MainTableNames() { return kAll; }

TableSet LoadMainTables(const std::filesystem::path& directory) {
    TableSet tables = LoadTableDefinitions(directory / kMainTablesFile);
    // Runs before the copy offer below, so LongSoil and NewSoil, both grid names, are known to
    // exist when Table looks them up.
    for (std::string_view name : kAll) {
        const TGridTable* table = tables.Find(name);
        const bool curve = std::ranges::find(kCurveTables, name) != kCurveTables.end();
        // A missing or wrong-kind table throws, e.g. Rows2 defined as a plain grid gives "... does
        // not define the curve table Rows2".
        if (table == nullptr || (dynamic_cast<const TGridTableChart*>(table) != nullptr) != curve) {
            throw StreamReadError(std::string(kMainTablesFile) + " does not define the " +
                                  (curve ? "curve table " : "grid table ") + std::string(name));
        }
    }
    // The long-term layers are mostly the short-term ones with drained
    // strengths: the user starts from a copy and edits what changes.
    tables.Table("LongSoil").OfferRowsOf(tables.Table("NewSoil"), "Co&py Short-Term Soil Layers",
                                         "Do you want to replace the long-term soil layers with a copy of the "
                                         "short-term soil layers?");
    return tables;
}

}  // namespace torven::tables
