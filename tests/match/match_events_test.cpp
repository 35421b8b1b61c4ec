// Event rows, the minute shown for a tick, a player's tally over the rows, each match's own rows
// and the tallies of a match gathered from them.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "match/engine_state.h"
#include "match/headless_match.h"
#include "match/match_event_rows.h"
#include "match/match_events.h"
#include "state/random.h"
#include "support/small_world.h"
#include "state/tables.h"

// Follows the rows of DayEvents from writing to counting: RecordMatchEvent and AppendDayEvent
// write them, TallyPlayerMatch and CountPlayerMatchEvents sum up one player over the whole table,
// and MatchEventRows and MatchTallies work from the rows of one match slot. DayEvents is a global,
// so a test sets up a fresh match, resets the section or fills the table by hand before it counts.
// The minute of a tick stands apart from the rows and depends on GameState.ContinuousMinutes,
// which is put back to 0 afterwards.
TEST(MatchEvents, MinuteOfATick) {
    // The minute is half the tick with halves rounded to the even number, and at least 1: tick 3
    // gives 1.5 and shows 2, tick 5 gives 2.5 and also shows 2, tick 7 gives 3.5 and shows 4.
    const int32_t firstTwelve[] = {1, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6};
    for (int32_t t = 1; t <= 12; ++t) EXPECT_EQ(GetMatchMinute(t), firstTwelve[t - 1]) << t;
    struct Case {
        int32_t continuous, tick, minute;
    };
    // Without continuous minutes the second half counts from tick 92, so tick 182 is 90 / 2 = 45;
    // with them it is 182 / 2 = 91.
    const Case cases[] = {{0, 92, 46}, {0, 93, 1}, {0, 94, 1}, {0, 95, 2}, {0, 182, 45}, {0, 190, 49},
                          {1, 93, 46}, {1, 182, 91}, {1, 190, 95}};
    for (const Case &c : cases) {
        GameState.ContinuousMinutes = c.continuous;
        EXPECT_EQ(GetMatchMinute(c.tick), c.minute) << c.continuous << " " << c.tick;
    }
    GameState.ContinuousMinutes = 0;
}

TEST(MatchEvents, AGoalByAPlayerOfTheOtherSideIsAnOwnGoal) {
    SetUpSmallMatch();
    RoundMatches[1].Tick = 40;
    const int32_t homeScorer = Lineups[0].Players[1];
    const int32_t awayDefender = Lineups[1].Players[7];
    // The return value is the index of the last row written.
    EXPECT_EQ(RecordMatchEvent(1, homeScorer, 1, -1, EventGoal), 0);
    // The side passed in is the one that gains the goal. The scorer belongs to the other side, so
    // the kind turns into an own goal while the row's team stays the home team.
    EXPECT_EQ(RecordMatchEvent(1, awayDefender, 1, -1, EventGoal), 1);
    ASSERT_EQ(DayEvents.size(), 2u);
    EXPECT_EQ(DayEvents[0].Kind, EventGoal);
    EXPECT_EQ(DayEvents[1].Kind, EventOwnGoal);
    EXPECT_EQ(DayEvents[1].Team, RoundMatches[1].HomeTeam);
    EXPECT_EQ(DayEvents[1].Player, awayDefender);
    EXPECT_EQ(DayEvents[1].Tick, 40);
    EXPECT_EQ(DayEvents[1].Match, 1);
}

TEST(MatchEvents, AnInjuryWithASubstituteWritesTwoRows) {
    SetUpSmallMatch();
    const int32_t injured = Lineups[0].Players[3];
    const int32_t substitute = Lineups[0].Bench[4];
    EXPECT_EQ(RecordMatchEvent(1, injured, 1, -1, EventInjury), 0);
    // Row 0 is taken by the call before, so this one writes rows 1 and 2 and returns 2.
    EXPECT_EQ(RecordMatchEvent(1, injured, 1, substitute, EventInjury), 2);
    EXPECT_EQ(DayEvents[1].Kind, EventInjury);
    EXPECT_EQ(DayEvents[2].Kind, EventInjurySubstitution);
    EXPECT_EQ(DayEvents[2].Player, injured);
    EXPECT_EQ(DayEvents[2].Value, substitute);
}

