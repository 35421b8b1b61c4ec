/*
 * Checks RecordPlayerEvent, which turns one match event into competition tallies, season and
 * career totals and, for red cards and injuries, an absence and perhaps a mail to a human club.
 * The outcome of those two depends on random draws, so the table tests look for a seed whose first
 * draws match the case and then record the event at once. Their predicates must therefore make the
 * same draws, with the same limits and in the same order, as the event does. Each case rebuilds
 * the world, because events add to what is already stored.
 */
#include <gtest/gtest.h>

#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/seeded_draws.h"
#include "tables/history_writers.h"

TEST(RecordPlayerEvent, CountsPerCompetitionSeasonAndCareer) {
    BuildClubWorld(2);
    const int p = AddWorldPlayer(0, 24);
    const int league = FindCompetition(1, WorldCountry, 1);
    // Goals and games each open a competition row, whereas the yellow card shows up only in the
    // season and career counts.
    for (const char *event : {"gol", "gol", "j", "ca"}) RecordPlayerEvent(p, 0, league, event);

    ASSERT_EQ(CompetitionGoals.size(), 1u);
    EXPECT_EQ(CompetitionGoals[0].Player, p);
    EXPECT_EQ(CompetitionGoals[0].Count, 2);
    EXPECT_EQ(CompetitionGoals[0].Competition, league);
    ASSERT_EQ(CompetitionGames.size(), 1u);
    EXPECT_EQ(CompetitionGames[0].Count, 1);
    ASSERT_EQ(PlayerSeasons.size(), 1u);
    EXPECT_EQ(PlayerSeasons[0].Season, WorldSeason);
    EXPECT_EQ(PlayerSeasons[0].Goals, 2);
    EXPECT_EQ(PlayerSeasons[0].Games, 1);
    EXPECT_EQ(PlayerSeasons[0].YellowCards, 1);
    EXPECT_EQ(PlayerAt(p).CareerGoals, 2);
    EXPECT_EQ(PlayerAt(p).CareerGames, 1);
    EXPECT_EQ(PlayerAt(p).CareerCards, 1);
    EXPECT_EQ(PlayerAt(p).YellowCards[1], 1);

    // After a move his competition tally stays with the club he scored for first; his season
    // totals start a row of their own at the new club.
    PlayerAt(p).Team = 1;
    RecordPlayerEvent(p, 1, league, "gol");
    // The competition row is found by player and competition without the team, so the count goes
    // from 2 to 3 in place. The season row also depends on the team, hence the second one below.
    ASSERT_EQ(CompetitionGoals.size(), 1u);
    EXPECT_EQ(CompetitionGoals[0].Count, 3);
    EXPECT_EQ(CompetitionGoals[0].Team, 0);
    ASSERT_EQ(PlayerSeasons.size(), 2u);
    EXPECT_EQ(PlayerSeasons[1].Team, 1);
    EXPECT_EQ(PlayerSeasons[1].Goals, 1);
    EXPECT_EQ(PlayerSeasons[1].Games, 0);
}

TEST(RecordPlayerEvent, NamesNoPlayerThatIsNotThere) {
    BuildClubWorld(1);
    const int p = AddWorldPlayer(0, 24);
    // These are a negative index, the reserved index 0 and the first index past the last player.
    for (int nobody : {-1, 0, p + 1}) RecordPlayerEvent(nobody, 0, 1, "gol");
    RecordPlayerEvent(p, 0, 1, "offside");
    EXPECT_TRUE(CompetitionGoals.empty());
    EXPECT_TRUE(PlayerSeasons.empty());
}

// The cases stand at the edges of the draw bands: 0 gives 10 games, 1 to 2 give 5, 3 to 5 give 3,
// 6 to 15 give 2 and 16 to 34 give 1. The mail's body is itself drawn from a range, so only its
// limits are checked. The last case repeats draw 0 for a computer club, which is suspended alike
// but gets no mail.
TEST(RecordPlayerEvent, RedCardSuspendsByTheDrawTable) {
    struct Case {
        int draw, games, firstBody, lastBody;
        bool human;
    } cases[] = {
        {0, 10, 2, 2, true},   {1, 5, 4, 5, true},    {2, 5, 4, 5, true},   {3, 3, 7, 11, true},
        {5, 3, 7, 11, true},   {6, 2, 12, 17, true},  {15, 2, 12, 17, true}, {16, 1, 0, 0, true},
        {34, 1, 0, 0, true},   {0, 10, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << (c.human ? " human" : " computer"));
        BuildClubWorld(1);
        if (c.human) MakeHuman(0);
        GameState.CurrentKind = 2;
        const int p = AddWorldPlayer(0, 24);
        // Starting from 1 shows that a new ban is added to the old one: draw 0 leaves 11 games,
        // not 10.
        PlayerAt(p).SuspensionGames[2] = 1;
        // Seeding comes after the setup, directly before the event, so that no other draw can come
        // between them.
        SeedWhere([&] { return Random(35) == c.draw; });
        RecordPlayerEvent(p, 0, 1, "cv");
        EXPECT_EQ(PlayerAt(p).SuspensionGames[2], 1 + c.games);
        EXPECT_EQ(PlayerAt(p).CareerCards, 1);
        EXPECT_EQ(PlayerSeasons.at(0).RedCards, 1);
        const bool mailed = c.human && c.games > 1;
        ASSERT_EQ(Mails.size(), mailed ? 1u : 0u);
        if (!mailed) continue;
        const TMail &mail = Mails[0];
        EXPECT_EQ(mail.Team, 0);
        EXPECT_EQ(mail.Subject, 2);
        EXPECT_EQ(mail.Param1, p);
        EXPECT_EQ(mail.NeedsAnswer, 1);
        EXPECT_GE(mail.Body, c.firstBody);
        EXPECT_LE(mail.Body, c.lastBody);
    }
}

