#include "match/match_events.h"

#include "match/engine_access.h"
#include "state/rounding.h"
#include "tables/history_writers.h"

// The tick at which normal time ends; a substitute's time on the pitch is counted up to it.
constexpr int32_t FullTimeTick = 182;
constexpr int32_t HalfTimeTick = 92;

int32_t AppendMatchEvent(int32_t side, int32_t player, int32_t slot, int32_t value, int32_t kind) {
    const jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    const int32_t team = SideTeam(match, side);
    const TPlayer *p = PlayerRecord(player);
    if (kind == EventGoal && (!p || p->Team != team)) kind = EventOwnGoal;
    DayEvents.push_back(TMatchEvent{kind, team, player, value, match.Tick, slot});
    return static_cast<int32_t>(DayEvents.size()) - 1;
}

namespace {
// The statistics word of an event kind; empty when the kind counts nothing.
const char *StatisticOfEvent(int32_t kind, int32_t value, bool scorerOfTeam) {
    switch (kind) {
        case EventGoal: return scorerOfTeam ? "gol" : "";
        case EventFreeKickGoal:
        case EventPenaltyGoal: return "gol";
        case EventCard: return value == CardCaution ? "ca" : "cv";
        case EventInjury: return "ct";
        default: return "";
    }
}
}  // namespace

int32_t RecordMatchEvent(int32_t side, int32_t player, int32_t slot, int32_t value, int32_t kind) {
    const jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    const int32_t team = SideTeam(match, side);
    const TPlayer *p = PlayerRecord(player);
    const char *statistic = StatisticOfEvent(kind, value, p && p->Team == team);
    if (*statistic != '\0') RecordPlayerEvent(player, team, match.Competition, statistic);
    int32_t row = AppendMatchEvent(side, player, slot, value, kind);
    if (kind == EventInjury && value > 0) row = AppendMatchEvent(side, player, slot, value, EventInjurySubstitution);
    return row;
}

int32_t GetMatchMinute(int32_t tick) {
    const bool runOn = GameState.ContinuousMinutes == 1 || tick <= HalfTimeTick;
    const int32_t minute = static_cast<int32_t>(RoundRatio(runOn ? tick : tick - HalfTimeTick, 2));
    return minute == 0 && tick > 0 ? 1 : minute;
}

namespace {
bool IsSubstitutionRow(const TMatchEvent &e) {
    return e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution;
}

void CountEvent(TPlayerTally &tally, const TMatchEvent &e) {
    switch (e.Kind) {
        case EventGoal:
        case EventFreeKickGoal:
        case EventPenaltyGoal: ++tally.Goals; break;
        case EventOwnGoal: ++tally.OwnGoals; break;
        case EventPenaltyMissed: ++tally.MissedPenalties; break;
        case EventCard:
            if (e.Value == CardCaution)
                ++tally.Cautions;
            else if (e.Value == CardSentOff || e.Value == CardSecondCaution)
                ++tally.SendingsOff;
            break;
        default: break;
    }
}
}  // namespace

TPlayerTally TallyPlayerMatch(int32_t player) {
    TPlayerTally tally;
    int32_t ticks = -1;
    int32_t cameOn = -1;
    for (const TMatchEvent &e : DayEvents) {
        if (e.Player == player) CountEvent(tally, e);
        if (!IsSubstitutionRow(e)) continue;
        if (e.Value == player) {
            cameOn = e.Tick;
            ticks = FullTimeTick - e.Tick;
        } else if (e.Player == player) {
            if (cameOn >= 0)
                ticks = e.Tick - cameOn;
            else if (ticks == -1)
                ticks = e.Tick;
        }
    }
    tally.TicksPlayed = ticks == -1 ? FullTimeTick : ticks;
    return tally;
}

TPlayerIncidents CountPlayerMatchEvents(int32_t player) {
    TPlayerIncidents incidents;
    for (const TMatchEvent &e : DayEvents) {
        if (e.Player != player) continue;
        if (e.Kind == EventCard) {
            if (e.Value == CardCaution) ++incidents.Cautions;
            if (e.Value == CardSentOff) ++incidents.SentOff;
            if (e.Value == CardSecondCaution) ++incidents.SecondCautions;
        }
        if (e.Kind == EventInjury) ++incidents.Injuries;
    }
    return incidents;
}