TEST(MatchEvents, TicksPlayedFollowTheSubstitutions) {
    struct Case {
        const char *what;
        std::vector<TMatchEvent> rows;
        int32_t ticks;
    };
    const int32_t p = 5, q = 6;
    // In a substitution row the player going off comes first and the one coming on second. Brought
    // on at tick 170 of 182 leaves 12 ticks; on at 100 and off at 150 leaves 50. An injury row and
    // its substitution row at the same tick end his match once, at 60.
    const std::vector<Case> cases = {
        {"whole match", {}, 182},
        {"taken off", {{EventSubstitution, 0, p, q, 120, 1}}, 120},
        {"brought on", {{EventSubstitution, 0, q, p, 170, 1}}, 12},
        {"on and off again", {{EventSubstitution, 0, q, p, 100, 1}, {EventSubstitution, 0, p, q, 150, 1}}, 50},
        {"off after an injury", {{EventInjury, 0, p, q, 60, 1}, {EventInjurySubstitution, 0, p, q, 60, 1}}, 60},
        {"on for an injured player", {{EventInjurySubstitution, 0, q, p, 82, 1}}, 100},
    };
    for (const Case &c : cases) {
        DayEvents = c.rows;
        EXPECT_EQ(TallyPlayerMatch(p).TicksPlayed, c.ticks) << c.what;
    }
    DayEvents.clear();
}

TEST(MatchEvents, TallyCountsEachKindOfEvent) {
    const int32_t p = 5;
    // Goals from play, free kicks and penalties add up to 3. The own goal is counted apart, and
    // the last row belongs to player 9 and must be left out.
    DayEvents = {{EventGoal, 0, p, -1, 10, 1},       {EventFreeKickGoal, 0, p, -1, 20, 1},
                 {EventPenaltyGoal, 0, p, -1, 30, 1}, {EventOwnGoal, 1, p, -1, 40, 1},
                 {EventPenaltyMissed, 0, p, 2, 50, 1}, {EventCard, 0, p, CardCaution, 60, 1},
                 {EventCard, 0, p, CardSecondCaution, 70, 1}, {EventGoal, 0, 9, -1, 80, 1}};
    const TPlayerTally t = TallyPlayerMatch(p);
    EXPECT_EQ(t.Goals, 3);
    EXPECT_EQ(t.OwnGoals, 1);
    EXPECT_EQ(t.MissedPenalties, 1);
    EXPECT_EQ(t.Cautions, 1);
    EXPECT_EQ(t.SendingsOff, 1);
    // The two counts treat a second caution differently: the tally above books it as a
    // sending-off, while here it has its own number and SentOff stays 0.
    const TPlayerIncidents i = CountPlayerMatchEvents(p);
    EXPECT_EQ(i.Cautions, 1);
    EXPECT_EQ(i.SecondCautions, 1);
    EXPECT_EQ(i.SentOff, 0);
    DayEvents.clear();
}

