/*
 * Turns one finished match into player ratings and appends them, with card marks and injuries, to
 * the starter and substitute tables. RateFromTally does the work: it builds a SideView from the
 * player's side, sums a base and the bonuses of the parts of play his position code counts for,
 * then bounds the sum and applies the playing-time rules. The match statistics and events must be
 * final before a writer runs. Several steps draw random numbers, so rating the same player twice
 * can give two results.
 */
#include "match/player_ratings.h"

#include <span>
#include <vector>

#include "match/engine_access.h"
#include "match/match_event_rows.h"
#include "match/match_events.h"
#include "match/pitch.h"
#include "match/position_codes.h"
#include "state/fixed_tables.h"
#include "state/random.h"
#include "state/rounding.h"
#include "tables/history_writers.h"

namespace {
// What the rating reads of the match, from the rated player's side.
struct SideView {
    int32_t own = HomeSide;
    int32_t opp = AwaySide;
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;
};

bool InCodes(int32_t code, int32_t first, int32_t last) { return code >= first && code <= last; }
// A half-point bonus or malus that only some squares draw for.
double MaybeHalf(int32_t code, int32_t first, int32_t last, int32_t oneIn) {
    // The range test comes first, so a code outside the range uses up no random number.
    return InCodes(code, first, last) && Random(oneIn) == 1 ? 0.5 : 0.0;
}

// Strength above 60 gives 6.0 unless the side lost, when the 5.0 default stands. A keeper starts
// from 4.5 whatever his strength or the result. For example, a midfielder of strength 45 used on a
// forward's square in a defeat gets 4.5 - 1.5 = 3.0.
double BaseRating(const TPlayer &p, const SideView &v, int32_t code) {
    double base = 5.0;
    const int32_t s = p.Strength;
    if (v.goalsFor >= v.goalsAgainst) {
        if (s >= 1 && s <= 60) base = 5.0;
        if (s >= 61 && s <= 100) base = 6.0;
    } else {
        if (s >= 1 && s <= 30) base = 4.0;
        if (s >= 31 && s <= 60) base = 4.5;
    }
    if (p.Position == GroupGoalkeeper) base = 4.5;
    if (p.Position != RequiredGroup(code)) base -= 1.5;
    return base;
}

double MidfieldPlay(const TPlayer &p, const jogos &m, const SideView &v, int32_t code) {
    if (!InCodes(code, 10, 17)) return 0;
    double r = 0;
    if (m.Possession[v.own] > m.Possession[v.opp]) {
        r += Random(3) == 1 ? 0.5 : 1.0;
        if (p.Role == 0) r += 0.5;
    } else if (m.Possession[v.own] < m.Possession[v.opp]) {
        r -= Random(3) == 1 ? 1.0 : 0.5;
        if (p.Role == 0) r -= 0.5;
    }
    return r;
}

double BallWinning(const jogos &m, const SideView &v, int32_t code) {
    if (!InCodes(code, 1, 13)) return 0;
    double r = 0;
    if (m.BallsWon[v.own] > m.BallsWon[v.opp]) {
        r += Random(3) == 1 ? 1.0 : 0.5;
        // The two ranges do not overlap, so at most one of the terms can add its half point.
        r += MaybeHalf(code, 3, 8, 4) + MaybeHalf(code, 11, 13, 4);
    } else if (m.BallsWon[v.own] < m.BallsWon[v.opp]) {
        r -= 0.5;
        r -= MaybeHalf(code, 3, 8, 4) + MaybeHalf(code, 11, 13, 4);
    }
    return r;
}

double Goalkeeping(const jogos &m, const SideView &v) {
    const int32_t shots = m.Shots[v.opp];
    // Ten shots and two conceded: 8 > 5 gives +1.0, and the two goals take 1.0 away again, so the
    // sum is 0.
    double r = shots - v.goalsAgainst > RoundRatio(shots, 2) ? 1.0 : -1.0;
    if (v.goalsAgainst >= 4)
        r -= 2.5;
    else if (v.goalsAgainst >= 2)
        r -= 1.0;
    else if (v.goalsAgainst == 1)
        r -= 0.5;
    else
        r += 1.0;
    if (shots < 5) r -= 1.0;
    return r;
}

double Finishing(const jogos &m, const SideView &v, int32_t code) {
    if (!InCodes(code, 14, 25)) return 0;
    double r = 0;
    const int32_t shots = m.Shots[v.own];
    // Two targets, a goal per ten shots and a goal per twenty, are penalised separately. With 20
    // shots and one goal only the target of 2 is missed; with no goal both are, costing 2.0, or up
    // to 3.0 on codes 18 to 25.
    for (int64_t needed : {RoundRatio(shots, 10), RoundRatio(shots, 20)})
        if (v.goalsFor < needed) r -= 1.0 + MaybeHalf(code, 18, 25, 3);
    return r;
}

double Defending(const SideView &v, int32_t code) {
    if (!InCodes(code, 1, 13)) return 0;
    const double sign = v.goalsAgainst == 0 ? 1.0 : -1.0;
    // Three conceded cost 1.5, and codes 3 to 8 and 11 to 13 risk another 0.5 through the negative
    // sign.
    double r = v.goalsAgainst == 0 ? 0.5 : -0.5 * v.goalsAgainst;
    r += sign * (MaybeHalf(code, 3, 8, 3) + MaybeHalf(code, 11, 13, 3));
    return r;
}

double KeeperOverride(double rating, const jogos &m, const SideView &v) {
    // Later conditions are stricter and overwrite earlier ones: 22 shots without a goal conceded
    // pass the last three, and the last draw stands.
    const int32_t shots = m.Shots[v.opp];
    if (shots < 3) rating = Random(3) + 5;
    if (shots > 15 && v.goalsAgainst < 4) rating = Random(3) + 6;
    if (shots > 20 && v.goalsAgainst < 2) rating = Random(4) + 6;
    if (shots > 20 && v.goalsAgainst == 0) rating = Random(4) + 7;
    return rating;
}

double Bounded(double rating) {
    // A lifted rating skips the next test; any other value under 5.0 is redrawn, so how far below
    // it the sum fell has no effect.
    if (rating < 6.0 && Random(11) == 1) rating = 8.0;
    if (rating < 5.0) rating = Random(2) + 3;
    return rating;
}

int32_t CardMark(const TPlayerIncidents &incidents) {
    // One player can have several counts at once, so the order of the tests decides which mark is
    // kept.
    if (incidents.SecondCautions > 0) return CardSecondCaution;
    if (incidents.SentOff > 0) return CardSentOff;
    return incidents.Cautions > 0 ? CardCaution : 0;
}

void CountGame(int32_t player, const jogos &match) {
    const TPlayer *p = PlayerRecord(player);
    if (p) RecordPlayerEvent(player, p->Team, match.Competition, "j");
}

float RateFromTally(int32_t player, int32_t slot, int32_t team, int32_t code, const TPlayerTally &tally) {
    const TPlayer *p = PlayerRecord(player);
    const jogos *m = MatchSlot(slot);
    if (!p || !m) return 0;
    // A position outside the table leaves -1, which the next test turns into a rating of 0.
    if (code == -1 && RatingPositionCodes.InRange(p->Position)) code = RatingPositionCodes[p->Position];
    if (!IsPositionCode(code)) return 0;
    SideView v;
    // A team other than the home team is taken for the away side, so the caller must pass one of
    // the two.
    if (team != m->HomeTeam) std::swap(v.own, v.opp);
    v.goalsFor = SideGoals(*m, v.own);
    v.goalsAgainst = SideGoals(*m, v.opp);
    double rating = BaseRating(*p, v, code);
    rating += MidfieldPlay(*p, *m, v, code);
    rating += BallWinning(*m, v, code);
    if (code == GoalkeeperPositionCode) rating += Goalkeeping(*m, v);
    rating += Finishing(*m, v, code);
    rating += Defending(v, code);
    rating += tally.Goals - tally.OwnGoals - tally.MissedPenalties - tally.Cautions - 2 * tally.SendingsOff;
    rating += 2.0;
    rating = Bounded(rating);
    if (code == GoalkeeperPositionCode) rating = KeeperOverride(rating, *m, v);
    if (rating >= 10.0) rating = Random(8) == 1 ? 10 : Random(2) + 8;
    // Under 30 ticks only a scorer is rated, and he also loses the point taken below 60 ticks.
    if (tally.TicksPlayed < 30 && tally.Goals == 0) return 0;
    if (tally.TicksPlayed < 60) rating -= 1.0;
    return static_cast<float>(rating);
}

void RateLineup(int32_t report, int32_t slot, int32_t side, const MatchTallies &tallies) {
    const jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    const TLineup *lineup = LineupRow(SideLineup(match, side));
    if (!lineup) return;
    const int32_t team = SideTeam(match, side);
    for (int s = 1; s <= StarterCount; ++s) {
        const int32_t player = lineup->Players[s];
        const TPlayer *p = PlayerRecord(player);
        if (!p) continue;
        // The game counts even when the rating comes out as 0, and the row is still appended.
        CountGame(player, match);
        TStarterRating row;
        row.MatchReport = report;
        row.Player = player;
        row.PositionCode = lineup->Positions[s];
        row.Rating = RateFromTally(player, slot, team, row.PositionCode, tallies.Tally(player));
        row.OnPitch = p->OnPitch;
        row.Team = team;
        const TPlayerIncidents incidents = tallies.Incidents(player);
        row.CardMark = static_cast<uint8_t>(CardMark(incidents));
        row.Injuries = incidents.Injuries;
        StarterRatings.push_back(row);
    }
}
}  // namespace

