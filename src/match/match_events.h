#pragma once
// The events of the matches now being played (DayEvents): recording them with the player
// statistics they bring, the minute shown for a tick, and a player's tally for the ratings.
#include <cstdint>
#include <string>
#include <vector>

#include "state/match_day_records.h"

// Appends a DayEvents row for a side of the match in slot; a goal whose scorer is not of the side
// becomes an own goal. Returns the new row's index.
int32_t AppendMatchEvent(int32_t side, int32_t player, int32_t slot, int32_t value, int32_t kind);
// Counts the player's statistics of the event and appends its row (an injury with a substitute
// also its kind-20 row); returns the index of the last row appended.
int32_t RecordMatchEvent(int32_t side, int32_t player, int32_t slot, int32_t value, int32_t kind);
// The minute shown for a tick; each half starts at 1 unless minutes run on.
int32_t GetMatchMinute(int32_t tick);
// The minute and half of an event line: "23' - 1º"; the second half starts at tick 93.
std::u16string EventMinuteAndHalf(int32_t tick);
// Goals of every kind count in the running score: open play, own goals, free kicks, penalties.
bool IsGoalEvent(int32_t kind);
// The event lists' icon of an event ("i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub");
// empty for a kind that has none.
std::u16string MatchEventIcon(const TMatchEvent &e);

// A player's events in today's matches.
struct TPlayerTally {
    int32_t Goals = 0;
    int32_t OwnGoals = 0;
    int32_t MissedPenalties = 0;
    int32_t Cautions = 0;
    int32_t SendingsOff = 0;
    int32_t TicksPlayed = 0;
};
// The tally of the player over DayEvents, substitutions after an injury counted as substitutions.
TPlayerTally TallyPlayerMatch(int32_t player);

// The cards and injuries of a player in today's matches.
struct TPlayerIncidents {
    int32_t Cautions = 0;
    int32_t SentOff = 0;
    int32_t SecondCautions = 0;
    int32_t Injuries = 0;
    int32_t Spare = 0;
};
TPlayerIncidents CountPlayerMatchEvents(int32_t player);

// The tallies and incidents of every player named in the rows of the match in slot, gathered in one
// pass over those rows (match/match_event_rows.h) when it is built. A player's events all lie in his
// own match's rows, since his team plays once in a section, so each answer is the one that
// TallyPlayerMatch and CountPlayerMatchEvents give over the whole of DayEvents.
class MatchTallies {
public:
    explicit MatchTallies(int32_t slot);
    TPlayerTally Tally(int32_t player) const;
    TPlayerIncidents Incidents(int32_t player) const;

    // What one player's events add up to, row by row in table order.
    struct Reading {
        int32_t Player = 0;
        TPlayerTally Tally;
        TPlayerIncidents Incidents;
        int32_t Ticks = -1;   // time on the pitch known so far; -1 while no substitution names him
        int32_t CameOn = -1;  // the tick he came on, -1 when he did not
        // Takes in a row of DayEvents; rows about other players change nothing.
        void Follow(const TMatchEvent &e);
        TPlayerTally Finished() const;
    };

private:
    Reading &ReadingOf(int32_t player);
    const Reading *Find(int32_t player) const;
    std::vector<Reading> readings_;
};
