/*
 * Turns the project's current input into report text tables: a wall table built from the dialogs'
 * numeric fields, then one table for each list table in use. Cells pass through CellText, which
 * renders a cell holding a nested table in one of three ways by its row count: inline text, a
 * small table, or a note. Nested's references let that happen deep in the recursion. AddListTable
 * points them at the parent's notes and at a separate list, so small nested tables follow their
 * parent table. Nested tables of nested tables also land there, ahead of the table that holds
 * them.
 */
#include "frontend/report/InputTables.h"

#include <algorithm>

#include "frontend/data/GeneralFormat.h"
#include "frontend/data/UnitLabel.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/DialogFields.h"
#include "frontend/tables/TColumn.h"
#include "frontend/tables/TEnumColumn.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/tables/TableSet.h"

namespace torven::report {

namespace {

// Significant digits passed to FormatGeneral for the wall values.
constexpr int kShownDigits = 8;   // as the table cells show reals

// Newlines become spaces and only spaces are stripped from both ends, so "  a\nb " gives "a b";
// empty or all-space text gives "".
std::string Trimmed(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Every '&' is dropped before trimming, so "&Depth " gives "Depth".
std::string CaptionOf(std::string_view caption) {
    std::string text(caption);
    std::erase(text, '&');
    return Trimmed(text);
}

// Non-empty trimmed caption lines are joined by single spaces, so the lines "Depth", "" and "(ft)"
// give "Depth (ft)".
std::string ColumnCaption(const tables::TColumn& column) {
    std::string caption;
    for (int line = 0; line < column.CaptionLineCount(); ++line) {
        const std::string part = Trimmed(column.CaptionLine(line));
        if (part.empty()) continue;
        if (!caption.empty()) caption += ' ';
        caption += part;
    }
    return caption;
}

// Tables nested in a cell (a layer's parameters, a curve) come after their
// table, or as a note when long.
struct Nested {
    std::vector<std::string>& notes;
    std::vector<TextTable>& tables;
};

// Declared ahead because NestedText and CellText call each other through RowText.
std::string CellText(const tables::TColumn& column, int row, Nested& nested);

std::vector<std::string> RowText(const tables::TGridTable& table, int row, Nested& nested) {
    std::vector<std::string> cells;
    for (int c = 0; c < table.VisibleColumnCount(); ++c) cells.push_back(CellText(table.VisibleColumn(c), row, nested));
    return cells;
}

std::vector<std::string> Header(const tables::TGridTable& table) {
    std::vector<std::string> header;
    for (int c = 0; c < table.VisibleColumnCount(); ++c) header.push_back(ColumnCaption(table.VisibleColumn(c)));
    return header;
}

std::string Joined(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) text += (text.empty() ? "" : ", ") + cell;
    return "(" + text + ")";
}

// One row in the cell itself; a few rows as a small table after the table;
// a long curve as its point count, first and last points.
std::string NestedText(const tables::TGridTable& table, const std::string& where, Nested& nested) {
    const int rows = table.RowCount();
    if (rows == 1) {
        const std::vector<std::string> header = Header(table), cells = RowText(table, 0, nested);
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) text += (c ? "; " : "") + header[c] + " " + cells[c];
        return text;
    }
    if (rows <= kMostCurveRowsShown) {
        TextTable small{where, Header(table), {}, {}};
        for (int r = 0; r < rows; ++r) small.rows.push_back(RowText(table, r, nested));
        nested.tables.push_back(std::move(small));
        return std::to_string(rows) + " rows, in " + where;
    }
    std::string header;
    for (const std::string& caption : Header(table)) header += (header.empty() ? "" : ", ") + caption;
    nested.notes.push_back(where + ": " + std::to_string(rows) + " points of " + header + ", from " +
                           Joined(RowText(table, 0, nested)) + " to " + Joined(RowText(table, rows - 1, nested)));
    return std::to_string(rows) + " points";
}

std::string CellText(const tables::TColumn& column, int row, Nested& nested) {
    if (column.Key() == tables::ColumnKey::Table) {
        // Rows are numbered from 1 in the text, so row index 0 reads as "row 1".
        const std::string where = column.Table().Caption() + ", row " + std::to_string(row + 1);
        return NestedText(column.GetTable(row), where, nested);
    }
    // A choice column stores a 1-based index into Choices(). Index 2 shows Choices()[1], while 0
    // or an index past the end falls through to the column's own text.
    if (const auto* choice = dynamic_cast<const tables::TEnumColumn*>(&column)) {
        const int index = choice->GetInt(row);
        if (index >= 1 && index <= int(choice->Choices().size())) return Trimmed(choice->Choices()[index - 1]);
    }
    return Trimmed(column.GetText(row));
}

void AddListTable(const tables::TGridTable& table, std::vector<TextTable>& tables) {
    TextTable text;
    text.caption = table.Caption();
    text.header = Header(table);
    std::vector<TextTable> after;
    Nested nested{text.notes, after};
    for (int r = 0; r < table.RowCount(); ++r) text.rows.push_back(RowText(table, r, nested));
    tables.push_back(std::move(text));
    for (TextTable& small : after) tables.push_back(std::move(small));
}

// A field is skipped when its caption starts with one already added. Properties fields are added
// before configuration fields, so the first of two such captions wins.
TextTable WallTable(const data::TProgramData& project) {
    TextTable table;
    table.caption = "Wall";
    table.header = {"Item", "Value", "Unit"};
    std::vector<std::string> seen;
    auto add = [&](const dialogs::NumericField& field) {
        const std::string caption = CaptionOf(field.caption);
        if (std::any_of(seen.begin(), seen.end(), [&](const std::string& s) { return caption.starts_with(s); }))
            return;
        seen.push_back(caption);
        const std::string unit = field.unitCode.empty() ? "" : data::FieldUnitLabel(field.unitCode, project.Units());
        table.rows.push_back({caption, data::FormatGeneral(field.load(project), kShownDigits), unit});
    };
    for (const auto& field : dialogs::WallPropertiesFields()) add(field);
    for (const auto& field : dialogs::WallConfigurationFields()) add(field);
    return table;
}

struct ListInUse {
    std::string_view table;
    bool used;
};

}  // namespace

// The stiffness table is always listed; every other table only under its project flag. Tables that
// are missing or have no rows are left out, and the array's order is the order in the report.
std::vector<TextTable> InputTablesOf(const data::TProgramData& p) {
    std::vector<TextTable> tables{WallTable(p)};
    const ListInUse lists[] = {
        {data::tbl::kStiffness, true},
        {data::tbl::kSoil, p.GenPY()},
        {data::tbl::kLongSoil, p.GenPY() && p.LongTerm()},
        {data::tbl::kDistLoad, p.UseUserPressure()},
        {data::tbl::kLongDist, p.UseUserPressure() && p.LongTerm()},
        {data::tbl::kSurcharges, p.UseSurcharge()},
        {data::tbl::kConcentratedLoads, p.UseConcLoads()},
        {data::tbl::kSprings, p.UseSprings()},
        {data::tbl::kRestraints, p.UseRestraints()},
        {data::tbl::kTiebacks, p.UseTiebacks()},
        {data::tbl::kPYModifiers, p.UsePYMod()},
        {data::tbl::kPYCurves, p.UseUserPY()},
        {data::tbl::kMEICurves, p.UseMEI()},
    };
    for (const ListInUse& list : lists) {
        if (!list.used) continue;
        const tables::TGridTable* table = p.Tables().Find(list.table);
        if (table && table->RowCount() > 0) AddListTable(*table, tables);
    }
    return tables;
}

}  // namespace torven::report
