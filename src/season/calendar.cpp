/*
 * Fills the Calendar table for a season and moves the current day through it. BuildSeasonCalendar
 * first resets every day to a date and kind -1, then writes the kinds of the competitions that are
 * switched on. AdvanceToNextMatchDay later reads those kinds to find where to stop, so the
 * calendar must be built before it is used.
 */
#include "season/calendar.h"

#include <initializer_list>

#include "season/fixture_index.h"
#include "season/friendlies.h"
#include "state/dates.h"
#include "state/tables.h"

namespace {
constexpr int Wednesday = 4;  // DayOfWeek: 1 Sunday .. 7 Saturday
constexpr int FreedByContinentalTournament = 87;

void MarkDays(int kind, std::initializer_list<int> days) {
    // A later mark overwrites an earlier one. Within each format the day lists of kinds 0 to 6
    // share no day, and a changed list must keep it so.
    for (int day : days) Calendar[day].Kind = kind;
}

// Days 78..87 in both formats: seven days for the world tournament, six for the other two.
void MarkNationalTeamDays(int kind) {
    if (kind == 7) {
        MarkDays(7, {78, 79, 81, 82, 84, 85, 87});
    } else if (kind == 8 || kind == 9) {
        MarkDays(kind, {78, 79, 81, 82, 84, 85});
        // Kind 0 makes day 87 a friendly day, where AdvanceToNextMatchDay stops if a friendly is
        // arranged.
        Calendar[FreedByContinentalTournament].Kind = 0;
    }
}

// Wednesday, Thursday, Sunday, Wednesday ...: the gap after a day depends on its place in the week.
void SetDates(int year) {
    double date = EncodeDate(year, 1, 1);
    while (DayOfWeek(date) != Wednesday) date += 1;
    for (int day = 1; day <= CalendarDays; ++day) {
        Calendar[day].Number = day;
        Calendar[day].Date = date;
        Calendar[day].Kind = -1;
        // Days 1, 4, 7 ... are Wednesdays, followed by a Thursday one day later; the other gaps
        // are three days. For 2010 this gives 6, 7, 10 and 13 January as days 1 to 4.
        date += (day - 1) % 3 == 0 ? 1 : 3;
    }
}

void Mark(int kind, bool twentyClubs) {
    if (twentyClubs)
        MarkCalendarDays20(kind);
    else
        MarkCalendarDays10(kind);
}
}  // namespace

void BuildSeasonCalendar() {
    SetDates(2009 + GameState.Season);
    const bool twenty = GameState.LeagueFormat == 2;
    // In the first season kinds 4, 5 and 6 are left out even when their switches are on.
    const bool clubCupsStarted = GameState.Season > 1;
    Mark(0, twenty);
    Mark(1, twenty);
    if (GameState.NationalCupsOn) Mark(2, twenty);
    if (GameState.ContinentalCup1On && clubCupsStarted) {
        Mark(4, twenty);
        Mark(5, twenty);
    }
    if (GameState.ContinentalCup2On && clubCupsStarted) Mark(6, twenty);
    if (GameState.WorldCupOn && IsWorldTournamentYear()) Mark(7, twenty);
    // Kinds 8 and 9 exist just in the 10-club function, but their days are the same in both
    // formats, so it serves 20-club seasons too.
    if (GameState.AmericasNationsCupOn && IsSouthAmericanTournamentYear()) MarkCalendarDays10(8);
    if (GameState.EuropeanNationsCupOn && IsEuropeanTournamentYear()) MarkCalendarDays10(9);
    // Every path that replaces Fixtures wholesale (load, new game, rollover) rebuilds the calendar.
    InvalidateFixtureIndex();
}

void MarkCalendarDays20(int kind) {
    switch (kind) {
        case 0: MarkDays(0, {3, 6, 37, 50, 104, 110, 116, 125, 142}); break;
        case 1:
            // 38 days for two turns of 19 rounds. Multiples of 3 are Sundays; 121, 130, 133, 136
            // and 139 are Wednesdays.
            MarkDays(1, {36,  39,  42,  45,  48,  51,  54,  57,  60,  63,  66,  69,  72,
                         75,  90,  93,  96,  99,  102, 105, 108, 111, 114, 117, 120, 121,
                         123, 126, 129, 130, 132, 133, 135, 136, 138, 139, 141, 144});
            break;
        case 2: MarkDays(2, {43, 49, 55, 64, 70, 76, 94, 100, 106, 112}); break;
        case 4: MarkDays(4, {19, 22, 25, 28, 34, 40, 46, 52, 58, 61, 67, 73, 92, 98}); break;
        case 5: MarkDays(5, {145, 146, 147}); break;
        case 6: MarkDays(6, {59, 62, 68, 74, 91, 97, 103, 109, 115, 118, 124, 127, 131, 137}); break;
        case 7: MarkNationalTeamDays(7); break;
        default: break;
    }
}

void MarkCalendarDays10(int kind) {
    switch (kind) {
        case 0:
            MarkDays(0, {3, 6, 9, 31, 39, 42, 46, 50, 56, 62, 74, 92, 104, 117, 123, 129, 135, 141});
            break;
        case 1:
            // 18 days for two turns of 9 rounds, all of them Sundays.
            MarkDays(1, {45, 48, 51, 54, 57, 60, 63, 66, 69, 72, 75, 90, 93, 96, 99, 102, 105, 108});
            break;
        case 2: MarkDays(2, {34, 37, 49, 55, 61, 67, 73, 91, 97, 103}); break;
        case 4: MarkDays(4, {23, 26, 29, 41, 44, 53, 59, 65, 71, 77, 95, 101, 107, 110}); break;
        case 5: MarkDays(5, {144, 145, 147}); break;
        case 6: MarkDays(6, {22, 25, 28, 40, 43, 52, 58, 64, 70, 76, 94, 100, 106, 109}); break;
        case 7:
        case 8:
        case 9: MarkNationalTeamDays(kind); break;
        default: break;
    }
}

void AdvanceToNextMatchDay() {
    for (int day = GameState.CurrentDay + 1; day <= CalendarDays; ++day) {
        if (day < 1) continue;
        const int kind = Calendar[day].Kind;
        // A kind 0 day without friendlies is passed over, and the last day stops the search
        // whatever its kind. Once the current day is the last one, the loop does not run and the
        // day stays.
        if (kind > 0 || (kind == 0 && HasFriendliesOn(day)) || day == CalendarDays) {
            GameState.CurrentDay = day;
            return;
        }
    }
}

int GetLeagueRoundNumber(int round, int turn) {
    if (turn == 1) return round;
    // Round 3 of the second turn is 22 with 20 clubs and 12 with 10.
    return round + (GameState.LeagueFormat == 2 ? 19 : 9);
}

int GetGroupRoundNumber(int round, int leg) { return leg == 1 ? round : round + 3; }
