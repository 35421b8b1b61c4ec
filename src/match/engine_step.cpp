/*
 * Plays a match one step at a time. EngineStep takes the ball's zone, the side in possession and
 * the state left by the step before, settles one thing and returns the zone, side and state for
 * the next step. It looks first at the computer's bench, then at what a foul still has to bring
 * (card, injury, set piece), and only then lets DecideStep play the ball from the zone strengths
 * of both line-ups. Zones are absolute between steps; MirrorZone turns them to a side's own view
 * for the tables, and PassTarget turns its choice back.
 */
#include "match/engine_step.h"

#include "match/engine_access.h"
#include "match/fatigue_injuries.h"
#include "match/incident_players.h"
#include "match/penalty_dialogs.h"
#include "match/pitch.h"
#include "match/set_pieces.h"
#include "match/substitutions.h"
#include "state/random.h"

namespace {
constexpr int32_t SubstitutionEvery = 4;  // ticks between the computer's looks at its bench
constexpr int32_t FreeKickDraw = 90;      // Random(100) up to this: a free kick, above: a penalty
constexpr int32_t OwnGoalDraw = 0;        // Random(100) equal to this: the goal is an own goal

const TLineup &SideRow(int32_t side, const TLineup &home, const TLineup &away) {
    return side == HomeSide ? home : away;
}
TLineup &SideRow(int32_t side, TLineup &home, TLineup &away) { return side == HomeSide ? home : away; }

TStepResult Result(int32_t zone, int32_t side, int32_t state, int32_t kind, int32_t eventSide,
                   int32_t player = -1, int32_t value = -1) {
    return TStepResult{zone, side, state, kind, eventSide, player, value, -1};
}

// Each draw is made only when the one before has failed, so the shares shrink: roughly a half
// forward, a quarter diagonal, and an eighth each for crossfield and return passes.
int32_t TableTarget(int32_t own) {
    if (Random(100) > 50) return ForwardPassTargets[own];
    if (Random(100) > 50) return DiagonalPassTargets[own];
    if (Random(100) > 50) return CrossfieldPassTargets[own];
    return ReturnPassTargets[own];
}

bool FromMidfieldRow(int32_t own) { return own >= 4 && own <= 6; }

// The side returned is the one that has the ball next, so a goal names the conceding side, as Goal
// expects. Of the misses about half are saved, a quarter go wide and a quarter become a corner,
// the only case where the shooting side keeps the ball.
TPlay Shot(int32_t zone, int32_t side, int32_t attack, int32_t goalkeeper) {
    const int32_t other = OtherSide(side);
    if (!ShotMisses(attack, goalkeeper)) return {zone, other, EventGoal};
    if (Random(100) > 50) return {OwnGoalAreaZone(other), other, OutcomeShotSaved};
    if (Random(100) > 50) return {OwnGoalAreaZone(other), other, OutcomeShotWide};
    return {CornerZone(side), side, OutcomeCorner};
}

// The set piece after a foul; a result only when it ends in a goal or a missed penalty.
bool SetPiece(TStepResult &result, int32_t side, TLineup &kicking, const TLineup &defending, int32_t slot) {
    const int32_t other = OtherSide(side);
    const int32_t keeper = defending.Goalkeeper;
    if (Random(100) <= FreeKickDraw) {
        const TKick kick = FreeKick(kicking, keeper);
        // A free kick that does not score gives no result of its own; EngineStep then goes on to
        // open play from the same zone with the same side.
        if (kick.Result != KickScored) return false;
        result = Result(CentreZone(other), other, StateRestart, EventFreeKickGoal, side, kick.Taker);
        return true;
    }
    const jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    // One human club in the match is enough for the dialog, whether it kicks or defends.
    const bool dialog = !InstantSimulation && (IsHumanTeam(match.HomeTeam) || IsHumanTeam(match.AwayTeam));
    const TKick kick = dialog ? HumanPenalty(slot, side) : ComputerPenalty(kicking, keeper, -1);
    if (kick.Taker <= 0) return false;
    if (kick.Result == KickScored)
        result = Result(CentreZone(other), other, StateRestart, EventPenaltyGoal, side, kick.Taker);
    else
        result = Result(OwnGoalAreaZone(other), other, StateRestart, EventPenaltyMissed, side, kick.Taker,
                        kick.Result);
    return true;
}

// A goal needs someone to credit it to; a side with nobody left who can be named only forces a save.
TStepResult Goal(int32_t conceding, const TLineup &home, const TLineup &away) {
    const int32_t scoring = OtherSide(conceding);
    // For an own goal the player comes from the conceding line-up, but the event below still
    // belongs to the scoring side.
    const int32_t scorer = Random(100) == OwnGoalDraw ? ChooseScorer(SideRow(conceding, home, away), ScorerOwnGoal)
                                                     : ChooseScorer(SideRow(scoring, home, away), ScorerNormal);
    if (scorer <= 0)
        return Result(OwnGoalAreaZone(conceding), conceding, StateKeeperHolds, OutcomeShotSaved, conceding);
    return Result(CentreZone(conceding), conceding, StateRestart, EventGoal, scoring, scorer);
}
}  // namespace

bool PassFails(int32_t zone, int32_t attack, int32_t defence, int32_t side) {
    return ChanceTest(AdjustedChance(PassErrorBase[MirrorZone(zone, side)], attack, defence, 5), 100);
}

