/*
 * Checks which opponent a team is given for the current day, for friendlies, national groups and
 * knockout ties. StartDay makes a fresh world and picks the kind of day; a test then fills the
 * table that kind reads and asks GetTodayOpponent, which answers -1 when the team has no match.
 */
#include <gtest/gtest.h>

#include "season/calendar.h"
#include "season/today_opponent.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
void SetTie(TKnockoutTie &tie, int a, int b) {
    tie.TeamA = a;
    tie.TeamB = b;
}

// The world comes first and the day's values last, so the setup can't overwrite them. Forty teams
// cover the indices used below, the highest being 24.
void StartDay(int kind) {
    StartSeasonWorld(2);
    BuildSeasonCalendar();
    Teams.resize(40);
    GameState.CurrentKind = kind;
    GameState.CurrentDay = 3;
}
}  // namespace

TEST(TodayOpponent, FriendliesOfTodayLastRowWinsWhateverItsState) {
    StartDay(0);
    for (auto [home, away, day, done] : {std::tuple{1, 2, 3, 0}, {3, 1, 3, 1}, {1, 9, 6, 0}}) {
        TFriendly f{};
        f.HomeTeam = home;
        f.AwayTeam = away;
        f.Date = Calendar[day].Date;
        f.Done = static_cast<uint8_t>(done);
        Friendlies.push_back(f);
    }
    // Team 1 stands in both rows of day 3, and the later one wins though it is marked done. Team 2
    // is only in the first row and still gets team 1.
    EXPECT_EQ(GetTodayOpponent(1), 3);
    EXPECT_EQ(GetTodayOpponent(2), 1);
    EXPECT_EQ(GetTodayOpponent(9), -1) << "his friendly is on another day";
}

TEST(TodayOpponent, NationalGroupRoundsFollowTheFourTeamTable) {
    struct Case {
        int phase, leg, slot, opponentSlot;
    };
    const Case cases[] = {{1, 1, 1, 2}, {1, 1, 4, 3}, {2, 1, 2, 4}, {3, 1, 1, 4}, {3, 2, 3, 2}};
    for (const Case &c : cases) {
        StartDay(7);
        GameState.NationalPhase = c.phase;
        GameState.NationalGroupLeg = c.leg;
        for (int s = 1; s <= 4; ++s) {
            // Group and team must point at each other: slot 4 of group 5 holds team 24, and team
            // 24 records group 5, slot 4.
            GameState.NationalGroups[5][s] = 20 + s;
            Teams[static_cast<std::size_t>(20 + s)].TournamentGroup = 5;
            Teams[static_cast<std::size_t>(20 + s)].TournamentSlot = s;
        }
        EXPECT_EQ(GetTodayOpponent(20 + c.slot), 20 + c.opponentSlot)
            << "phase " << c.phase << " slot " << c.slot;
    }
}

TEST(TodayOpponent, KnockOutStagesLookInTheirOwnTies) {
    // Rows that expect -1 put the pair in a tie the stage must not read: for kind 7, phase 4 finds
    // tie 8 but phase 5 does not.
    struct Case {
        int kind, phase, tie, expected;
    };
    // Team 7 plays team 8 in tie `tie`; the stage must look there and nowhere else.
    const Case cases[] = {{7, 4, 8, 8}, {7, 5, 9, 8},  {7, 6, 14, 8}, {7, 7, 16, 8}, {7, 5, 8, -1},
                          {8, 4, 4, 8}, {9, 5, 6, 8},  {8, 6, 8, 8},  {8, 6, 9, -1}, {5, 1, 2, 8},
                          {5, 3, 5, 8}, {5, 2, 1, -1}, {1, 4, 1, -1}};
    for (const Case &c : cases) {
        StartDay(c.kind);
        // The phase goes into both fields, so a case works whichever one its kind reads.
        GameState.NationalPhase = c.phase;
        GameState.ClubWorldCupPhase = c.phase;
        // Team 7 is the second side in the club ties and the first in the national ones, so both
        // sides of a tie are searched for.
        if (c.kind == 5)
            SetTie(ClubWorldCupTies[c.tie], 8, 7);
        else if (NationalKnockout.InRange(c.tie))
            SetTie(NationalKnockout[c.tie], 7, 8);
        EXPECT_EQ(GetTodayOpponent(7), c.expected)
            << "kind " << c.kind << " phase " << c.phase << " tie " << c.tie;
    }
}
