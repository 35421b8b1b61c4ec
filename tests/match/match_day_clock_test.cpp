// The round's clock: a day played tick by tick, as the round screen's timer drives it with nobody
// stepping in, leaves exactly the game that the same day played at once leaves; and the clock
// never starts a tick while another tick, a pause, half-time or the bookkeeping runs, nor plays a
// finished section again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "match/match_day.h"
#include "match/match_prompts.h"
#include "season/calendar.h"
#include "season/friendlies.h"
#include "state/interaction.h"
#include "state/tables.h"
#include "support/game_snapshot.h"
#include "support/match_day_world.h"
#include "support/season_world.h"

namespace {
// Plays the day as the screen does: every section tick by tick, half-time resumed at once.
void PlayDayOnTheClock() {
    MatchDay day;
    day.StartDay();
    while (!day.DayOver()) {
        while (!day.SectionFinished()) {
            if (day.InHalfTime()) day.ResumeAfterHalfTime();
            ASSERT_TRUE(day.Tick().Played);
        }
        ASSERT_TRUE(day.FinishSection());
    }
}

// A world in which the clock has work: every country but the last is followed, a human club plays
// in the second, and the computer's shoot-outs are watched.
void StartWatchedSeason() {
    StartMatchDaySeason(77);
    Leagues[0].Watched = 1;
    Leagues[1].HasHumanClub = 1;
    MakeHumanClub(ClubsOfCountry(97).front());
    GameState.WatchShootouts = 1;
}

// The days worth comparing: the first of each kind, the second legs that settle ties, every
// knock-out day of the national teams and every club world day.
bool WorthComparing(int kind, std::set<int> &kindsSeen) {
    const bool first = kindsSeen.insert(kind).second;
    const bool settlesTies = (kind == 2 && GameState.CupLeg == 2) ||
                             (kind == 4 && GameState.Cup1Round >= 4 && GameState.Cup1Leg == 2) ||
                             (kind == 6 && GameState.Cup2Round >= 4 && GameState.Cup2Leg == 2);
    return first || settlesTies || kind == 5 || (kind >= 7 && GameState.NationalPhase >= 4);
}

TEST(MatchDayClock, TheClockAndTheInstantPlayLeaveTheSameGame) {
    StartWatchedSeason();
    auto port = std::make_shared<AutomaticMatchPrompts>();
    InstallMatchPort(port);
    std::set<int> kindsSeen;
    int compared = 0;
    for (int day = 1; day < CalendarDays; ++day) {
        const int kind = Calendar[day].Kind;
        if (kind < 0 || (kind == 0 && !HasFriendliesOn(day))) continue;
        GameState.CurrentDay = day;
        GameState.CurrentKind = kind;
        if (!WorthComparing(kind, kindsSeen)) {
            PlaySeasonDay(day);
            continue;
        }
        const GameSnapshot before = GameSnapshot::Take();
        PlaySeasonDay(day);
        const GameSnapshot atOnce = GameSnapshot::Take();
        before.Restore();
        SetRoundDayPlayer(PlayDayOnTheClock);
        PlaySeasonDay(day);
        SetRoundDayPlayer(nullptr);
        EXPECT_EQ(GameSnapshot::Take().Differences(atOnce), std::vector<std::string>{})
            << "day " << day << " of kind " << kind;
        ++compared;
    }
    InstallMatchPort(nullptr);
    EXPECT_GE(compared, 20);
    // The clock asked the port where the instant play never does.
    EXPECT_GT(port->shootoutDialogs, 0);
}
}  // namespace