TEST(MatchEventRows, EachMatchKeepsItsOwnRowsThroughAppendsAndNewSections) {
    using Rows = std::vector<int32_t>;
    // The rows are copied into a vector because std::span has no comparison of its own.
    const auto rowsOf = [](int32_t slot) {
        const std::span<const int32_t> rows = MatchEventRows(slot);
        return Rows(rows.begin(), rows.end());
    };
    ResetSectionTables();
    // The rows get indices 0, 1 and 2 in this order, so slot 1 owns 0 and 2.
    for (int32_t slot : {1, 2, 1}) AppendDayEvent({EventGoal, 0, 5, -1, 10, slot});
    EXPECT_EQ(rowsOf(1), (Rows{0, 2}));
    EXPECT_EQ(rowsOf(2), (Rows{1}));
    // A slot without rows and numbers that are no slot at all both give an empty list.
    for (int32_t slot : {3, 0, -1, 41}) EXPECT_EQ(rowsOf(slot), Rows{}) << slot;
    DayEvents.push_back({EventCard, 0, 6, CardCaution, 20, 2});  // a row appended by hand
    // A row that did not pass through AppendDayEvent must still be found when the lists are next
    // read.
    EXPECT_EQ(rowsOf(2), (Rows{1, 3}));
    ResetSectionTables();  // a new section: its first row is appended through the lists
    AppendDayEvent({EventGoal, 0, 7, -1, 30, 3});
    EXPECT_EQ(rowsOf(1), Rows{});
    EXPECT_EQ(rowsOf(3), (Rows{0}));
    // Emptied and filled again by hand, with more rows than before and other slots.
    DayEvents = {{EventGoal, 0, 8, -1, 40, 2}, {EventGoal, 0, 8, -1, 41, 2}, {EventGoal, 0, 9, -1, 42, 1}};
    // The table grew from one row to three, which by size alone looks like an append. Slot 3 must
    // still lose its old row 0, which now belongs to slot 2.
    EXPECT_EQ(rowsOf(2), (Rows{0, 1}));
    EXPECT_EQ(rowsOf(1), (Rows{2}));
    EXPECT_EQ(rowsOf(3), Rows{});
    ResetSectionTables();
    EXPECT_EQ(rowsOf(1), Rows{});
}

TEST(MatchTallies, EveryPlayerOfAPlayedSectionTalliesAsOverTheWholeTable) {
    BuildClubWorld(8);
    for (int32_t club = 0; club < 8; ++club) AddStandardSquad(club, 40 + 8 * club);
    // Older players tire, so the computer brings substitutes on.
    for (std::size_t p = 1; p < Players.size(); ++p) Players[p].Age = 22 + static_cast<int32_t>(p % 25);
    // A fixed seed makes the simulated matches, and so the number of substitutions, the same on
    // each run.
    SeedRandom(77);
    PlayHeadlessMatches(std::vector<THeadlessFixture>{{0, 1}, {2, 3}, {4, 5}, {6, 7}});
    // The numbers are laid out in a vector so that one comparison covers them all and a failure
    // prints them.
    const auto tallyNumbers = [](const TPlayerTally &t) {
        return std::vector<int32_t>{t.Goals, t.OwnGoals, t.MissedPenalties, t.Cautions, t.SendingsOff, t.TicksPlayed};
    };
    const auto incidentNumbers = [](const TPlayerIncidents &i) {
        return std::vector<int32_t>{i.Cautions, i.SentOff, i.SecondCautions, i.Injuries, i.Spare};
    };
    int substitutions = 0;
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) {
        // Built after the matches are over, so the slot's rows no longer change while it is asked.
        const MatchTallies tallies(slot);
        const jogos &m = RoundMatches[static_cast<std::size_t>(slot)];
        std::vector<int32_t> players(m.HomePlayers.begin(), m.HomePlayers.end());
        players.insert(players.end(), m.AwayPlayers.begin(), m.AwayPlayers.end());
        // Whoever the rows name is checked too, so both players of a substitution are covered
        // whichever of them the line-up arrays hold.
        for (int32_t row : MatchEventRows(slot)) {
            const TMatchEvent &e = DayEvents[static_cast<std::size_t>(row)];
            // Value is not always a player: it can be -1 or a card code. Such numbers are tallied
            // as well, and both ways must agree on them.
            players.insert(players.end(), {e.Player, e.Value});
            substitutions += e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution;
        }
        for (int32_t p : players) {
            EXPECT_EQ(tallyNumbers(tallies.Tally(p)), tallyNumbers(TallyPlayerMatch(p)))
                << "slot " << slot << " player " << p;
            EXPECT_EQ(incidentNumbers(tallies.Incidents(p)), incidentNumbers(CountPlayerMatchEvents(p)))
                << "slot " << slot << " player " << p;
        }
    }
    // Guards against an empty proof: without substitutions the ticks played would hardly be
    // tested.
    EXPECT_GT(substitutions, 4);
}