// Weeks grow with age and with the age draw, plus one if tired and minus one if robust. At 45 with
// draw 0, energy 40 gives 5 weeks, while energy 60 and robust gives 3. They never fall below 1, as
// the robust player of 20 shows. A long injury replaces this sum by 15 plus its draw, so draw 5
// means 20 weeks.
TEST(RecordPlayerEvent, InjuryLengthAndStrengthLossByTheDrawTable) {
    constexpr int NoDraw = -1;
    struct Case {
        int age, energy, characteristic1, characteristic2, strength;
        int ageDraw;   // the age band's draw, NoDraw below 26
        int longDraw;  // NoDraw, or the weeks draw after the one-in-300 strike
        int kind;      // competition kind of the day
        int weeks, strengthAfter;
    } cases[] = {
        {23, 40, 0, 0, 50, NoDraw, NoDraw, 1, 2, 47},    // tired: one week more
        {23, 40, 12, 0, 50, NoDraw, NoDraw, 1, 1, 49},   // robust: a week less, loss softened by 2
        {23, 60, 0, 12, 50, NoDraw, NoDraw, 1, 1, 48},   // half robust: loss softened by 1
        {28, 60, 0, 0, 50, 2, NoDraw, 1, 3, 46},
        {33, 40, 0, 0, 50, 1, NoDraw, 1, 4, 45},
        {38, 60, 0, 0, 50, 3, NoDraw, 1, 6, 43},
        {45, 40, 0, 0, 50, 0, NoDraw, 1, 5, 50},         // 41..60 lose no strength
        {55, 40, 0, 0, 50, 3, NoDraw, 1, 9, 50},
        {62, 40, 12, 0, 50, 3, NoDraw, 1, 9, 42},
        {18, 60, 0, 0, 50, NoDraw, 5, 1, 20, 48},        // the rare long injury
        {29, 40, 12, 0, 50, 2, 0, 1, 15, 48},            // ... replaces the robust player's week off too
        {20, 60, 12, 0, 2, NoDraw, NoDraw, 1, 1, 3},     // raised to 1 before the bonus
        {45, 60, 12, 0, 100, 0, NoDraw, 1, 3, 100},      // never above the top of the scale
        {23, 40, 0, 0, 50, NoDraw, NoDraw, 7, 2, 47},    // national-team day: no mail
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " energy " << c.energy << " kind " << c.kind);
        BuildClubWorld(1);
        MakeHuman(0);
        GameState.CurrentKind = c.kind;
        const int p = AddWorldPlayer(0, c.age, c.strength);
        PlayerAt(p).Energy = c.energy;
        PlayerAt(p).Characteristic1 = c.characteristic1;
        PlayerAt(p).Characteristic2 = c.characteristic2;
        SeedWhere([&] {
            // Ages 26 to 35 draw from 3 values and older ones from 4; younger players make no such
            // draw, and making one here would shift those that follow.
            if (c.ageDraw != NoDraw && Random(c.age <= 35 ? 3 : 4) != c.ageDraw) return false;
            // The strike must be ruled out as well, or a seed could bring the long injury into an
            // ordinary case.
            if (c.longDraw == NoDraw) return Random(300) != 1;
            return Random(300) == 1 && Random(6) == c.longDraw;
        });
        RecordPlayerEvent(p, 0, 1, "ct");
        // Two weeks out means 16 days from today.
        EXPECT_EQ(PlayerAt(p).InjuredUntil, WorldDate + 7 * c.weeks + 2);
        EXPECT_EQ(PlayerAt(p).Strength, c.strengthAfter);
        EXPECT_EQ(PlayerSeasons.at(0).Injuries, 1);
        // Absences of one week and days of kind 7 or above send no mail, though the injury itself
        // still counts.
        const bool mailed = c.kind < 7 && c.weeks > 1;
        ASSERT_EQ(Mails.size(), mailed ? 1u : 0u);
        if (!mailed) continue;
        EXPECT_EQ(Mails[0].Subject, 4);
        EXPECT_EQ(Mails[0].Sender, 5);
        EXPECT_EQ(Mails[0].Param1, p);
    }
}

TEST(RecordPlayerEvent, ComputerClubInjuryMailsNobody) {
    BuildClubWorld(1);
    const int p = AddWorldPlayer(0, 40);
    PlayerAt(p).Energy = 10;  // out at least 4 weeks, whatever the draws
    RecordPlayerEvent(p, 0, 1, "ct");
    // The shortest absence of 4 weeks ends on day 30, past the 28 compared here, so the test needs
    // no seed.
    EXPECT_GT(PlayerAt(p).InjuredUntil, WorldDate + 7 * 4);
    EXPECT_TRUE(Mails.empty());
}
