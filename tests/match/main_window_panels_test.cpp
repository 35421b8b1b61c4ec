// The main window's next-match block and head-to-head panel.
#include <gtest/gtest.h>

#include <string>

#include "match/main_window_panels.h"
#include "match/turn_handover.h"
#include "season/fixtures.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
// Checks the strings that BuildNextMatchBlock and BuildHeadToHeadPanel make for club 0 in a world
// of three clubs. The language table is filled with texts that spell their own number, so an
// expected string shows which text was picked and where it stands between the tags. The tests fill
// the global tables first (clubs, today's fixture, past results, GameState) and then call a
// builder, which takes only club numbers and reads the rest from those globals.
std::u16string T(int n) { return u"T" + Cp1252ToUtf16(std::to_string(n)); }

// Club 1 gets a table position here, so a missing place in the block comes from the kind of day or
// round and not from missing data.
void BuildPanelWorld() {
    BuildClubWorld(3);
    LanguageTexts.clear();
    for (int n = 0; n < 700; ++n) LanguageTexts.push_back({n, T(n)});
    Teams[0].Name = "Alva";
    Teams[1].Name = "Brun";
    Teams[2].Name = "Coro";
    GameState.CurrentClub = 0;
    GameState.LeagueRound = 3;
    GameState.LeagueTurn = 1;
    Teams[1].TablePosition[1] = 4;
}

// The fixture is dated WorldDate so that it counts as today's. Its other values stay the same in
// every test; the kind of day and its stage are varied through GameState instead.
void AddTodaysFixture(int home, int away) {
    AddFixture(home, away, 3, 1, 0, 1, -1, WorldDate);
}
}  // namespace

TEST(NextMatchBlock, WithoutAMatchTodayTheBlockStaysEmpty) {
    BuildPanelWorld();
    // A match between two other clubs is on today, which must not count for club 0.
    AddTodaysFixture(1, 2);
    const NextMatchBlock block = BuildNextMatchBlock(0);
    EXPECT_FALSE(block.HasMatch);
    // No opponent is -1, because 0 is a valid club index.
    EXPECT_EQ(block.Opponent, -1);
    EXPECT_TRUE(block.Lines.empty());
    EXPECT_EQ(block.Referee, 0);
}

TEST(NextMatchBlock, NamesTheOpponentHisPlaceTheSideAndTheRoundAndTheTurnsReferee) {
    struct Case {
        int home, away;
        int turnPosition;
        std::u16string side;
        int refereeSlot;
    };
    const Case cases[] = {{0, 1, 1, T(205), 1}, {1, 0, 2, T(207), 2}};
    for (const Case &c : cases) {
        BuildPanelWorld();
        AddTodaysFixture(c.home, c.away);
        // Slot k holds k + 10, so the second case must give 12; returning the slot number 2 itself
        // would fail.
        for (int k = 1; k <= 12; ++k) GameState.DayReferees[k] = k + 10;
        TurnPosition = c.turnPosition;
        const NextMatchBlock block = BuildNextMatchBlock(0);
        ASSERT_TRUE(block.HasMatch);
        EXPECT_EQ(block.Opponent, 1);
        // The world's clubs are of country 29: the referee of the turn's own slot.
        EXPECT_EQ(block.Referee, c.refereeSlot + 10);
        EXPECT_EQ(block.Lines.find(u"<shad>Brun  - T187 T204</shad><br><shad>"), 0u);
        EXPECT_NE(block.Lines.find(u"<shad>" + c.side + u" - T209 3</shad>"), std::u16string::npos);
    }
    // TurnPosition is a global that outlives this test, so it is put back for those that follow.
    TurnPosition = 1;
}

