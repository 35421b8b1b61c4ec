/*
 * Turns the tab-separated country table into a list of names indexed by country id.
 * ReadCountryNames finds its two columns through the header, then checks and stores the rows one
 * by one, and last makes sure that no id is missing. Any bad input ends the whole read with an
 * exception, so a caller never gets a partial list.
 */
#include "country_table.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "text_lines.h"

namespace {
// Keeps empty cells, so columns stay in place: two tabs in a row give an empty cell between them,
// and an empty line gives one empty cell. The cells are views into the line and live no longer
// than its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

std::size_t ColumnIndex(std::string_view header, std::string_view column) {
    auto names = SplitTabs(header);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == column) return i;
    throw std::runtime_error("the header has no column \"" + std::string(column) + "\"");
}

int ParseId(std::string_view cell, std::size_t lineNumber) {
    int id = -1;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
    // The end check refuses trailing characters such as "12x", and an empty cell is a parse error.
    // A text like "-1" parses and is caught by the range check.
    if (error != std::errc() || end != cell.data() + cell.size() || id < 0 || id >= CountryCount)
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": id \"" +
                                 std::string(cell) + "\" is not a country id 0..201");
    return id;
}
}  // namespace

std::vector<std::string> ReadCountryNames(std::string_view table, std::string_view column) {
    auto lines = SplitLines(table);
    if (lines.empty()) throw std::runtime_error("the table is empty");
    std::size_t idColumn = ColumnIndex(lines[0], "id");
    std::size_t nameColumn = ColumnIndex(lines[0], column);
    std::vector<std::string> names(CountryCount);
    std::vector<bool> seen(CountryCount, false);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted in i, so later messages keep the right line
        // number.
        if (lines[i].empty()) continue;
        auto cells = SplitTabs(lines[i]);
        // Only the two columns in use must be present: with id at index 0 and the name at index 2,
        // a row needs three cells.
        if (cells.size() <= std::max(idColumn, nameColumn))
            throw std::runtime_error("line " + std::to_string(i + 1) + " has too few columns");
        int id = ParseId(cells[idColumn], i + 1);
        if (seen[id]) throw std::runtime_error("country id " + std::to_string(id) + " appears twice");
        if (cells[nameColumn].empty())
            throw std::runtime_error("country id " + std::to_string(id) + " has no name");
        seen[id] = true;
        // Copied into a string of its own, since the cell is only a view into the table.
        names[id] = std::string(cells[nameColumn]);
    }
    for (int id = 0; id < CountryCount; ++id)
        if (!seen[id]) throw std::runtime_error("country id " + std::to_string(id) + " is missing");
    return names;
}
