#include "season/club_world_draw.h"

#include <array>
#include <initializer_list>

#include "season/continental_draws.h"
#include "season/country_lists.h"
#include "season/zone_rows.h"
#include "state/interaction.h"
#include "state/random.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
// Only the first club of each country's row can go.
int32_t RowClub(int row) { return ZoneClub({row, 0}); }

// One band of a percentage draw: rolls below Below pick row Row.
struct Band {
    int Below = 0;
    int Row = 0;
};

// Draws a row by percentage; when it has no club, the first fallback row that has one.
int32_t DrawPlace(std::initializer_list<Band> bands, std::initializer_list<int> fallback) {
    const int roll = Random(100);
    for (Band band : bands)
        if (roll < band.Below) {
            if (RowClub(band.Row) >= 0) return RowClub(band.Row);
            break;
        }
    for (int row : fallback)
        if (RowClub(row) >= 0) return RowClub(row);
    return -1;
}

bool IsFromCountry(int32_t team, int country) {
    return team >= 0 && team < static_cast<int>(Teams.size()) &&
           Teams[static_cast<std::size_t>(team)].Country == country;
}

// Row 13 is country 131's own champion; it cannot meet a zone winner of its own country.
int32_t DrawFifthPlace(int32_t southAmericanWinner) {
    if (IsFromCountry(southAmericanWinner, 131)) return DrawPlace({{50, 8}, {55, 9}, {100, 10}}, {8, 9, 10});
    return DrawPlace({{20, 8}, {25, 9}, {35, 10}, {100, 13}}, {8, 9, 10});
}

int32_t DrawSixthPlace() {
    if (RowClub(12) < 0) return RowClub(11);
    return Random(100) < 60 ? RowClub(11) : RowClub(12);
}

void WriteFirstTies(const std::array<int32_t, 6> &c) {
    const bool swapThirdAndFourth = Random(2) == 1;
    ClubWorldCupTies[1].TeamA = c[2];
    ClubWorldCupTies[1].TeamB = swapThirdAndFourth ? c[3] : c[4];
    ClubWorldCupTies[2].TeamA = swapThirdAndFourth ? c[4] : c[3];
    ClubWorldCupTies[2].TeamB = c[5];
    const bool zoneOneFirst = Random(2) == 1;
    ClubWorldCupTies[3].TeamA = zoneOneFirst ? c[0] : c[1];
    ClubWorldCupTies[4].TeamA = zoneOneFirst ? c[1] : c[0];
}
}  // namespace

bool PickClubWorldCupClubs() {
    const int season = GameState.Season;
    PrepareContinentalCups(season, -1);
    BuildZoneClubRows(WorldFinalCountries);
    std::array<int32_t, 6> c{};
    c[0] = GetSeasonChampion(4, 29, season);
    c[1] = GetSeasonChampion(4, 3, season);
    c[2] = DrawPlace({{50, 0}, {90, 1}, {95, 2}, {100, 3}}, {0, 1, 2, 3});
    c[3] = DrawPlace({{20, 4}, {40, 5}, {50, 6}, {80, 14}, {100, 7}}, {14, 4, 5, 6, 7});
    c[4] = DrawFifthPlace(c[0]);
    c[5] = DrawSixthPlace();
    for (int32_t club : c)
        if (club < 0 || club >= static_cast<int>(Teams.size())) {
            UserPort().ShowMessage(u"Erro no jogo, reinstale os times");
            return false;
        }
    WriteFirstTies(c);
    for (int32_t club : c) Teams[static_cast<std::size_t>(club)].InClubWorldFinal = 1;
    return true;
}
