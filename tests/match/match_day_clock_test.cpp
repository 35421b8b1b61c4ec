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

// The world of this file on its first day of a kind, the line-ups picked, nothing played yet.
void StartFirstDayOf(int kind) {
    StartMatchDaySeason(5);
    for (int day = 1; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == kind) {
            GameState.CurrentDay = day;
            break;
        }
    GameState.CurrentKind = kind;
    BuildTodaysComputerLineups();
}

// Plays ticks until the clock stands at the tick given (or the section is finished).
void TickUntil(MatchDay &day, int tick) {
    while (day.TickCounter() < tick && !day.SectionFinished()) ASSERT_TRUE(day.Tick().Played);
}

// A tick, a key or a click that arrives while the clock must wait changes nothing.
TEST(MatchDayClock, NoTickStartsWhileTheClockMustWait) {
    StartFirstDayOf(1);
    MatchDay day;
    EXPECT_FALSE(day.Tick().Played) << "before the day";
    day.StartDay();
    ASSERT_EQ(day.Phase(), MatchDayPhase::SectionReady);
    EXPECT_EQ(day.Section().Section, 0) << "nobody to watch: the first country on the clock";
    EXPECT_FALSE(day.FinishSection()) << "a section not yet played";
    day.BeginPause();
    day.BeginPause();
    EXPECT_FALSE(day.Tick().Played) << "a dialog between ticks";
    day.EndPause();
    EXPECT_FALSE(day.Tick().Played) << "one of two pauses still open";
    EXPECT_FALSE(day.PlaySectionInstantly());
    day.EndPause();
    TickUntil(day, 92);
    EXPECT_TRUE(day.InHalfTime());
    EXPECT_FALSE(day.Tick().Played) << "the half-time break";
    day.ResumeAfterHalfTime();
    // A tick that the screen's timer starts from inside the tick (a dialog's event loop) is refused.
    struct Reentrant : RoundTickObserver {
        MatchDay *day = nullptr;
        int refused = 0;
        void EventRecorded(int32_t) override {
            refused += day->Tick().Played ? 0 : 1;
            refused += day->FinishSection() ? 0 : 1;
        }
    } reentrant;
    reentrant.day = &day;
    while (reentrant.refused == 0 && !day.SectionFinished()) day.Tick(&reentrant);
    EXPECT_EQ(reentrant.refused, 2);
    TickUntil(day, 190);
    ASSERT_TRUE(day.SectionFinished());
    EXPECT_EQ(day.TickCounter(), 0);
    const int32_t goals = RoundMatches[1].HomeGoals + RoundMatches[1].AwayGoals;
    EXPECT_FALSE(day.Tick().Played) << "a key queued at the end of the section";
    EXPECT_FALSE(day.PlaySectionInstantly());
    EXPECT_EQ(RoundMatches[1].HomeGoals + RoundMatches[1].AwayGoals, goals);
    // The other countries nobody watches are played at once and the day is over.
    EXPECT_TRUE(day.FinishSection());
    EXPECT_TRUE(day.DayOver());
    EXPECT_FALSE(day.FinishSection()) << "the finished section is never booked twice";
    EXPECT_FALSE(day.Tick().Played);
    EXPECT_EQ(GameState.LeagueRound, 2);
    for (const TFixture &f : Fixtures)
        EXPECT_TRUE(f.Played || f.Kind != 1 || f.Date != Calendar[GameState.CurrentDay].Date);
}

TEST(MatchDayClock, EachTickTellsTheScreenWhatToShow) {
    StartFirstDayOf(1);
    MatchDay day;
    day.StartDay();
    EXPECT_EQ(day.Section().ClockInterval, GameState.OtherMatchSpeed) << "no human club in the game";
    std::vector<int32_t> told;
    struct Collect : RoundTickObserver {
        std::vector<int32_t> *rows = nullptr;
        void EventRecorded(int32_t e) override { rows->push_back(e); }
    } collect;
    collect.rows = &told;
    std::vector<int32_t> reported;
    for (int tick = 1; tick <= 190; ++tick) {
        if (day.InHalfTime()) {
            day.ResumeAfterHalfTime();
            for (const RoundMatchRow &row : day.Rows()) EXPECT_EQ(row.LatestEvent, -1) << "half-time clears them";
        }
        const RoundTickReport r = day.Tick(&collect);
        ASSERT_TRUE(r.Played);
        EXPECT_EQ(r.Tick, tick);
        EXPECT_EQ(r.FirstTick, tick == 1);
        EXPECT_EQ(r.HalfTime, tick == 92);
        EXPECT_EQ(r.NormalTimeOver, tick == 182);
        EXPECT_EQ(r.FullTime, tick == 190);
        EXPECT_EQ(r.Minute >= 0, tick % 2 == 0 && tick <= 182) << tick;
        EXPECT_LE(r.Gauge, 45) << tick;
        EXPECT_TRUE(tick != 94 || r.Gauge == 1) << "the second half's gauge starts again";
        reported.insert(reported.end(), r.Events.begin(), r.Events.end());
    }
    EXPECT_EQ(told, reported);
    ASSERT_EQ(reported.size(), DayEvents.size()) << "every event of the section is told, the first included";
    const RoundMatchRow row = day.Row(DayEvents.back().Match);
    EXPECT_EQ(row.LatestEvent, static_cast<int32_t>(DayEvents.size()) - 1);
    EXPECT_EQ(row.Panel, RoundMatches[static_cast<std::size_t>(row.Slot)].HomeDivision);
    EXPECT_TRUE(row.ShowsAttendance);
    EXPECT_EQ(row.HomeName.front(), u' ');
}
}  // namespace
