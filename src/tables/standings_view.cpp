/*
 * Turns stored standings into rows ready to show. LeagueTables takes the team order a league
 * keeps, has TableRowsInOrder build rows from the clubs' counters, and gives each row the zone
 * LeagueZones found for its place. Zones are laid in two passes, promotion and relegation first
 * and continental places second, so a later mark replaces an earlier one. Places and divisions
 * count from 1, the vectors holding them from 0.
 */
#include "tables/standings_view.h"

#include <algorithm>

#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/tables.h"
#include "tables/history_writers.h"
#include "tables/zone_colours.h"

namespace {
bool IsTeam(int32_t team) { return team >= 0 && team < static_cast<int32_t>(Teams.size()); }

bool LevelWith(const TTeam &a, const TTeam &b, int kind) {
    const auto k = static_cast<std::size_t>(kind);
    return a.Points[k] == b.Points[k] && a.GoalsFor[k] - a.GoalsAgainst[k] == b.GoalsFor[k] - b.GoalsAgainst[k] &&
           a.GoalsFor[k] == b.GoalsFor[k] && a.Won[k] == b.Won[k];
}

bool ValidLeague(int league) { return league >= 0 && league < static_cast<int>(Leagues.size()); }

// Takes places from 1 and clips the range to the vector, so a last place beyond the end is ignored
// instead of written.
void Paint(std::vector<int32_t> &places, int first, int last, int32_t zone) {
    for (int p = first; p <= last && p <= static_cast<int>(places.size()); ++p)
        if (p >= 1) places[static_cast<std::size_t>(p - 1)] = zone;
}

// Promotion and relegation.
std::vector<std::vector<int32_t>> BaseZones(int divisions) {
    const int places = DivisionPlaces();
    const bool twenty = places == 20;
    std::vector<std::vector<int32_t>> zones(static_cast<std::size_t>(divisions),
                                            std::vector<int32_t>(static_cast<std::size_t>(places), ZoneNone));
    for (int d = 1; d <= divisions; ++d) {
        std::vector<int32_t> &z = zones[static_cast<std::size_t>(d - 1)];
        if (d >= 2) Paint(z, 1, twenty ? 4 : 2, ZoneQualifies);
        if (!twenty)
            Paint(z, 9, 10, ZoneRelegation);
        else if (d < divisions)
            Paint(z, 17, 20, ZoneRelegation);
        else
            Paint(z, 19, 20, ZoneRelegation);
    }
    return zones;
}

void ContinentalZones(std::vector<std::vector<int32_t>> &zones, const TLeague &league) {
    const int country = league.Country;
    const int confederation = GetConfederation(country);
    if (confederation != 0 && confederation != 1) return;
    const int zone = confederation == 0 ? 2 : confederation;
    int cup1 = GetContinentalSlots(country, 4, zone);
    int cup2 = GetContinentalSlots(country, 6, zone);
    // With more than one slot, one is held back: four slots leave the first three places of the
    // table.
    if (cup1 > 1) --cup1;
    int32_t winner = GameState.CupPhase >= 6 ? GetSeasonChampion(2, country, GameState.Season) : -1;
    // Fewer than two places left here, that is fewer than three slots, give the cup winner no
    // place of his own.
    if (cup1 < 2) winner = -1;
    if (winner >= 0)
        for (int d = 1; d <= static_cast<int>(zones.size()); ++d)
            for (int p = 1; p <= static_cast<int>(zones[static_cast<std::size_t>(d - 1)].size()); ++p) {
                if (league.Standings(d, p) != winner) continue;
                zones[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(p - 1)] = ZoneContinentalCup1;
                if (d == 1) {
                    // A winner already inside a cup's range frees his place for the next club.
                    // With cup1 at 3 and cup2 at 4, a winner in 6th leaves cup1 alone and lifts
                    // cup2 to 5, so 4th, 5th, 7th and 8th get the second cup.
                    if (p <= cup1) ++cup1;
                    if (p <= cup1 + cup2) ++cup2;
                }
                break;
            }
    if (zones.empty()) return;
    std::vector<int32_t> &top = zones.front();
    if (GameState.ContinentalCup1On && cup1 > 0) Paint(top, 1, cup1, ZoneContinentalCup1);
    if (GameState.ContinentalCup2On && cup2 > 0)
        for (int m = cup1 + 1; m <= cup1 + cup2 && m <= 8 && m <= static_cast<int>(top.size()); ++m)
            if (top[static_cast<std::size_t>(m - 1)] != ZoneContinentalCup1)
                top[static_cast<std::size_t>(m - 1)] = ZoneContinentalCup2;
}
}  // namespace

std::vector<TableRow> TableRowsInOrder(std::span<const int32_t> teams, int kind) {
    std::vector<TableRow> rows;
    const TTeam *above = nullptr;
    const auto k = static_cast<std::size_t>(kind);
    for (std::size_t place = 1; place <= teams.size(); ++place) {
        const int32_t team = teams[place - 1];
        // An empty place leaves above untouched, so the next club is compared with the last one
        // listed; {5, -1, 8} gives Positions 1 and 3.
        if (!IsTeam(team)) continue;
        const TTeam &t = Teams[static_cast<std::size_t>(team)];
        TableRow row;
        row.Team = team;
        row.Position = static_cast<int32_t>(place);
        // Each row is compared only with the one above: after three level leaders the fourth row
        // reads 4.
        if (!above || !LevelWith(t, *above, kind)) row.Place = Utf8ToUtf16(std::to_string(place));
        row.Name = u" " + Cp1252ToUtf16(t.Name.view());
        // Draws are derived: 10 played, 5 won and 3 lost make 2.
        const int32_t drawn = t.Played[k] - (t.Won[k] + t.Lost[k]);
        row.Numbers = {t.Points[k], t.Played[k], t.Won[k], drawn, t.Lost[k],
                       t.GoalsFor[k], t.GoalsAgainst[k], t.GoalsFor[k] - t.GoalsAgainst[k]};
        rows.push_back(std::move(row));
        above = &t;
    }
    return rows;
}

int32_t DivisionPlaces() { return GameState.LeagueFormat == 2 ? 20 : 10; }

std::vector<std::vector<int32_t>> LeagueZones(int league) {
    if (!ValidLeague(league)) return {};
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    // A negative count would become a huge size in the cast inside BaseZones.
    auto zones = BaseZones(std::clamp(l.DivisionCount, 0, 4));
    ContinentalZones(zones, l);
    return zones;
}

std::vector<std::vector<TableRow>> LeagueTables(int league) {
    if (!ValidLeague(league)) return {};
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    const auto zones = LeagueZones(league);
    std::vector<std::vector<TableRow>> tables;
    for (int d = 1; d <= static_cast<int>(zones.size()); ++d) {
        std::vector<int32_t> order;
        for (int p = 1; p <= DivisionPlaces(); ++p) order.push_back(l.Standings(d, p));
        std::vector<TableRow> rows = TableRowsInOrder(order, 1);
        // Position, not the row's index, picks the zone, because skipped places shorten the rows
        // but not the zones.
        for (TableRow &row : rows)
            row.Zone = zones[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(row.Position - 1)];
        tables.push_back(std::move(rows));
    }
    return tables;
}
