/*
 * Checks the fixture list that ScheduleCompetition appends for leagues (kind 1), national cups (2)
 * and a continental cup (6): its length, order, clubs and dates. A test builds the world, then the
 * calendar, then the fixtures, because the dates come from Calendar. The longer tests walk
 * Fixtures with one running index in the expected order, so a single entry out of place fails.
 * Knock-out entries are made before their clubs are known and hold -1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "season/calendar.h"
#include "season/competition_schedule.h"
#include "season/pairing_tables.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
// Collects the dates of one kind in calendar order; Calendar counts days from 1, but the result
// counts from 0, so the first matchday is at index 0.
std::vector<double> DatesOfKind(int kind) {
    std::vector<double> dates;
    for (int day = 1; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == kind) dates.push_back(Calendar[day].Date);
    return dates;
}

void StartWorld(int format, int season = 1) {
    StartSeasonWorld(format, season);
    SwitchAllCompetitionsOn();
}

// Fake group tables: cup c, zone z, group g, slot s holds 1000c + 100z + 10g + s.
void FillGroupTables() {
    // These numbers are no indices into Teams; they only let a fixture be traced to its table
    // cell, as 2132 is cup 2, zone 1, group 3, slot 2.
    for (int cup = 1; cup <= 2; ++cup)
        for (int zone = 1; zone <= 2; ++zone)
            for (int g = 1; g <= 8; ++g)
                for (int s = 1; s <= 4; ++s)
                    GameState.ContinentalGroupTable(cup, zone)[g][s] = 1000 * cup + 100 * zone + 10 * g + s;
}
}  // namespace

TEST(CompetitionSchedule, LeagueFixturesComeTurnRoundDivisionMatch) {
    struct Case {
        int format, divisions, expected;
    };
    // Two turns of 19 rounds with 10 matches in 2 divisions make 760; with 10 clubs, two turns of
    // 9 rounds with 5 matches in 3 divisions make 270.
    for (const Case c : {Case{2, 2, 760}, Case{4, 3, 270}}) {
        StartWorld(c.format);
        const int league = AddLeagueCountry(97, c.divisions);
        BuildSeasonCalendar();
        ScheduleCompetition(1, league);
        ASSERT_EQ(Fixtures.size(), static_cast<std::size_t>(c.expected));
        const bool twenty = c.format == 2;
        const int rounds = twenty ? 19 : 9, matches = twenty ? 10 : 5;
        const std::vector<double> dates = DatesOfKind(1);
        std::size_t i = 0;
        for (int turn = 1; turn <= 2; ++turn)
            for (int round = 1; round <= rounds; ++round)
                for (int d = 1; d <= c.divisions; ++d)
                    for (int m = 1; m <= matches; ++m, ++i) {
                        const FixturePair p =
                            twenty ? GetFixturePair20(round, turn, m) : GetFixturePair10(round, turn, m);
                        const TFixture &f = Fixtures[i];
                        ASSERT_EQ(f.HomeTeam, Leagues[0].Composition(d, p.Home)) << i;
                        ASSERT_EQ(f.AwayTeam, Leagues[0].Composition(d, p.Away)) << i;
                        ASSERT_EQ(f.Round, round);
                        ASSERT_EQ(f.Leg, turn);
                        ASSERT_EQ(f.Kind, 1);
                        ASSERT_EQ(f.Slot, -1);
                        ASSERT_EQ(f.Region, league);
                        // All divisions share a round's date, and the second turn carries on where
                        // the first stopped: turn 2, round 1 of 19 rounds gives index 19.
                        ASSERT_EQ(f.Date, dates[static_cast<std::size_t>((turn - 1) * rounds + round - 1)]);
                    }
    }
}

TEST(CompetitionSchedule, FirstLeagueMatchAndItsReturn) {
    StartWorld(2);
    AddLeagueCountry(97, 2);
    BuildSeasonCalendar();
    ScheduleCompetition(1, 0);
    const TLeague &l = Leagues[0];
    EXPECT_EQ(Fixtures[0].HomeTeam, l.Composition(1, 1));
    EXPECT_EQ(Fixtures[0].AwayTeam, l.Composition(1, 20));
    EXPECT_EQ(Fixtures[0].Date, Calendar[36].Date);
    // The first turn takes 19 rounds of 2 divisions with 10 matches, so entry 380 opens the second
    // turn.
    const TFixture &back = Fixtures[19 * 2 * 10];
    EXPECT_EQ(back.HomeTeam, l.Composition(1, 20));
    EXPECT_EQ(back.AwayTeam, l.Composition(1, 1));
    EXPECT_EQ(back.Leg, 2);
    EXPECT_EQ(back.Date, DatesOfKind(1)[19]);
}

TEST(CompetitionSchedule, AnEmptyDivisionPlaceIsAByeNotAMatchAgainstMinusOne) {
    StartWorld(2);
    AddLeagueCountry(97, 2);
    Leagues[0].Composition(2, 7) = -1;
    BuildSeasonCalendar();
    ScheduleCompetition(1, 0);
    // The missing club would have played once in each of 19 rounds in both turns, so 38 fixtures
    // fall away.
    EXPECT_EQ(Fixtures.size(), 760u - 38u);
    for (const TFixture &f : Fixtures) EXPECT_TRUE(f.HomeTeam >= 0 && f.AwayTeam >= 0);
}

TEST(CompetitionSchedule, NationalCupTiesCountTheirSlotsDownFrom31) {
    struct Case {
        int format, divisions, entries, firstPhase;
    };
    // A cup of 32 has 16 + 8 + 4 + 2 + 1 = 31 ties and so 62 entries; a cup of 16 starts at phase
    // 2 with 15 ties and 30 entries.
    for (const Case c : {Case{2, 2, 62, 1}, Case{4, 3, 62, 1}, Case{2, 1, 30, 2}, Case{4, 2, 30, 2}}) {
        StartWorld(c.format);
        AddLeagueCountry(97, c.divisions);
        BuildSeasonCalendar();
        ScheduleCompetition(2, 0);
        ASSERT_EQ(Fixtures.size(), static_cast<std::size_t>(c.entries));
        const std::vector<double> dates = DatesOfKind(2);
        std::size_t i = 0;
        int slot = 31;
        for (int phase = c.firstPhase; phase <= 5; ++phase)
            for (int tie = 1; tie <= 16 >> (phase - 1); ++tie, --slot)
                for (int leg = 1; leg <= 2; ++leg, ++i) {
                    const TFixture &f = Fixtures[i];
                    EXPECT_EQ(f.HomeTeam, -1);
                    EXPECT_EQ(f.AwayTeam, -1);
                    EXPECT_EQ(f.Kind, 2);
                    EXPECT_EQ(f.Round, phase);
                    // In a cup, Leg holds the tie number; the two matches of a tie share Leg and
                    // Slot and differ by date.
                    EXPECT_EQ(f.Leg, tie);
                    EXPECT_EQ(f.Slot, slot);
                    // Phase 1, leg 1 gives index 0 and phase 5, leg 2 gives 9; a cup that starts
                    // at phase 2 leaves the first two dates unused.
                    EXPECT_EQ(f.Date, dates[static_cast<std::size_t>(2 * phase - 3 + leg)]);
                }
        EXPECT_EQ(slot + 1, c.firstPhase == 1 ? 1 : 17) << "the last tie's slot";
    }
}

TEST(CompetitionSchedule, AContinentalCupGoesZoneGroupsThenKnockOut) {
    StartWorld(2, 2);
    BuildSeasonCalendar();
    FillGroupTables();
    ScheduleCompetition(6, 0);
    // Group play gives 2 zones x 8 groups x 12 matches = 192, and the knock-out 2 zones x 15 ties
    // x 2 legs = 60.
    ASSERT_EQ(Fixtures.size(), 252u);
    const std::vector<double> dates = DatesOfKind(6);
    std::size_t i = 0;
    for (int zone = 1; zone <= 2; ++zone)
        for (int g = 1; g <= 8; ++g)
            for (int leg = 1; leg <= 2; ++leg)
                for (int round = 1; round <= 3; ++round)
                    for (int m = 1; m <= 2; ++m, ++i) {
                        const FixturePair p = GetFixturePair4(round, leg, m);
                        const TFixture &f = Fixtures[i];
                        EXPECT_EQ(f.HomeTeam, 2000 + 100 * zone + 10 * g + p.Home);
                        EXPECT_EQ(f.AwayTeam, 2000 + 100 * zone + 10 * g + p.Away);
                        EXPECT_EQ(f.Kind, 6);
                        EXPECT_EQ(f.Region, zone);
                        // Leg 1 uses dates 0 to 2 and leg 2 dates 3 to 5, so the knock-out rounds
                        // below begin at index 6 (round 4, leg 1).
                        EXPECT_EQ(f.Date, dates[static_cast<std::size_t>(leg == 1 ? round - 1 : round + 2)]);
                    }
    for (int zone = 1; zone <= 2; ++zone)
        for (int round = 4; round <= 7; ++round)
            for (int tie = 1; tie <= 8 >> (round - 4); ++tie)
                for (int leg = 1; leg <= 2; ++leg, ++i) {
                    const TFixture &f = Fixtures[i];
                    EXPECT_EQ(f.HomeTeam, -1);
                    EXPECT_EQ(f.Round, round);
                    EXPECT_EQ(f.Leg, leg);
                    EXPECT_EQ(f.Region, zone);
                    EXPECT_EQ(f.Date, dates[static_cast<std::size_t>(2 * round - 3 + leg)]);
                }
}

TEST(CompetitionSchedule, OtherKindsAddNothing) {
    StartWorld(2);
    AddLeagueCountry(97, 1);
    BuildSeasonCalendar();
    for (int kind : {0, 3, 5, 7, 8, 9}) ScheduleCompetition(kind, 0);
    ScheduleCompetition(1, 5);  // no such league
    EXPECT_TRUE(Fixtures.empty());
}
