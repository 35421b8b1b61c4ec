/*
 * Computes the two money figures of a player from his row and his club's row, without changing
 * either. The market value multiplies a base of four times the squared strength by a factor built
 * up in steps, then adds a share for goals. The salary demand instead builds a rate per point of
 * strength and corrects the product for star and age.
 */
#include "club/player_value.h"

#include <algorithm>

#include "club/club_rows.h"
#include "state/competition_registry.h"
#include "state/money.h"
#include "state/rounding.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t RegularStarter = 1;
constexpr int32_t Goalkeeper = 0, FullBack = 1, CentreBack = 2, Forward = 4;

// The club's multiplier of the base value; the European zone grades it by the club's level.
int64_t ZoneMultiplier(int zone, int32_t level) {
    switch (zone) {
        case 0:
            if (level >= 21) return 750;
            if (level == 20) return 600;
            if (level >= 18) return 500;
            if (level >= 12) return 400;
            return 366;
        case 2:
        case 3: return 326;
        case 4:
        case 5: return 300;
        default: return 366;
    }
}

int64_t StarMultiplier(int64_t m, int zone, int32_t level) {
    // Three times the factor from level 22 in zone 0, twice at level 21, otherwise 60 % more: 500
    // becomes 800.
    if (zone == 0 && level >= 22) return 3 * m;
    if (zone == 0 && level == 21) return 2 * m;
    return m + RoundPercent(m, 60);
}

// Young players gain most, players past 33 lose, and a veteran never drops below a token amount.
int64_t AgeAdjusted(int64_t m, int32_t age, int zone) {
    const int64_t youngRate = zone == 0 ? 28 : 20;
    if (age < 20) return m + (32 - age) * 27;
    if (age <= 25) return m + (32 - age) * youngRate;
    if (age <= 31) return m + (32 - age) * 15;
    if (age <= 33) return m + (35 - age) * 50;
    // Age 34 changes nothing and each later year takes 200: a factor of 366 at age 36 would be -34
    // and becomes 100.
    m -= static_cast<int64_t>(age - 34) * 200;
    return m <= 0 ? 100 : m;
}

// Career goals per season as a share of the value, 0..100 %.
int64_t ScorerPercent(int32_t careerGoals) {
    // Keeps the division below from meeting season 0. 30 goals in season 3 give 10 %.
    if (GameState.Season < 1) return 0;
    const int64_t perSeason = RoundRatio(careerGoals, GameState.Season);
    return std::clamp<int64_t>(perSeason, 0, 100);
}

bool IsLeadingLeagueCountry(int32_t country) {
    for (int32_t c : {3, 65, 72, 97, 104})
        if (c == country) return true;
    return false;
}

int64_t DivisionBase(int32_t country, int32_t division) {
    constexpr int64_t leading[] = {450, 750, 550, 500, 450};
    constexpr int64_t other[] = {400, 600, 500, 450, 400};
    // Row 0 serves every division outside 1..4.
    const int row = division >= 1 && division <= 4 ? division : 0;
    return IsLeadingLeagueCountry(country) ? leading[row] : other[row];
}

int64_t PositionAdjustment(int32_t position) {
    switch (position) {
        case Goalkeeper: return -70;
        case FullBack: return -30;
        case CentreBack: return -40;
        case Forward: return 50;
        default: return 0;
    }
}
}  // namespace

int64_t ComputeMarketValue(int32_t player) {
    const TPlayer *p = PlayerRow(player);
    const TTeam *club = p ? RowAt(Teams, p->Team) : nullptr;
    if (!club) return 0;
    const int zone = GetConfederation(club->Country);
    const int64_t base = 4 * static_cast<int64_t>(p->Strength) * p->Strength;
    // The order matters: star and starter raise the factor by a proportion, and age then adds a
    // flat amount that they do not enlarge. Strength 50, zone 2, age 28, neither star nor starter,
    // no goals: base 10,000, factor 326 + 60 = 386, value 3,860,000.
    int64_t m = ZoneMultiplier(zone, club->Level);
    if (p->Star) m = StarMultiplier(m, zone, club->Level);
    if (p->LineupStatus == RegularStarter) m += RoundPercent(m, 20);
    m = AgeAdjusted(m, p->Age, zone);
    const int64_t value = base * m;
    return value + RoundPercent(value, ScorerPercent(p->CareerGoals));
}

int64_t ComputeSalaryDemand(int32_t player) {
    const TPlayer *p = PlayerRow(player);
    const TTeam *club = p ? RowAt(Teams, p->Team) : nullptr;
    if (!club) return LowestSalaryDemand;
    int64_t b = DivisionBase(club->Country, club->Division);
    if (club->Cash > UnitsToCurrency(20'000'000))
        b += 100;
    else if (club->Cash > UnitsToCurrency(10'000'000))
        b += 50;
    if (club->Level > 20) b += 50;
    b += PositionAdjustment(p->Position);
    // A forward of strength 50 at a rate of 750 + 50 asks 40,000; a star adds 12,500, and age 35
    // takes off 900.
    int64_t demand = p->Strength * b;
    if (p->Star) demand += static_cast<int64_t>(p->Strength) * 250;
    if (p->Age >= 32) demand -= static_cast<int64_t>(p->Age - 32) * 300;
    return std::max(demand, LowestSalaryDemand);
}
