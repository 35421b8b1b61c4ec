#include "match/player_development.h"

#include <initializer_list>

#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int TenClubFormat = 4;
constexpr int MaxStrength = 100;
constexpr int FirstDeclineAge = 32;

bool TenClubDivisions() { return GameState.LeagueFormat == TenClubFormat; }

// The club of a player who develops: a club of the game (not a national team) that has a division.
const TTeam *DevelopingClub(const TPlayer &p) {
    const int clubs = GameState.ClubCount + GameState.ForeignClubCount;
    if (p.Team < 0 || p.Team >= clubs) return nullptr;
    const TTeam *club = RowAt(Teams, p.Team);
    return club && club->Division > 0 ? club : nullptr;
}

// Strong computer clubs bring their young players on faster; human clubs never get that help.
double GrowthDivisor(const TTeam &club) {
    const bool ten = TenClubDivisions();
    if (!club.Human && club.Level >= 21) return ten ? 15 : 28;
    if (!club.Human && club.Level >= 19) return ten ? 18 : 30;
    return ten ? 20 : 35;
}

// Growth numerator by age 17..31 (rows) and club level band (columns: 18+, 15..17, 11..14, below 11).
constexpr int GrowthByAge[15][4] = {
    {11, 10, 9, 4}, {10, 9, 8, 3}, {9, 7, 7, 2}, {8, 6, 6, 1}, {7, 6, 6, 1},  // 17..21
    {6, 6, 6, 1},   {5, 6, 6, 1},  {5, 6, 6, 1}, {5, 5, 6, 1}, {5, 5, 5, 1},  // 22..26
    {5, 5, 5, 1},   {5, 5, 5, 1},  {4, 5, 5, 1}, {4, 5, 5, 1}, {4, 5, 5, 1},  // 27..31
};

int GrowthNumerator(int age, int level) {
    if (age < 17 || age > 31) return 0;
    const int band = level >= 18 ? 0 : level >= 15 ? 1 : level >= 11 ? 2 : 3;
    return GrowthByAge[age - 17][band];
}

// Stronger players have less room to grow.
double StrengthBrake(int strength) {
    if (strength >= 71 && strength <= 100) return 0.05;
    if (strength >= 51 && strength <= 70) return 0.04;
    if (strength >= 41 && strength <= 50) return 0.03;
    if (strength >= 30 && strength <= 40) return 0.02;
    return 0;
}

double GrowthStep(const TPlayer &p, const TTeam &club) {
    double step = GrowthNumerator(p.Age, club.Level) / GrowthDivisor(club);
    if (p.Morale == 3) step += 0.01;
    step -= StrengthBrake(p.Strength);
    return step <= 0 ? 0.01 : step;
}

// Players at or below these strengths no longer decline in divisions 1, 2 and 3.
bool DeclineFloorReached(int division, int strength) {
    return (division == 1 && strength <= 30) || (division == 2 && strength <= 20) ||
           (division == 3 && strength <= 10);
}

double DeclineAmount(int age, int strength) {
    const int years = age - 31;
    if (strength >= 1 && strength <= 50) return years * 8 / 10.0;
    if (strength >= 51 && strength <= 70) return years * 12 / 10.0;
    if (strength >= 71 && strength <= 100) return years * 15 / 10.0;
    return 0;
}

void AddProgress(TPlayer &p, double amount) { p.Progress = static_cast<float>(p.Progress + amount); }
}  // namespace

void DevelopPlayers() {
    for (std::size_t i = 1; i < Players.size(); ++i) {
        if (!DevelopingClub(Players[i])) continue;
        const int player = static_cast<int>(i);
        Players[i].Age >= FirstDeclineAge ? DeclinePlayer(player) : GrowPlayer(player);
    }
}

void GrowPlayer(int player) {
    TPlayer *p = RowAt(Players, player);
    const TTeam *club = p ? DevelopingClub(*p) : nullptr;
    if (!club) return;
    AddProgress(*p, GrowthStep(*p, *club));
    // At most one point a round; a capped player keeps accumulating for a move to a higher division.
    if (p->Progress >= 1 && p->Strength < MaxStrength && IsBelowDivisionCap(player)) {
        ++p->Strength;
        AddProgress(*p, -1);
    }
    if (p->Strength < 1) p->Strength = 1;
}

void DeclinePlayer(int player) {
    TPlayer *p = RowAt(Players, player);
    const TTeam *club = p ? DevelopingClub(*p) : nullptr;
    if (!club || DeclineFloorReached(club->Division, p->Strength)) return;
    const double amount = DeclineAmount(p->Age, p->Strength);
    if (amount < 1) return;
    AddProgress(*p, amount / (TenClubDivisions() ? 30 : 60));
    if (p->Progress >= 1 && p->Strength > 1) {
        --p->Strength;
        AddProgress(*p, -1);
    }
}

bool IsBelowDivisionCap(int player) {
    const TPlayer *p = RowAt(Players, player);
    const TTeam *club = p ? RowAt(Teams, p->Team) : nullptr;
    if (!club) return true;
    const int caps[] = {MaxStrength, MaxStrength, 80, 60, 40};  // by division 0..4
    const int division = club->Division;
    return division < 0 || division > 4 || p->Strength <= caps[division];
}
