/*
 * Creates the clubs of one country from the scanned file headers and deals them into its divisions
 * by strength. CreateCountryClubs appends each usable club to Teams and notes it in NewClubRows;
 * DealClubsIntoDivisions then sorts those rows, fills the league's tables and empties the list for
 * the next country.
 */
#include "season/division_draws.h"

#include <string>

#include "season/new_game_lists.h"
#include "state/random.h"
#include "state/record_sort.h"
#include "state/tables.h"

// Holds one country at a time. Rows left over from another country would be dealt into the wrong
// league.
std::vector<TNewClubRow> NewClubRows;

namespace {
bool IsUsableClubOf(const TClubHeader &header, int country) {
    return header.Country == country && header.Valid != 0 && !header.ShortName.empty() &&
           header.FormatTag == TeamFormatTag;
}

void CreateClub(std::size_t scanned) {
    const TClubHeader &header = ScannedClubHeaders[scanned];
    ++CreatedClubCount;
    const int team = CreatedClubCount - 1;
    // The tables only grow here, and the reference to the new club is taken after the resize,
    // which may move the elements.
    if (static_cast<int>(Teams.size()) < CreatedClubCount)
        Teams.resize(static_cast<std::size_t>(CreatedClubCount));
    if (static_cast<int>(ClubFileNames.size()) < CreatedClubCount)
        ClubFileNames.resize(static_cast<std::size_t>(CreatedClubCount));
    TTeam &club = Teams[static_cast<std::size_t>(team)];
    club = TTeam{};
    club.Level = header.Level;
    club.State = header.State;
    club.Country = header.Country;
    club.Name.assign(header.ShortName.view());
    club.CrestName.assign(header.CrestName.view());
    ClubFileNames[static_cast<std::size_t>(team)] =
        scanned < ScannedClubFiles.size() ? ScannedClubFiles[scanned] : header.FileName.str();
    NewClubRows.push_back({club.Country, club.Level, 0, team});
}

struct DivisionShape {
    int Count = 1;
    int Size = 20;
};

// With 20-club divisions, 62 clubs give three divisions with two clubs to spare, while 61 give
// only two. The smallest shape is used even when the country cannot fill it.
DivisionShape ShapeFor(int clubs) {
    if (GameState.LeagueFormat == 2) {
        if (clubs >= 82) return {4, 20};
        if (clubs >= 62) return {3, 20};
        if (clubs >= 42) return {2, 20};
        return {1, 20};
    }
    if (clubs >= 42) return {4, 10};
    if (clubs >= 32) return {3, 10};
    return {2, 10};
}

// Higher levels come first; clubs of equal level are ordered by their random key, so their order
// varies between games.
void SortByStrength(std::vector<TNewClubRow> &rows) {
    SortRecords(rows, [](const TNewClubRow &a, const TNewClubRow &b) {
        if (a.Level != b.Level) return a.Level > b.Level ? -1 : 1;
        if (a.Key != b.Key) return a.Key < b.Key ? -1 : 1;
        return 0;
    });
}
}  // namespace

void CreateCountryClubs(int league, int country) {
    int taken = 0;
    for (std::size_t i = 0; i < ScannedClubHeaders.size(); ++i) {
        if (!IsUsableClubOf(ScannedClubHeaders[i], country)) continue;
        CreateClub(i);
        ++taken;
    }
    DealClubsIntoDivisions(league);
    GameState.ClubCount += taken;
}

void DealClubsIntoDivisions(int league) {
    for (TNewClubRow &row : NewClubRows) row.Key = Random(50);
    SortByStrength(NewClubRows);
    const DivisionShape shape = ShapeFor(static_cast<int>(NewClubRows.size()));
    TLeague &l = Leagues.at(static_cast<std::size_t>(league));
    // A division the country cannot fill keeps empty places (-1), never club 0.
    std::fill(l.Composition.begin(), l.Composition.end(), -1);
    std::fill(l.Standings.begin(), l.Standings.end(), -1);
    l.DivisionCount = shape.Count;
    // Stops at the last place or the last club, whichever comes first. In the 10-club format, 45
    // clubs fill four divisions and the five lowest in the sort get no division. Standings start
    // in the same order as Composition.
    std::size_t next = 0;
    for (int division = 1; division <= shape.Count; ++division)
        for (int slot = 1; slot <= shape.Size && next < NewClubRows.size(); ++slot, ++next) {
            const int team = NewClubRows[next].Team;
            l.Composition(division, slot) = team;
            l.Standings(division, slot) = team;
            Teams[static_cast<std::size_t>(team)].Division = division;
        }
    NewClubRows.clear();
}
