/*
 * Replaces a retiring player with a generated youth at the same club. The youth starts as a copy
 * of the old row, so fields not set here carry over; age, strength and star status are drawn anew,
 * the last two influenced by the old values. The copy is appended to Players, and its value,
 * salary and contract are then set through the new index.
 */
#include "club/youth.h"

#include <iterator>

#include "club/club_rows.h"
#include "club/contracts.h"
#include "club/player_moves.h"
#include "club/player_value.h"
#include "state/calendar_date.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// Draws run from 0 to 99: 35 percent are aged 20, 40 percent 19, 14 percent 18 and 11 percent 17.
int32_t YouthAge() {
    const int32_t v = Random(100);
    if (v < 35) return 20;
    if (v < 75) return 19;
    if (v < 89) return 18;
    return 17;
}

// One row of a strength table: up to the draw v (inclusive), base + Random(spread).
struct StrengthBand {
    int32_t lastDraw;
    int32_t base;
    int32_t spread;
};

// The bands must ascend and end at 99, or a high draw falls through to 0. In the plain table a
// draw of 50 lands in {79, 4, 8} and gives 4 to 11.
template <std::size_t N>
int32_t DrawFromBands(const StrengthBand (&bands)[N]) {
    const int32_t v = Random(100);
    for (const StrengthBand &band : bands)
        if (v <= band.lastDraw) return band.base + Random(band.spread);
    return 0;
}

// The big computer clubs have the best youth; a human club's youth is raw whatever its level.
int32_t YouthStrength(const TTeam &club) {
    constexpr StrengthBand great[] = {{9, 10, 2},  {29, 10, 4}, {39, 12, 4}, {59, 14, 4},
                                      {79, 15, 4}, {98, 15, 5}, {99, 20, 7}};
    constexpr StrengthBand good[] = {{9, 8, 2}, {79, 8, 4}, {98, 10, 5}, {99, 10, 7}};
    constexpr StrengthBand plain[] = {{34, 2, 5}, {79, 4, 8}, {98, 7, 5}, {99, 10, 5}};
    if (!club.Human && club.Level >= 20) return DrawFromBands(great);
    if (!club.Human && club.Level >= 18) return DrawFromBands(good);
    return DrawFromBands(plain);
}

// A strong player leaves some of his class behind in the youth who replaces him.
int32_t InheritedStrength(int32_t retiredStrength) {
    // Drawn before the thresholds are tested, so one random number is used even when no bonus
    // follows.
    const int32_t r = Random(3);
    constexpr int32_t bonus[4][3] = {{30, 20, 10}, {20, 15, 10}, {10, 7, 5}, {5, 3, 2}};
    if (retiredStrength >= 90) return bonus[0][r];
    if (retiredStrength >= 70) return bonus[1][r];
    if (retiredStrength >= 50) return bonus[2][r];
    if (retiredStrength >= 35) return bonus[3][r];
    return 0;
}

// One chance in two after a star, one in 70 otherwise.
bool DrawsStar(bool retiredWasStar) { return retiredWasStar ? Random(2) == 1 : Random(70) == 1; }

void DrawCharacteristics(TPlayer &youth, int32_t group) {
    struct Pair {
        int32_t first, second;
    };
    constexpr Pair goalkeeper[] = {{0, 2}, {2, 3}, {3, 0}};
    constexpr Pair fullBack[] = {{6, 10}, {6, 13}, {10, 11}};
    constexpr Pair centreBack[] = {{7, 10}, {7, 12}, {7, 5}};
    constexpr Pair midfielder[] = {{7, 10}, {7, 11}, {4, 11}, {4, 9}};
    constexpr Pair forward[] = {{9, 5}, {13, 9}, {8, 9}};
    const auto pick = [&youth](const auto &pairs) {
        const Pair chosen = pairs[Random(static_cast<int32_t>(std::size(pairs)))];
        youth.Characteristic1 = chosen.first;
        youth.Characteristic2 = chosen.second;
    };
    switch (group) {
        case 0: pick(goalkeeper); break;
        case 1: pick(fullBack); break;
        case 2: pick(centreBack); break;
        case 3: pick(midfielder); break;
        default: pick(forward); break;
    }
}

void ClearRecord(TPlayer &youth) {
    youth.Discontent = 0;
    youth.Reserved232 = 0;
    youth.Discontented = 0;
    youth.Tired = 0;
    youth.Reserved236 = 0;
    youth.MoraleRecovery = 0;
    youth.YellowCards = {};
    youth.SuspensionGames = {};
}

// Everything the market and the line-up know of the retired player stays with him.
void ClearMarketState(TPlayer &youth) {
    youth.ForSale = 0;
    youth.AskingPrice = 0;
    youth.LoanStatus = 0;
    youth.LineupStatus = 0;
}
}  // namespace

int32_t ReplaceWithYouthPlayer(int32_t player, std::string_view name, int32_t position) {
    const TPlayer *retired = PlayerRow(player);
    if (!retired || !IsClub(retired->Team)) return -1;
    const int32_t club = retired->Team;
    // Copied by value before RetirePlayer runs. The push_back below may move the table's rows, so
    // the old pointer must not be used after it.
    TPlayer youth = *retired;
    RetirePlayer(player);
    youth.Team = club;
    youth.Age = YouthAge();
    int32_t strength = YouthStrength(Teams[static_cast<std::size_t>(club)]);
    // youth.Strength and youth.Star still hold the retired player's values here. With strength 75
    // he passes on 20, 15 or 10, so a drawn 6 becomes 16 to 26, and a star adds 10 to 19 more.
    strength += InheritedStrength(youth.Strength);
    youth.Star = DrawsStar(youth.Star != 0) ? 1 : 0;
    if (youth.Star) strength += 10 + Random(10);
    youth.Strength = strength;
    if (!name.empty()) youth.Name = name;
    youth.InjuredUntil = CurrentDate();
    youth.Energy = 100;
    youth.Morale = 3;
    youth.ShirtNumber = 0;
    youth.Progress = 0;
    youth.CareerGoals = youth.CareerGames = youth.CareerCards = 0;
    youth.Reserved132 = 0;
    Players.push_back(youth);
    const int32_t index = static_cast<int32_t>(Players.size() - 1);
    // This reference stays valid only while nothing else is appended to Players.
    TPlayer &added = Players.back();
    // Valued and paid before a new position is given, as the player he replaces.
    added.MarketValue = UnitsToCurrency(ComputeMarketValue(index));
    added.Salary = UnitsToCurrency(ComputeSalaryDemand(index));
    SetContractEndInWeeks(4, index);
    // A position outside 0 to 4, such as -1, keeps the retired player's position and
    // characteristics.
    if (position >= 0 && position <= 4) {
        added.Position = position;
        DrawCharacteristics(added, position);
    }
    ClearRecord(added);
    ClearMarketState(added);
    // The youth comes from no team, hence -1.
    SettleTeamChange(index, -1, club);
    return index;
}
