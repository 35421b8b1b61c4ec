/*
 * Compares the fixture look-ups with plain scans from the front of Fixtures, and again after the
 * list has changed in ways an index could miss. ScanStage and ScanTeamOn give the expected
 * answers, and ExpectLookupsMatchAScan sets the look-ups against them. Running it before a change
 * matters as much as after, since the first look-ups give an index something that can go out of
 * date. The world lives in globals, so a test builds it afresh before it schedules or adds
 * fixtures.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "season/calendar.h"
#include "season/competition_schedule.h"
#include "season/cup_draws.h"
#include "season/fixture_index.h"
#include "season/fixtures.h"
#include "season/season_competitions.h"
#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
// Several fixtures can share a stage key; the lowest index is the expected answer, and -1 when
// there is none.
int ScanStage(int region, int kind, int round) {
    for (std::size_t i = 0; i < Fixtures.size(); ++i)
        if (Fixtures[i].Region == region && Fixtures[i].Kind == kind && Fixtures[i].Round == round)
            return static_cast<int>(i);
    return -1;
}

int ScanTeamOn(int team, double date) {
    for (std::size_t i = 0; i < Fixtures.size(); ++i)
        if (Fixtures[i].Date == date && (Fixtures[i].HomeTeam == team || Fixtures[i].AwayTeam == team))
            return static_cast<int>(i);
    return -1;
}

// Every stage key and every club on every day answers as a scan from the front would.
void ExpectLookupsMatchAScan() {
    // These keys are asked for even if no fixture carries them, so the answer for a missing stage
    // is compared too.
    std::set<std::tuple<int, int, int>> stages = {{0, 1, 20}, {7, 2, 1}, {-1, 0, -1}};
    for (const TFixture &f : Fixtures) stages.insert({f.Region, f.Kind, f.Round});
    for (auto [region, kind, round] : stages)
        ASSERT_EQ(FindFixture(region, kind, round), ScanStage(region, kind, round))
            << region << "/" << kind << "/" << round;
    const int clubs = GameState.ClubCount + GameState.ForeignClubCount;
    // The steps take a sample: odd days, and teams -1, 2, 5 and so on. Team -1 is what a side
    // still without a team holds, so it has to match like a club.
    for (int day = 1; day <= CalendarDays; day += 2)
        for (int team = -1; team < clubs; team += 3)
            ASSERT_EQ(FindTeamFixtureOn(team, Calendar[day].Date), ScanTeamOn(team, Calendar[day].Date));
}

void BuildSeason(int season) {
    StartSeasonWorld(2, season);
    SwitchAllCompetitionsOn();
    AddLeagueCountry(29, 2);
    AddLeagueCountry(97, 2);
    AddLeagueCountry(65, 1);
    AddZoneForeignClubs();
    AddAllNationalTeams();
    BuildCompetitionRegistry();
    StartSeasonCompetitions();
}
}  // namespace

TEST(FixtureLookups, AnswerAsAScanOfTheWholeList) {
    BuildSeason(2);
    ExpectLookupsMatchAScan();
}

TEST(FixtureLookups, FollowAppendsInPlaceDrawsAndAListFilledAgain) {
    BuildSeason(2);
    ExpectLookupsMatchAScan();
    // A knock-out draw writes teams into scheduled entries; the lookup must see them at once.
    const int roundOf16 = FindFixture(1, 4, 4);
    ASSERT_GE(roundOf16, 0);
    // The entry is written directly, without a call that could tell the index about it, and the
    // length stays the same.
    Fixtures[static_cast<std::size_t>(roundOf16)].HomeTeam = 3;
    EXPECT_EQ(FindTeamFixtureOn(3, Fixtures[static_cast<std::size_t>(roundOf16)].Date), roundOf16);
    AddFixture(5, 9, -1, 0, -1, -1, -1, Calendar[3].Date);
    EXPECT_EQ(FindTeamFixtureOn(9, Calendar[3].Date), static_cast<int>(Fixtures.size()) - 1);
    ExpectLookupsMatchAScan();
    // Emptied and filled again in the same storage and to the same length, in another order, without
    // a look-up between.
    const std::size_t length = Fixtures.size();
    Fixtures.clear();
    for (int kind : {4, 6}) ScheduleCompetition(kind, 0);
    for (int league = 2; league >= 0; --league) ScheduleCompetition(2, league);
    for (int league = 2; league >= 0; --league) ScheduleCompetition(1, league);
    // Cutting or padding to the old length makes the size useless as a sign that the list has
    // changed.
    Fixtures.resize(length);
    ExpectLookupsMatchAScan();
    // PutFixture counts positions from 1: position 3 is Fixtures[2], and the list ends there. The
    // last argument of -1 leaves the date at 0.
    PutFixture(3, 1, 2, 1, 1, 2, 1, -1);
    EXPECT_EQ(Fixtures.size(), 3u);
    EXPECT_EQ(Fixtures[2].HomeTeam, 1);
    EXPECT_EQ(Fixtures[2].Date, 0);
    ExpectLookupsMatchAScan();
}

TEST(FixtureLookups, FollowACupRemovedFromTheMiddleOfTheList) {
    StartWorldWithAnUnfillableCup();
    BuildSeasonCalendar();
    for (int kind : {1, 2})
        for (int league = 0; league < 2; ++league) ScheduleCompetition(kind, league);
    const std::size_t length = Fixtures.size();
    ExpectLookupsMatchAScan();
    // League 0's cup was scheduled before league 1's, so its removal closes a gap in the middle
    // and moves the later entries forward.
    DrawNationalCup(0);
    // Grown back to its old length in the same storage, with the same first, middle and last entries
    // that the index looked at before the cup went, and no look-up between: only the removal itself
    // can tell the index.
    ScheduleCompetition(2, 1);
    ASSERT_EQ(Fixtures.size(), length);
    ExpectLookupsMatchAScan();
    EXPECT_EQ(FindFixture(0, 2, 1), -1) << "the cup is not played";
}

TEST(FixtureLookups, ALegOfAStage) {
    BuildSeason(2);
    const int tie3 = FindFixtureOfLeg(1, 2, 1, 3);
    ASSERT_GE(tie3, 0);
    // Ties count from 1 and take two entries each, so tie 3 begins (3 - 1) * 2 = 4 entries after
    // the first.
    EXPECT_EQ(tie3, FindFixture(1, 2, 1) + 4);
    EXPECT_EQ(FindFixtureOfLeg(1, 2, 1, 17), -1);
}

TEST(FixtureLookups, ScoreOfAnEarlierLegOfTodaysKind) {
    StartSeasonWorld(2);
    AddFixture(4, 7, 2, 2, 0, 1, 30, 100);
    Fixtures.back().HomeGoals = 3;
    Fixtures.back().AwayGoals = 1;
    GameState.CurrentKind = 2;
    EXPECT_EQ(GetFixtureScore(2, 7, 4), (FixtureScore{3, 1}));
    EXPECT_EQ(GetFixtureScore(2, 4, 7), (FixtureScore{-1, -1}));
    // The score is looked up among fixtures of the current kind, so the question answered above
    // now finds nothing.
    GameState.CurrentKind = 4;
    EXPECT_EQ(GetFixtureScore(2, 7, 4), (FixtureScore{-1, -1}));
}

TEST(FixtureLookups, NationalCupOnlyWhereItHasAFirstPhase) {
    StartSeasonWorld(2);
    SwitchAllCompetitionsOn();
    AddLeagueCountry(97, 2);
    AddLeagueCountry(65, 1);
    AddForeignClubs(3, 5);
    BuildSeasonCalendar();
    ScheduleCompetition(2, 0);
    ScheduleCompetition(2, 1);
    EXPECT_TRUE(HasNationalCup(ClubsOfCountry(97).front()));
    EXPECT_FALSE(HasNationalCup(ClubsOfCountry(65).front())) << "a cup of 16 starts at phase 2";
    EXPECT_FALSE(HasNationalCup(ClubsOfCountry(3).front())) << "a foreign club has no league";
    EXPECT_FALSE(HasNationalCup(-1));
}
