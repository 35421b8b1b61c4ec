/*
 * Checks how a result moves the confidence of a club's board and fans, first with
 * BoardConfidenceRules for one club, then with UpdateConfidenceAfterMatch for both clubs of a
 * match. The clubs live in global state, so a world is built first, then the fields that matter
 * are set, and the rules are called last. The expected numbers are final values, with the limits 0
 * and 100 already applied.
 */
#include <gtest/gtest.h>

#include "match/confidence.h"
#include "state/tables.h"
#include "support/club_world.h"

TEST(Confidence, BoardAndFansJudgeEachResult) {
    constexpr int Home = 1, Away = 2;
    struct Case {
        const char *what;
        int kind, currentKind, format, human, cash, level, position, result, difference, venue;
        int board, fans, boardAfter, fansAfter;
    } cases[] = {
        {"cash below zero costs any club 12 on a defeat", 1, 1, 2, 0, -1, 10, 1, DefeatResult, 0, Home,
         50, 50, 37, 45},
        {"strong club beaten away near the bottom, its fans upset", 1, 1, 4, 0, 1, 21, 6, DefeatResult, 0,
         Away, 50, 50, 38, 38},
        {"human in debt drawing away at the foot", 1, 1, 4, 1, -1, 10, 9, DrawResult, 0, Away,
         50, 50, 35, 43},
        {"human in debt winning in the upper half", 1, 1, 2, 1, -1, 10, 5, WinResult, 0, Home,
         50, 50, 44, 55},
        {"leader's home draw, twenty clubs", 1, 1, 2, 0, 1, 10, 1, DrawResult, 0, Home, 50, 50, 52, 53},
        {"weak side's win by the level alone", 2, 2, 2, 0, 1, 10, 1, WinResult, -5, Home, 50, 50, 52, 50},
        {"upset fans pull the board of a strong club", 2, 2, 2, 0, 1, 21, 1, WinResult, 3, Home,
         50, 30, 45, 30},
        {"upset fans pull the board of a small club", 2, 2, 2, 0, 1, 10, 1, DrawResult, 3, Home,
         50, 30, 41, 30},
        {"both capped at 100", 1, 1, 4, 0, 1, 10, 1, WinResult, -1, Home, 97, 98, 100, 100},
        {"both floored at 0", 1, 1, 2, 0, -1, 21, 20, DefeatResult, 5, Home, 10, 5, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each row keeps the confidence left by one case out of the next.
        BuildClubWorld(1);
        GameState.CurrentKind = c.currentKind;
        GameState.LeagueFormat = c.format;
        TTeam &club = Club(0);
        club.Human = static_cast<uint8_t>(c.human);
        club.Cash = c.cash;
        club.Level = c.level;
        // The position goes into the league table and into the table of the judged kind. For kind
        // 1 both lines write the same element; for kind 2 the club has a place in either table.
        club.TablePosition[1] = c.position;
        club.TablePosition[c.kind] = c.position;
        club.BoardConfidence = c.board;
        club.FansConfidence = c.fans;
        BoardConfidenceRules(c.kind, 0, c.result, c.difference, c.venue);
        EXPECT_EQ(club.BoardConfidence, c.boardAfter);
        EXPECT_EQ(club.FansConfidence, c.fansAfter);
    }
}

// A 1-1 draw moves the boards in opposite directions from 50: level 20 drops to 49 and level 5
// rises to 51. The fans do not follow their board, as those of the weaker club lose a point.
TEST(Confidence, DrawBetweenUnequalClubsCostsTheStrongerOne) {
    BuildClubWorld(2);
    Club(0).Level = 20;
    Club(1).Level = 5;
    Club(0).TablePosition[1] = 3;  // positions where the tables change nothing for the board
    Club(1).TablePosition[1] = 8;
    UpdateConfidenceAfterMatch(1, 0, 1, 1, 1);
    EXPECT_EQ(Club(0).BoardConfidence, 49);
    EXPECT_EQ(Club(0).FansConfidence, 50);
    EXPECT_EQ(Club(1).BoardConfidence, 51);
    EXPECT_EQ(Club(1).FansConfidence, 49);
}

// The visitors win 4-0, so both of their values would be expected to move if they were judged. The
// fans start at 10, low enough to pull on the board as the upset fans in the table do, yet the
// board must stay at 50.
TEST(Confidence, ClubsWithoutALeagueAreNotJudged) {
    BuildClubWorld(2);
    Club(1).Country = 3;
    Club(1).FansConfidence = 10;
    UpdateConfidenceAfterMatch(1, 0, 1, 0, 4);
    EXPECT_EQ(Club(1).BoardConfidence, 50);
    EXPECT_EQ(Club(1).FansConfidence, 10);
    EXPECT_EQ(Club(0).FansConfidence, 45);  // the home side is judged as usual
}