float RatePlayer(int32_t player, int32_t slot, int32_t team, int32_t code) {
    return RateFromTally(player, slot, team, code, TallyPlayerMatch(player));
}

void RecordStarterRatings(int32_t report, int32_t slot) {
    const MatchTallies tallies(slot);
    RateLineup(report, slot, HomeSide, tallies);
    RateLineup(report, slot, AwaySide, tallies);
}

void RecordSubstituteRatings(int32_t report, int32_t slot) {
    const jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    const MatchTallies tallies(slot);
    const std::span<const int32_t> rows = MatchEventRows(slot);
    // A copy of the match's rows: the span would not outlive an event appended meanwhile.
    for (int32_t index : std::vector<int32_t>(rows.begin(), rows.end())) {
        const TMatchEvent e = DayEvents[static_cast<std::size_t>(index)];
        if (e.Kind != EventSubstitution && e.Kind != EventInjurySubstitution) continue;
        if (!PlayerRecord(e.Player)) continue;
        CountGame(e.Player, match);
        TSubstituteRating row;
        row.Player = e.Player;
        row.Replaced = e.Value;
        row.Tick = e.Tick;
        row.Rating = RateFromTally(e.Player, slot, e.Team, -1, tallies.Tally(e.Player));
        row.MatchReport = report;
        row.Team = e.Team;
        const TPlayerIncidents incidents = tallies.Incidents(e.Player);
        row.CardMark = static_cast<uint8_t>(CardMark(incidents));
        row.Injuries = incidents.Injuries;
        SubstituteRatings.push_back(row);
    }
}