bool DuelLost(int32_t zone, int32_t attack, int32_t defence, int32_t side) {
    const bool lost = ChanceTest(AdjustedChance(DuelLossBase[MirrorZone(zone, side)], attack, defence, 3), 100);
    // Attackers who meet no defence cannot lose the duel. With both values at 0 the outcome of the
    // test stands.
    return lost && !(attack > 0 && defence == 0);
}

bool ShotMisses(int32_t attack, int32_t goalkeeper) {
    // A weaker goalkeeper widens the range and so makes a miss less likely: before the adjustment,
    // 92 is about 85 percent of 108, 88 percent of 105 and 94 percent of 98.
    const int32_t outOf = goalkeeper < 6 ? 108 : (goalkeeper < 10 ? 105 : 98);
    return ChanceTest(AdjustedChance(92, attack, goalkeeper, 2), outOf);
}

int32_t PassTarget(int32_t zone, int32_t side, const TLineup &home, const TLineup &away) {
    const int32_t own = MirrorZone(zone, side);
    int32_t target = TableTarget(own);
    const TLineup &defending = SideRow(OtherSide(side), home, away);
    // An undefended zone near the goal overrides the table's choice, with 11, 12 and 10 given in
    // the passer's own view. Only the first empty zone in the order 2, 1, 3 counts: with 2 and 1
    // both empty, a midfield pass goes to 11.
    if (defending.ZoneDefence[2] == 0) {
        if (own == 2 || FromMidfieldRow(own)) target = 11;
    } else if (defending.ZoneDefence[1] == 0) {
        if (FromMidfieldRow(own)) target = 12;
    } else if (defending.ZoneDefence[3] == 0) {
        if (FromMidfieldRow(own)) target = 10;
    }
    return MirrorZone(target, side);
}

TPlay DecideStep(int32_t zone, int32_t side, int32_t state, const TLineup &home, const TLineup &away) {
    const int32_t other = OtherSide(side);
    const int32_t own = MirrorZone(zone, side);
    const TLineup &defending = SideRow(other, home, away);
    const int32_t attack = SideRow(side, home, away).ZoneAttack[own];
    // The same absolute zone is read from the other side's view, so both values describe the one
    // place where the ball is.
    const int32_t defence = defending.ZoneDefence[MirrorZone(zone, other)];
    if (state == StateShotWide) return {GoalKickZone(side), side, OutcomePass};
    // Only a completed pass can find its zone empty; in the other states a side without attackers
    // there still goes through the duel.
    if (state == StatePassCompleted && attack == 0) return {zone, other, OutcomeEmptyZone};
    if (Random(100) < FoulChance[own] && defence > 0) return {zone, side, OutcomeFoul};
    if (!DuelLost(zone, attack, defence, side)) {
        if (Random(100) < ShotChance[own]) return Shot(zone, side, attack, defending.Goalkeeper);
        if (PassFails(zone, attack, defence, side)) return {zone, other, OutcomeMisplacedPass};
        return {PassTarget(zone, side, home, away), side, OutcomePass};
    }
    // A lost duel may still turn out to be a foul by the defenders, and then the side keeps the
    // ball.
    if (Random(100) < LostBallFoulChance[own]) return {zone, side, OutcomeFoul};
    return {zone, other, OutcomeBallLost};
}

TStepResult EngineStep(int32_t zone, int32_t side, int32_t state, TLineup &home, TLineup &away, int32_t slot) {
    const jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    const int32_t other = OtherSide(side);
    TLineup &own = SideRow(side, home, away);
    // Only the side in possession is looked at. A substitution uses up the step and returns the
    // state unchanged, so a foul or injury still pending is settled by a later step.
    if (!IsHumanTeam(SideTeam(match, side)) && match.Tick % SubstitutionEvery == 0) {
        const TSubstitution change = ComputerSubstitutions(own, slot, side);
        if (change.Off > 0 && change.On > 0)
            return Result(zone, side, state, EventSubstitution, side, change.Off, change.On);
    }
    // The side in possession was fouled, so the card goes to the other one. Without a card the
    // step falls through to open play; injuries and set pieces therefore follow only a foul that
    // brought a card.
    if (state == StateFoul) {
        const TCardDecision card = CardAfterFoul(SideRow(other, home, away), match.Tick);
        if (card.Player > 0) return Result(zone, side, StateCardShown, EventCard, other, card.Player, card.Card);
    }
    if (state == StateCardShown) {
        const TSubstitution injury = InjuryCheck(own, zone, slot);
        if (injury.Off > 0) return Result(zone, side, StateInjury, EventInjury, side, injury.Off, injury.On);
    }
    // After an injury the next step comes straight here, so the injury check is not repeated for
    // the same foul.
    if (state == StateInjury || state == StateCardShown) {
        TStepResult result;
        if (SetPiece(result, side, own, SideRow(other, home, away), slot)) return result;
    }
    const TPlay play = DecideStep(zone, side, state, home, away);
    if (play.Kind == EventGoal) return Goal(play.Side, home, away);
    if (play.Kind == OutcomeFoul) return Result(play.Zone, play.Side, StateFoul, OutcomeFoul, OtherSide(play.Side));
    // The outcome kind doubles as the next state, which works because their numbers agree, such as
    // 6 for a save and for the keeper holding the ball. A foul is 5 as an outcome but 11 as a
    // state, hence its own line above.
    return Result(play.Zone, play.Side, play.Kind, play.Kind, play.Side);
}
