#include "match/match_tick.h"

#include <algorithm>
#include <stdexcept>

#include "match/engine_access.h"
#include "match/engine_state.h"
#include "match/engine_step.h"
#include "match/fatigue_injuries.h"
#include "match/match_events.h"
#include "match/pitch.h"
#include "match/zone_strengths.h"
#include "state/random.h"

namespace {
constexpr int32_t StoppageTick = 180;
constexpr int32_t FatigueEvery = 15;
constexpr int32_t FirstHalfLastTick = 91;

// Random(100) above this cancels the goal: first half, then second half; -1 never cancels.
struct GoalCapRow {
    int32_t FirstHalf;
    int32_t SecondHalf;
};
GoalCapRow GoalCap(int32_t goals) {
    if (goals <= 1) return {-1, -1};
    if (goals == 2) return {80, -1};
    if (goals == 3) return {70, -1};
    if (goals == 4) return {30, 80};
    if (goals == 5) return {1, 50};
    if (goals == 6) return {1, 3};
    if (goals <= 8) return {1, 1};
    return {1, 0};
}

void BookGoal(jogos &match, int32_t side) {
    ++match.Shots[side];
    ++SideGoals(match, side);
}

// Statistics of the step and its event row; -1 when the step records none.
int32_t Book(jogos &match, int32_t slot, const TStepResult &r) {
    const int32_t side = r.EventSide;
    switch (r.Kind) {
        case OutcomeBallLost: ++match.BallsWon[r.Side]; return -1;
        case OutcomePass: ++match.PassesCompleted[r.Side]; return -1;
        case OutcomeShotWide:
        case OutcomeShotSaved: ++match.Shots[OtherSide(r.Side)]; return -1;
        case EventGoal:
            if (!GoalStands(SideGoals(match, side), match.Tick)) return -1;
            BookGoal(match, side);
            return RecordMatchEvent(side, r.Player, slot, r.Value, EventGoal);
        case OutcomeFoul: ++match.Fouls[side]; return -1;
        case OutcomeCorner: ++match.Shots[r.Side]; return -1;
        case OutcomeMisplacedPass: ++match.MisplacedPasses[OtherSide(r.Side)]; return -1;
        case OutcomeEmptyZone:
            // The pass was counted as completed on the tick before.
            ++match.MisplacedPasses[OtherSide(r.Side)];
            --match.PassesCompleted[OtherSide(r.Side)];
            return -1;
        case EventCard:
            ++(r.Value == CardCaution ? match.YellowCards : match.RedCards)[side];
            return RecordMatchEvent(side, r.Player, slot, r.Value, EventCard);
        case EventFreeKickGoal:
            BookGoal(match, side);
            return RecordMatchEvent(side, r.Player, slot, r.Value, EventFreeKickGoal);
        case EventPenaltyGoal:
            BookGoal(match, side);
            ++match.PenaltiesTaken[side];
            return RecordMatchEvent(side, r.Player, slot, r.Value, EventPenaltyGoal);
        case EventPenaltyMissed:
            ++match.Shots[side];
            ++match.PenaltiesTaken[side];
            return RecordMatchEvent(side, r.Player, slot, r.Value, EventPenaltyMissed);
        case EventInjury:
            ++match.Injuries[side];
            return RecordMatchEvent(side, r.Player, slot, r.Value, EventInjury);
        case EventSubstitution: return RecordMatchEvent(side, r.Player, slot, r.Value, EventSubstitution);
        default: return -1;
    }
}

// True when a tick of a section simulated at once left every input of the zone strengths as the
// previous tick's recomputation saw it. Nothing outside the engine runs between such ticks, and the
// engine itself changes a line-up's players only on fatigue ticks and through cards, injuries and
// substitutions; the first tick follows the set-up, whose upkeep may still have changed a player.
bool QuietTick(const jogos &match, const TStepResult &r) {
    if (!InstantSimulation || match.Tick <= 1 || match.Tick % FatigueEvery == 0) return false;
    return r.Kind != EventCard && r.Kind != EventInjury && r.Kind != EventSubstitution;
}

int32_t PlaySteps(jogos &match, int32_t slot, TLineup &home, TLineup &away, bool &quiet) {
    int32_t side = match.Possessor;
    int32_t zone = match.BallZone;
    if (side < 1) side = Random(2) + 1;
    if (zone < 1) zone = CentreZone(side);
    ++match.Tick;
    if (match.Tick == StoppageTick) SetStoppageTime(slot);
    if (match.Tick % FatigueEvery == 0) {
        ApplyFatigue(match.HomeTeam, match.Tick);
        ApplyFatigue(match.AwayTeam, match.Tick);
    }
    ++match.Possession[side];
    const TStepResult r = EngineStep(zone, side, match.EngineState, home, away, slot);
    match.BallZone = r.Zone;
    match.Possessor = r.Side;
    match.EngineState = r.State;
    const int32_t row = Book(match, slot, r);
    quiet = QuietTick(match, r);
    return row;
}
}  // namespace

bool GoalStands(int32_t goals, int32_t tick) {
    const GoalCapRow cap = GoalCap(goals);
    const int32_t above = tick <= FirstHalfLastTick ? cap.FirstHalf : cap.SecondHalf;
    return above < 0 || Random(100) <= above;
}

void SetStoppageTime(int32_t slot) {
    jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    const int32_t reds = match.RedCards[HomeSide] + match.RedCards[AwaySide];
    match.LastTick = std::min(190, 184 + Random(4) + 2 * reds);
}

int32_t PlayMatchTick(int32_t slot) {
    jogos *match = MatchSlot(slot);
    if (!match) return -1;
    TLineup *home = LineupRow(match->HomeLineup);
    TLineup *away = LineupRow(match->AwayLineup);
    int32_t row = -1;
    bool quiet = false;
    try {
        // A damaged slot or line-up must not stop the day: the tick is lost, the match goes on.
        if (home && away) row = PlaySteps(*match, slot, *home, *away, quiet);
    } catch (const std::exception &) {
        row = -1;
        quiet = false;
    }
    if (quiet) return row;
    if (home) ComputeZoneStrengths(*home);
    if (away) ComputeZoneStrengths(*away);
    return row;
}
