/*
 * Finds a team's opponent by the current competition kind, only reading the game state. Friendlies
 * are searched by the date of the current day, and the club tournament and the national knockout
 * phases by a range of rows in their tie tables. National group matches are worked out from the
 * team's slot and the pairing table. Every path gives -1 when the team has no match.
 */
#include "season/today_opponent.h"

#include "season/pairing_tables.h"
#include "state/tables.h"

namespace {
int FriendlyOpponent(int team) {
    const double today = Calendar[GameState.CurrentDay].Date;
    int opponent = -1;
    // Played and cancelled friendlies count too, and a later row overrides an earlier one.
    for (const TFriendly &f : Friendlies) {
        if (f.Date != today) continue;
        if (f.HomeTeam == team)
            opponent = f.AwayTeam;
        else if (f.AwayTeam == team)
            opponent = f.HomeTeam;
    }
    return opponent;
}

int GroupOpponent(int team) {
    if (team < 0 || team >= static_cast<int>(Teams.size())) return -1;
    const TTeam &t = Teams[static_cast<std::size_t>(team)];
    const int group = t.TournamentGroup;
    const int slot = t.TournamentSlot;
    // This check must precede the pairing loop, because the slot is compared with pairs of 1..4
    // and the group indexes NationalGroups.
    if (!GameState.NationalGroups.InRange(group) || slot < 1 || slot > 4) return -1;
    for (int match = 1; match <= 2; ++match) {
        // The pair holds slots, not teams: if it is 1 against 4, the team in slot 4 meets the team
        // stored in slot 1 of its group.
        const FixturePair pair = GetFixturePair4(GameState.NationalPhase, GameState.NationalGroupLeg, match);
        if (pair.Home == slot) return GameState.NationalGroups[group][pair.Away];
        if (pair.Away == slot) return GameState.NationalGroups[group][pair.Home];
    }
    return -1;
}

// Both bounds are inclusive and unchecked, so callers must pass rows that exist in the table. The
// first tie holding the team decides.
template <typename Ties>
int TieOpponent(const Ties &ties, int first, int last, int team) {
    for (int k = first; k <= last; ++k) {
        if (ties[k].TeamA == team) return ties[k].TeamB;
        if (ties[k].TeamB == team) return ties[k].TeamA;
    }
    return -1;
}

struct TieRange {
    int First, Last;
};

int NationalKnockoutOpponent(int kind, int phase, int team) {
    // Row ranges by stage, where phase 4 is stage 0: phase 6 of kind 7 searches rows 13..14, while
    // the same phase of the other kinds searches 7..8.
    static constexpr TieRange world[] = {{1, 8}, {9, 12}, {13, 14}, {15, 16}};
    static constexpr TieRange continental[] = {{1, 4}, {5, 6}, {7, 8}};
    const int stage = phase - 4;
    if (kind == 7 && stage >= 0 && stage < 4)
        return TieOpponent(NationalKnockout, world[stage].First, world[stage].Last, team);
    if (kind != 7 && stage >= 0 && stage < 3)
        return TieOpponent(NationalKnockout, continental[stage].First, continental[stage].Last, team);
    return -1;
}
}  // namespace

int GetTodayOpponent(int team) {
    if (team < 0) return -1;
    const int kind = GameState.CurrentKind;
    // FriendlyOpponent indexes Calendar without a check, so the day is tested here.
    if (kind == 0) return Calendar.InRange(GameState.CurrentDay) ? FriendlyOpponent(team) : -1;
    if (kind == 5) {
        const int stage = GameState.ClubWorldCupPhase;
        if (stage < 1 || stage > 3) return -1;
        // Each stage owns two rows: stage 1 has 1..2, stage 2 has 3..4 and stage 3 has 5..6.
        return TieOpponent(ClubWorldCupTies, 2 * stage - 1, 2 * stage, team);
    }
    if (kind < 7 || kind > 9) return -1;
    const int phase = GameState.NationalPhase;
    if (phase >= 1 && phase <= 3) return GroupOpponent(team);
    return NationalKnockoutOpponent(kind, phase, team);
}
