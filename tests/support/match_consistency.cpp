/*
 * Compares one match slot with its line-ups and event rows and returns each disagreement as text.
 * The line-ups are checked first, then the day's rows are tallied per side, and last the tallies
 * are held against the slot's own statistics. Nothing is changed, so it can be called at any point
 * where slot and rows should agree.
 */
#include "support/match_consistency.h"

#include <set>

#include "state/tables.h"

namespace {
// The caller passes one `seen` set for both sides, so a player standing in both teams is reported
// too.
void CheckLineup(std::vector<std::string> &faults, const jogos &m, int32_t side, std::set<int32_t> &seen) {
    // A line-up index outside the table throws here and is not reported as a fault.
    const TLineup &l = Lineups.at(static_cast<std::size_t>(side == 1 ? m.HomeLineup : m.AwayLineup));
    const auto &kickOff = side == 1 ? m.HomePlayers : m.AwayPlayers;
    int keeperSquares = 0;
    for (int s = 1; s <= StarterCount; ++s) {
        const int32_t p = l.Players[s];
        // A place empty at kick-off may stay empty; one that was filled must still name a player.
        // Ids of 0 or less stay out of the set, so empty places are no duplicates.
        if (kickOff[s] > 0 && p <= 0) faults.push_back("slot " + std::to_string(s) + " lost its player");
        if (p > 0 && !seen.insert(p).second) faults.push_back("player " + std::to_string(p) + " twice");
        if (l.Positions[s] == GoalkeeperPositionCode) ++keeperSquares;
    }
    if (keeperSquares > 1) faults.push_back("two slots on the goalkeeper's square");
    // The bench shares the starters' set, so a player listed both on the pitch and on the bench is
    // a fault.
    for (int b = 1; b <= BenchSize; ++b) {
        const int32_t p = l.Bench[b];
        if (p > 0 && !seen.insert(p).second) faults.push_back("bench player " + std::to_string(p) + " twice");
    }
}

struct SideCounts {
    int goals = 0, yellows = 0, reds = 0, injuries = 0, penalties = 0;
};
}  // namespace

std::vector<std::string> MatchInconsistencies(int32_t slot) {
    std::vector<std::string> faults;
    const jogos &m = RoundMatches.at(static_cast<std::size_t>(slot));
    std::set<int32_t> seen;
    CheckLineup(faults, m, 1, seen);
    CheckLineup(faults, m, 2, seen);
    // Index 0 gathers rows of neither team, which keeps the indexing valid; it is never compared.
    SideCounts counts[3];
    const TMatchEvent *previous = nullptr;
    for (const TMatchEvent &e : DayEvents) {
        if (e.Match != slot) continue;
        const int side = e.Team == m.HomeTeam ? 1 : (e.Team == m.AwayTeam ? 2 : 0);
        if (side == 0) faults.push_back("event of a team not in the match");
        if (e.Player <= 0) faults.push_back("event kind " + std::to_string(e.Kind) + " names no player");
        if ((e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution) && e.Value <= 0)
            faults.push_back("substitution without a substitute");
        // The injury row must be the match's last row before this one, with the same player and
        // value. Rows of other matches may lie between, but a card of this match would break the
        // pair.
        if (e.Kind == EventInjurySubstitution &&
            !(previous && previous->Kind == EventInjury && previous->Player == e.Player && previous->Value == e.Value))
            faults.push_back("injury substitution without its injury row");
        SideCounts &c = counts[side];
        // Goals count for the team the row names, own goals included. A penalty goal is also
        // counted as a penalty below, a missed one only there.
        if (e.Kind == EventGoal || e.Kind == EventOwnGoal || e.Kind == EventFreeKickGoal || e.Kind == EventPenaltyGoal)
            ++c.goals;
        // Any card value other than CardCaution counts as red.
        if (e.Kind == EventCard) ++(e.Value == CardCaution ? c.yellows : c.reds);
        if (e.Kind == EventInjury) ++c.injuries;
        if (e.Kind == EventPenaltyGoal || e.Kind == EventPenaltyMissed) ++c.penalties;
        previous = &e;
    }
    for (int side = 1; side <= 2; ++side) {
        const SideCounts &c = counts[side];
        const std::string name = side == 1 ? "home " : "away ";
        if (c.goals != (side == 1 ? m.HomeGoals : m.AwayGoals)) faults.push_back(name + "goals differ from the rows");
        if (c.yellows != m.YellowCards[side]) faults.push_back(name + "cautions differ from the rows");
        if (c.reds != m.RedCards[side]) faults.push_back(name + "red cards differ from the rows");
        if (c.injuries != m.Injuries[side]) faults.push_back(name + "injuries differ from the rows");
        if (c.penalties != m.PenaltiesTaken[side]) faults.push_back(name + "penalties differ from the rows");
        if (m.Shots[side] < c.goals) faults.push_back(name + "more goals than shots");
    }
    return faults;
}
