/*
 * Writes match events to DayEvents with the player statistics they bring, and reads them back as
 * minutes, icons and per-player tallies. Recording goes from RecordMatchEvent through
 * AppendMatchEvent to the slot index. Tallying feeds rows in table order to a Reading, either from
 * the whole table for one player or from one match's rows for everyone named in them.
 */
#include "match/match_events.h"

#include "match/engine_access.h"
#include "match/match_event_rows.h"
#include "state/rounding.h"
#include "tables/history_writers.h"

// The tick at which normal time ends; a substitute's time on the pitch is counted up to it.
constexpr int32_t FullTimeTick = 182;
constexpr int32_t HalfTimeTick = 92;

int32_t AppendMatchEvent(int32_t side, int32_t player, int32_t slot, int32_t value, int32_t kind) {
    const jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    const int32_t team = SideTeam(match, side);
    const TPlayer *p = PlayerRecord(player);
    // The row keeps the side that gains the goal as its team, even for an own goal. An unknown
    // player counts as not of the side; free-kick and penalty goals are never converted.
    if (kind == EventGoal && (!p || p->Team != team)) kind = EventOwnGoal;
    return AppendDayEvent(TMatchEvent{kind, team, player, value, match.Tick, slot});
}

namespace {
// The statistics word of an event kind; empty when the kind counts nothing.
const char *StatisticOfEvent(int32_t kind, int32_t value, bool scorerOfTeam) {
    switch (kind) {
        case EventGoal: return scorerOfTeam ? "gol" : "";
        case EventFreeKickGoal:
        case EventPenaltyGoal: return "gol";
        // Every card other than a plain caution counts as "cv", the second caution included.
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
    // The scorer's team is compared here as in AppendMatchEvent, so a goal that becomes an own
    // goal there adds no "gol" to the player.
    const char *statistic = StatisticOfEvent(kind, value, p && p->Team == team);
    if (*statistic != '\0') RecordPlayerEvent(player, team, match.Competition, statistic);
    int32_t row = AppendMatchEvent(side, player, slot, value, kind);
    // For an injury, value is the substitute's number, or not above 0 when nobody comes on. The
    // second row carries the same pair, so the tallies can read it as a substitution.
    if (kind == EventInjury && value > 0) row = AppendMatchEvent(side, player, slot, value, EventInjurySubstitution);
    return row;
}

int32_t GetMatchMinute(int32_t tick) {
    // Tick 100 shows minute 50 when minutes run on, otherwise (100 - 92) / 2 = 4.
    const bool runOn = GameState.ContinuousMinutes == 1 || tick <= HalfTimeTick;
    const int32_t minute = static_cast<int32_t>(RoundRatio(runOn ? tick : tick - HalfTimeTick, 2));
    // Rounding may give 0 for a half's first tick, which is shown as 1; only tick 0 itself stays
    // 0.
    return minute == 0 && tick > 0 ? 1 : minute;
}

std::u16string EventMinuteAndHalf(int32_t tick) {
    const std::string minute = std::to_string(GetMatchMinute(tick));
    return std::u16string(minute.begin(), minute.end()) + u"' - " + (tick <= HalfTimeTick ? u"1º" : u"2º");
}

bool IsGoalEvent(int32_t kind) {
    return kind == EventGoal || kind == EventOwnGoal || kind == EventFreeKickGoal || kind == EventPenaltyGoal;
}

std::u16string MatchEventIcon(const TMatchEvent &e) {
    switch (e.Kind) {
        case EventGoal:
        case EventFreeKickGoal:
        case EventPenaltyGoal: return u"i_gol";
        case EventOwnGoal:
        case EventPenaltyMissed: return u"i_golv";
        case EventCard:
            return e.Value == CardCaution ? u"i_ca" : e.Value == CardSentOff ? u"i_cv" : e.Value == CardSecondCaution ? u"i_cacv" : u"";
        case EventInjury: return u"i_ct";
        case EventSubstitution:
        case EventInjurySubstitution: return u"i_sub";
        default: return {};
    }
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

void CountIncident(TPlayerIncidents &incidents, const TMatchEvent &e) {
    if (e.Kind == EventCard) {
        if (e.Value == CardCaution) ++incidents.Cautions;
        if (e.Value == CardSentOff) ++incidents.SentOff;
        if (e.Value == CardSecondCaution) ++incidents.SecondCautions;
    }
    if (e.Kind == EventInjury) ++incidents.Injuries;
}

MatchTallies::Reading ReadAllRows(int32_t player) {
    MatchTallies::Reading reading;
    reading.Player = player;
    for (const TMatchEvent &e : DayEvents) reading.Follow(e);
    return reading;
}
}  // namespace

void MatchTallies::Reading::Follow(const TMatchEvent &e) {
    if (e.Player == Player) {
        CountEvent(Tally, e);
        CountIncident(Incidents, e);
    }
    // Only in substitution rows does Value name the player coming on; in a card row it is the type
    // of card, so it must not be compared with a player.
    if (!IsSubstitutionRow(e)) return;
    if (e.Value == Player) {
        CameOn = e.Tick;
        // Coming on at tick 120 gives 182 - 120 = 62 ticks, which stands unless a later row takes
        // him off.
        Ticks = FullTimeTick - e.Tick;
    } else if (e.Player == Player) {
        // On at 100 and off at 150 gives 50 ticks; a starter taken off at 120 gets 120. The test
        // for -1 keeps a starter's first exit if another row names him again.
        if (CameOn >= 0)
            Ticks = e.Tick - CameOn;
        else if (Ticks == -1)
            Ticks = e.Tick;
    }
}

TPlayerTally MatchTallies::Reading::Finished() const {
    TPlayerTally tally = Tally;
    // A player no substitution names is given the full 182 ticks.
    tally.TicksPlayed = Ticks == -1 ? FullTimeTick : Ticks;
    return tally;
}

TPlayerTally TallyPlayerMatch(int32_t player) { return ReadAllRows(player).Finished(); }

TPlayerIncidents CountPlayerMatchEvents(int32_t player) { return ReadAllRows(player).Incidents; }

MatchTallies::MatchTallies(int32_t slot) {
    // Table order matters: a player's coming on must be read before his going off, or his time
    // would be counted from the kick-off.
    for (int32_t row : MatchEventRows(slot)) {
        const TMatchEvent &e = DayEvents[static_cast<std::size_t>(row)];
        // The two players a row can be about: its player, and the one a substitution brings on.
        ReadingOf(e.Player).Follow(e);
        if (IsSubstitutionRow(e) && e.Value != e.Player) ReadingOf(e.Value).Follow(e);
    }
}

// The returned reference holds only until another player is added, since push_back may move the
// readings; the constructor uses it at once.
MatchTallies::Reading &MatchTallies::ReadingOf(int32_t player) {
    for (Reading &r : readings_)
        if (r.Player == player) return r;
    readings_.push_back(Reading{});
    readings_.back().Player = player;
    return readings_.back();
}

const MatchTallies::Reading *MatchTallies::Find(int32_t player) const {
    for (const Reading &r : readings_)
        if (r.Player == player) return &r;
    return nullptr;
}

TPlayerTally MatchTallies::Tally(int32_t player) const {
    const Reading *r = Find(player);
    // A player absent from the rows gets zero counts and 182 ticks, just as TallyPlayerMatch would
    // answer.
    return r ? r->Finished() : Reading{}.Finished();
}

TPlayerIncidents MatchTallies::Incidents(int32_t player) const {
    const Reading *r = Find(player);
    return r ? r->Incidents : TPlayerIncidents{};
}
