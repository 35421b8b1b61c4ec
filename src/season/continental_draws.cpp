/*
 * Turns final league tables into the draw of the two continental cups. PrepareContinentalCups
 * rebuilds one qualifier row per league, then, when a draw is wanted, fills the groups of zone 1
 * and zone 2 and has the fixtures scheduled. Each zone draw rebuilds the country rows behind
 * ZoneClub, picks seeds and others from fixed row-and-slot lists, shuffles them and writes the
 * group tables in GameState. The zone 1 draw also wipes the clubs' cup flags, so it has to come
 * first.
 */
#include "season/continental_draws.h"

#include <algorithm>
#include <span>

#include "season/competition_schedule.h"
#include "season/country_lists.h"
#include "season/draw_helpers.h"
#include "season/zone_rows.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"
#include "tables/history_writers.h"

std::vector<TQualifierRow> QualifierRows;

namespace {
using PickList = std::vector<ZoneSlot>;

void AddSlots(PickList &list, int row, int firstSlot, int lastSlot) {
    for (int s = firstSlot; s <= lastSlot; ++s) list.push_back({row, s});
}

// Keeps one entry per slot even where ZoneClub gives a negative number for a place without a club.
// FillGroups indexes by position, so dropping such entries would leave its lists short.
std::vector<int32_t> Picked(const PickList &list) {
    std::vector<int32_t> clubs;
    for (ZoneSlot at : list) clubs.push_back(ZoneClub(at));
    return clubs;
}

std::vector<int32_t> ShuffledPicks(const PickList &list) {
    std::vector<int32_t> clubs = Picked(list);
    ShuffleList(clubs);
    return clubs;
}

// Group g gets seed g in slot 1 and others 3(g - 1) + 1 .. 3(g - 1) + 3 in slots 2..4.
void FillGroups(GroupTable &groups, const std::vector<int32_t> &seeds, const std::vector<int32_t> &others) {
    // Needs 8 seeds and 24 others and checks neither size. For g = 3, seeds[2] goes to slot 1 and
    // others[6] to others[8] go to slots 2 to 4.
    for (int g = 1; g <= 8; ++g) {
        groups[g][1] = seeds[static_cast<std::size_t>(g - 1)];
        for (int k = 1; k <= 3; ++k) groups[g][k + 1] = others[static_cast<std::size_t>(3 * (g - 1) + k - 1)];
    }
}

void MarkGroupClubs(int cup, int zone) {
    const GroupTable &groups = GameState.ContinentalGroupTable(cup, zone);
    for (int g = 1; g <= 8; ++g)
        for (int32_t team : groups[g]) {
            // An empty place stays in the group table as a negative number and has no club to
            // mark.
            if (team < 0 || team >= static_cast<int>(Teams.size())) continue;
            TTeam &club = Teams[static_cast<std::size_t>(team)];
            (cup == 1 ? club.ContinentalCup1Group : club.ContinentalCup2Group) = g;
            (cup == 1 ? club.InContinentalCup1 : club.InContinentalCup2) = 1;
        }
}

// Clears the marks of both zones at once, so running it after the European draw would erase that
// draw's groups and flags.
void ResetContinentalState() {
    for (TTeam &team : Teams) {
        team.ContinentalCup1Group = 0;
        team.ContinentalCup2Group = 0;
    }
    for (int32_t *counter :
         {&GameState.Cup1Turn, &GameState.Cup1Round, &GameState.Cup1Leg, &GameState.Cup2Turn,
          &GameState.Cup2Round, &GameState.Cup2Leg, &GameState.ClubWorldCupPhase})
        *counter = 1;
    // The minimum keeps the loop inside Teams if the two counters add up to more than the table
    // holds.
    const int clubs =
        std::min<int>(GameState.ClubCount + GameState.ForeignClubCount, static_cast<int>(Teams.size()));
    for (int t = 0; t < clubs; ++t) {
        TTeam &club = Teams[static_cast<std::size_t>(t)];
        club.InContinentalCup1 = 0;
        club.InContinentalCup2 = 0;
        club.InClubWorldFinal = 0;
    }
}

bool IsHumanClub(int32_t team) {
    return team >= 0 && team < static_cast<int>(Teams.size()) &&
           Teams[static_cast<std::size_t>(team)].Human != 0;
}

// An extra European place goes to a human club of the candidate rows when there is one, else to a
// row drawn at random that has a club, trying at most 50 times.
int32_t ExtraPlace(std::span<const ZoneSlot> candidates) {
    // Candidates are tried in list order, so of two human clubs the one listed earlier gets the
    // place.
    for (ZoneSlot at : candidates)
        if (IsHumanClub(ZoneClub(at))) return ZoneClub(at);
    // The limit ends the search when no candidate row has a club. The result is then still
    // negative and enters the group as an empty place.
    int32_t club = -1;
    for (int attempt = 0; attempt < 50 && club < 0; ++attempt)
        club =
            ZoneClub(candidates[static_cast<std::size_t>(Random(static_cast<int32_t>(candidates.size())))]);
    return club;
}

// Zone 1: rows 0-1 give four clubs to each cup, rows 2-7 three, rows 8-10 two.
PickList SouthAmericanSeeds(int cup) {
    PickList list;
    const int first = cup == 1 ? 0 : 4;
    AddSlots(list, 0, first, first + 3);
    AddSlots(list, 1, first, first + 3);
    return list;
}

// Cup 2 continues where cup 1 stopped in each row, for example slots 3..5 after 0..2, so no slot
// serves both cups. Either way the count is 6 * 3 + 3 * 2 = 24, as FillGroups needs.
PickList SouthAmericanOthers(int cup) {
    PickList list;
    for (int row = 2; row <= 7; ++row) AddSlots(list, row, cup == 1 ? 0 : 3, cup == 1 ? 2 : 5);
    for (int row = 8; row <= 10; ++row) AddSlots(list, row, cup == 1 ? 0 : 2, cup == 1 ? 1 : 3);
    return list;
}

// Two slots from each of four rows make the eight seeds, one per group.
PickList EuropeanSeeds(int cup) {
    PickList list;
    for (int row = 0; row <= 3; ++row) AddSlots(list, row, cup == 1 ? 0 : 4, cup == 1 ? 1 : 5);
    return list;
}

// These 22 slots and the two extra places make the 24 others. A slot must not also be among the
// seeds or in the second cup's lists, or one club could be drawn twice.
const PickList EuropeanCup1Others = {{0, 2}, {0, 3},  {1, 2},  {1, 3},  {2, 2},  {2, 3}, {3, 2}, {4, 0},
                                     {4, 1}, {4, 2},  {5, 0},  {5, 1},  {6, 0},  {6, 1}, {7, 0}, {8, 0},
                                     {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}};
// All 24 places are fixed here, so the second cup needs no extra place.
const PickList EuropeanCup2Others = {{0, 6},  {1, 6},  {2, 6},  {4, 3},  {4, 4},  {5, 2},  {6, 2},  {6, 3},
                                     {7, 1},  {7, 2},  {8, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1}, {14, 1},
                                     {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {5, 3},  {3, 6},  {14, 2}};
// One club comes out of each of these two sets. Their rows appear in none of the fixed lists
// above, so an extra club cannot repeat a listed slot.
constexpr ZoneSlot ExtraPlaceX[] = {{26, 0}, {16, 0}, {17, 0}};
constexpr ZoneSlot ExtraPlaceY[] = {{18, 0}, {19, 0}, {20, 0}, {15, 0}};

void DrawSouthAmericanCup(int cup) {
    const std::vector<int32_t> seeds = ShuffledPicks(SouthAmericanSeeds(cup));
    const std::vector<int32_t> others = ShuffledPicks(SouthAmericanOthers(cup));
    FillGroups(GameState.ContinentalGroupTable(cup, 1), seeds, others);
}
}  // namespace

TQualifierRow MakeQualifierRow(int league, int cupWinner) {
    const TLeague &l = Leagues.at(static_cast<std::size_t>(league));
    std::vector<int32_t> topEight;
    for (int place = 1; place <= 8; ++place) topEight.push_back(l.Standings(1, place));
    bool moveUp = false;
    if (cupWinner >= 0) {
        int zone = GetConfederation(l.Country);
        // Confederation 0 is counted as zone 2 when asking for the country's number of places.
        if (zone == 0) zone = 2;
        moveUp = (zone == 1 || zone == 2) && GetContinentalSlots(l.Country, 4, zone) > 1;
    }
    TQualifierRow row;
    if (!moveUp) {
        std::copy(topEight.begin(), topEight.end(), row.Clubs.begin());
        return row;
    }
    // Erasing first keeps the winner from being listed twice. A winner placed fifth gives the
    // order 1, 5, 2, 3, 4, 6, 7, 8. One from outside the first eight makes nine entries, which
    // still fit the ten of Clubs.
    std::erase(topEight, cupWinner);
    topEight.insert(topEight.begin() + (topEight.empty() ? 0 : 1), cupWinner);
    std::copy(topEight.begin(), topEight.end(), row.Clubs.begin());
    return row;
}

void PrepareContinentalCups(int season, int drawFlag) {
    QualifierRows.clear();
    for (std::size_t league = 0; league < Leagues.size(); ++league)
        QualifierRows.push_back(MakeQualifierRow(static_cast<int>(league),
                                                 GetSeasonChampion(2, Leagues[league].Country, season)));
    // The club world tournament passes -1 to get the rows alone. The second cup depends on the
    // first: with the first one off, neither is drawn.
    if (drawFlag != 1 || !GameState.ContinentalCup1On) return;
    DrawSouthAmericanCupGroups();
    DrawEuropeanCupGroups();
    // The scheduler reads the group tables and skips matches with an empty place, so both zones
    // must be drawn by now.
    ScheduleCompetition(4, 0);
    if (GameState.ContinentalCup2On) ScheduleCompetition(6, 0);
}

void DrawSouthAmericanCupGroups() {
    BuildZoneClubRows(SouthAmericanZoneCountries);
    ResetContinentalState();
    DrawSouthAmericanCup(1);
    if (GameState.ContinentalCup2On) DrawSouthAmericanCup(2);
    MarkGroupClubs(1, 1);
    if (GameState.ContinentalCup2On) MarkGroupClubs(2, 1);
}

void DrawEuropeanCupGroups() {
    BuildZoneClubRows(EuropeanZoneCountries);
    const bool secondCup = GameState.ContinentalCup2On;
    const std::vector<int32_t> seeds1 = ShuffledPicks(EuropeanSeeds(1));
    const std::vector<int32_t> seeds2 = secondCup ? ShuffledPicks(EuropeanSeeds(2)) : std::vector<int32_t>{};
    // The extra places join before the shuffle, so they can land in any group like the other
    // clubs.
    std::vector<int32_t> others1 = Picked(EuropeanCup1Others);
    others1.push_back(ExtraPlace(ExtraPlaceX));
    others1.push_back(ExtraPlace(ExtraPlaceY));
    ShuffleList(others1);
    FillGroups(GameState.ContinentalGroupTable(1, 2), seeds1, others1);
    if (secondCup)
        FillGroups(GameState.ContinentalGroupTable(2, 2), seeds2, ShuffledPicks(EuropeanCup2Others));
    MarkGroupClubs(1, 2);
    if (secondCup) MarkGroupClubs(2, 2);
}
