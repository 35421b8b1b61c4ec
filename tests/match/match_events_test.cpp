// Event rows, the minute shown for a tick and a player's tally over the rows.
#include <gtest/gtest.h>

#include "match/match_events.h"
#include "support/small_world.h"
#include "state/tables.h"

TEST(MatchEvents, MinuteOfATick) {
    const int32_t firstTwelve[] = {1, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6};
    for (int32_t t = 1; t <= 12; ++t) EXPECT_EQ(GetMatchMinute(t), firstTwelve[t - 1]) << t;
    struct Case {
        int32_t continuous, tick, minute;
    };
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
    EXPECT_EQ(RecordMatchEvent(1, homeScorer, 1, -1, EventGoal), 0);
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
    const TPlayerIncidents i = CountPlayerMatchEvents(p);
    EXPECT_EQ(i.Cautions, 1);
    EXPECT_EQ(i.SecondCautions, 1);
    EXPECT_EQ(i.SentOff, 0);
    DayEvents.clear();
}