TEST(HeadToHeadPanel, ClubsThatNeverMetShowNoMeetingsAndTheNoMatchText) {
    BuildPanelWorld();
    const HeadToHeadPanel panel = BuildHeadToHeadPanel(0, 2);
    EXPECT_EQ(panel.Meetings, u"<shad>" + T(74) + u"  0 " + T(76) + u" (0 " + T(78) + u")</shad>");
    EXPECT_EQ(panel.LastMeeting, u"<shad><b>" + T(89) + u"</b></shad><br><shad>" + T(91) + u"</shad>");
    EXPECT_NE(panel.Records.find(u"Alva<IND x=\"150\">0" + T(79)), std::u16string::npos);
    EXPECT_EQ(panel.OpponentLink, u"<shad><u>Coro</u></shad>");

    // Club 0 won 3-1 as the visitor, so the win must be credited by club and not by side.
    PastResults.push_back({});
    PastResults.back().HomeTeam = 2;
    PastResults.back().AwayTeam = 0;
    PastResults.back().HomeGoals = 1;
    PastResults.back().AwayGoals = 3;
    PastResults.back().Season = 2;
    PastResults.back().CompetitionKind = 1;
    const HeadToHeadPanel met = BuildHeadToHeadPanel(0, 2);
    // The count picks the text: no meetings take text 76, one meeting takes text 75.
    EXPECT_EQ(met.Meetings, u"<shad>" + T(74) + u"  1 " + T(75) + u" (0 " + T(78) + u")</shad>");
    // Season 2 is shown as 2011, and the home side of that game comes first although club 0 is the
    // panel's first club.
    EXPECT_NE(met.LastMeeting.find(u"2011 - Coro 1 x 3 Alva"), std::u16string::npos);
    EXPECT_NE(met.Records.find(u"Alva<IND x=\"150\">1" + T(79) + u"<IND x=\"180\">0"), std::u16string::npos);

    // Without an opponent there is no link, and the last meeting falls back to the no-match text
    // although a past result now exists.
    const HeadToHeadPanel none = BuildHeadToHeadPanel(0, -1);
    EXPECT_TRUE(none.OpponentLink.empty());
    EXPECT_EQ(none.LastMeeting, panel.LastMeeting);
}

TEST(NextMatchBlock, TheStageLineOfEachKindOfDay) {
    struct Case {
        const char *what;
        int kind;
        int round, turn, leg;  // of the league, the cup or continental cup 1 or 2
        std::u16string extra, competitionAndStage;
    };
    // The second half goes on counting: league round 2 of turn 2 reads 21, 19 more than its own
    // number, and group round 2 of turn 2 reads 5, three more.
    const Case cases[] = {
        {"league round 1 of the first half: no table place", 1, 1, 1, 0, u" ", u"T205 - T209 1"},
        {"league, second half", 1, 2, 2, 0, u"  - T187 T204", u"T205 - T209 21"},
        {"national cup, second leg of stage 3", 2, 3, 0, 2, u" ", u"T205 - T215 - T219"},
        {"continental cup 1, group round 2 of the second turn", 4, 2, 2, 1, u" ", u"T205 - T209 5"},
        {"continental cup 1, round 4: a blank before the leg", 4, 4, 0, 1, u" ", u"T205 - T214  - T218"},
        {"continental cup 1, round 5", 4, 5, 0, 2, u" ", u"T205 - T215 - T219"},
        {"continental cup 2, round 6: a blank before the leg", 6, 6, 0, 1, u" ", u"T205 - T216  - T218"},
        {"continental cup 2, the final", 6, 8, 0, 2, u" ", u"T205 - T217  - T219"},
        {"a friendly at home: no dash", 0, 0, 0, 0, u" ", u"T205"},
    };
    for (const Case &c : cases) {
        BuildPanelWorld();
        AddTodaysFixture(0, 1);
        // The fixture is the same in each case, so CurrentKind alone tells the builder which
        // competition's counters apply.
        GameState.CurrentKind = c.kind;
        GameState.LeagueRound = c.round;
        GameState.LeagueTurn = c.turn;
        GameState.CupPhase = c.round;
        GameState.CupLeg = c.leg;
        GameState.Cup1Round = GameState.Cup2Round = c.round;
        GameState.Cup1Turn = GameState.Cup2Turn = c.turn;
        GameState.Cup1Leg = GameState.Cup2Leg = c.leg;
        const NextMatchBlock block = BuildNextMatchBlock(0);
        ASSERT_TRUE(block.HasMatch) << c.what;
        EXPECT_EQ(block.Lines.find(u"<shad>Brun" + c.extra + u"</shad>"), 0u) << c.what;
        const std::u16string last = u"<shad>" + c.competitionAndStage + u"</shad>";
        // Comparing the tail proves that the stage line comes last, where a plain find would
        // accept it anywhere.
        EXPECT_EQ(block.Lines.substr(block.Lines.size() - last.size()), last) << c.what;
    }
}
