/*
 * Sorts the group's teams, builds their table rows in that order and marks positions 1 and 2 as
 * qualifying.
 */
#include "match/group_tables.h"

#include "season/standings_rows.h"
#include "tables/zone_colours.h"

std::vector<TableRow> GroupTableRows(std::span<const int32_t> slots, int kind) {
    const std::vector<int32_t> order = SortedTable(slots, kind);
    std::vector<TableRow> rows = TableRowsInOrder(order, kind);
    for (TableRow &row : rows) row.Zone = row.Position <= 2 ? ZoneQualifies : ZoneNone;
    return rows;
}
