/*
 * Compares one stage's input tables with the previous stage's, matching tables by caption. The
 * first table of the later stage is treated as the wall table and reported value by value. Other
 * tables are reported whole when added or changed, and tables that vanish are named. FindTable
 * returns the first table with a given caption, so a repeated caption is only ever matched once.
 */
#include "frontend/report/StageChanges.h"

#include <algorithm>

namespace torven::report {

namespace {

const TextTable* FindTable(const std::vector<TextTable>& tables, const std::string& caption) {
    const auto it = std::find_if(tables.begin(), tables.end(), [&](const TextTable& t) { return t.caption == caption; });
    return it == tables.end() ? nullptr : &*it;
}

bool SameTable(const TextTable& a, const TextTable& b) { return a.header == b.header && a.rows == b.rows; }

// The wall table's rows are value, value, unit, in the same order in every stage.
void WallChanges(const TextTable& before, const TextTable& after, StageChanges& changes) {
    // Rows are matched by their first cell. A row that is new in this stage, or unchanged, gives
    // no line. When the unit cell is empty no space is added, so a unitless value reads "Name: 2
    // -> 3".
    for (const auto& row : after.rows) {
        const auto old = std::find_if(before.rows.begin(), before.rows.end(),
                                      [&](const auto& r) { return r.front() == row.front(); });
        if (old == before.rows.end() || *old == row) continue;
        const std::string unit = row.back().empty() ? "" : " " + row.back();
        changes.lines.push_back(row[0] + ": " + (*old)[1] + " -> " + row[1] + unit);
    }
}

}  // namespace

StageChanges ChangesBetween(int stage, const std::vector<TextTable>& before, const std::vector<TextTable>& after) {
    StageChanges changes;
    changes.stage = stage;
    for (const TextTable& table : after) {
        const TextTable* old = FindTable(before, table.caption);
        // Only the first table of the later stage is compared row by row, and only when the
        // earlier stage has a table with that caption. If it does not, it is reported as added
        // like any other table.
        if (&table == &after.front() && old) {
            WallChanges(*old, table, changes);
        } else if (!old) {
            changes.lines.push_back(table.caption + ": added");
            changes.tables.push_back(table);
        } else if (!SameTable(*old, table)) {
            changes.lines.push_back(table.caption + ": changed");
            changes.tables.push_back(table);
        }
    }
    // A second pass over the earlier stage names each table whose caption the later stage lacks.
    for (const TextTable& table : before)
        if (!FindTable(after, table.caption)) changes.lines.push_back(table.caption + ": no longer used");
    return changes;
}

}  // namespace torven::report
