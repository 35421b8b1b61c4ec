#include "match/player_recovery.h"

#include "club/team_players.h"
#include "state/random.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
// Energy regained by a player who played: the older, the more he gets back, keepers less.
int PlayedRecovery(int age, bool goalkeeper) {
    const int band = age < 27 ? 0 : age <= 33 ? 1 : age <= 45 ? 2 : age <= 55 ? 3 : 4;
    constexpr int outfield[] = {10, 20, 30, 40, 50};
    constexpr int keeper[] = {5, 10, 14, 18, 20};
    return goalkeeper ? keeper[band] : outfield[band];
}

int RestedRecovery(int age) {
    if (age < 26) return 55;
    if (age <= 35) return 40;
    if (age <= 45) return 30;
    if (age <= 55) return 20;
    if (age <= 70) return 10;
    return 5;
}

bool AtComputerClub(const TPlayer &p) {
    const TTeam *club = RowAt(Teams, p.Team);
    return club && !club->Human;
}
}  // namespace

void RecoverMatchPlayers(int slot) {
    const jogos *match = slot >= 1 ? RowAt(RoundMatches, slot) : nullptr;
    if (!match) return;
    // A missing side (-1) must not pull in the players without a club.
    ForEachPlayerOfEitherTeam(match->HomeTeam, match->AwayTeam, [](int32_t player) { PlayerRecovery(player); });
}

void PlayerRecovery(int player) {
    TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    if (!p) return;
    int energy = p->Energy;
    energy += p->PlayedThisRound ? PlayedRecovery(p->Age, p->Position == 0) : RestedRecovery(p->Age);
    if (p->Star) energy += 3;
    // Computer clubs never field a side left exhausted.
    if (AtComputerClub(*p) && energy < 30) energy = 20 + Random(20);
    if (energy > 100) energy = 100;
    if (energy < 0) energy = 5;
    p->Energy = energy;
    p->PlayedThisRound = 0;
}
