// The finished-match viewer's rows: each archived event with its icon, side, running score, minute
// and half; the statistics (a match nobody had the ball in included); the crowd by the match's own
// kind; the formation and improvised players of a side's eleven.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/match_viewer_view.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
constexpr int Home = 1, Away = 2;

int Player(int team, const char *name, int group) {
    const int p = AddWorldPlayer(team, 25);
    Players[static_cast<std::size_t>(p)].Name.assign(name);
    Players[static_cast<std::size_t>(p)].Position = group;
    return p;
}

// The returned index is what an event's Match field refers to, so a report has to exist before its
// events are added.
int AddReport(int kind) {
    TMatchReport report;
    report.HomeTeam = Home;
    report.AwayTeam = Away;
    report.Kind = kind;
    MatchReports.push_back(report);
    return static_cast<int>(MatchReports.size()) - 1;
}

void AddEvent(int report, int kind, int team, int player, int value, int tick) {
    TMatchEvent e;
    e.Kind = kind;
    e.Team = team;
    e.Player = player;
    e.Value = value;
    e.Tick = tick;
    e.Match = report;
    ArchivedEvents.push_back(e);
}

// A fixed width of 6 per character makes the shortening of names independent of any font.
int CharWidth(const std::u16string &text) { return 6 * static_cast<int>(text.size()); }

// Value depends on the kind: 1 to 3 for the sort of card, a second player for a substitution, and
// -1 where there is nothing to add.
struct EventCase {
    const char *Name;
    int Kind, Team, Player, Value, Tick;
    bool Home;
    const char16_t *Icon;
    const char16_t *Text;
};

TEST(ViewerEventRows, EachEventWithItsIconSideScoreAndMinute) {
    BuildClubWorld(4);
    const int ana = Player(Home, "Ana Lima", 4), bo = Player(Away, "Bo Reis", 4), cy = Player(Home, "Cy Dias", 3);
    const int report = AddReport(1);
    AddReport(1);
    AddEvent(1, 4, Away, bo, -1, 10);  // another match's event
    // Minutes are half the ticks, and the second half counts from tick 92: tick 92 reads 46' of
    // the first half, tick 100 reads (100 - 92) / 2 = 4' of the second, and tick 181 rounds down
    // to 44'. The score follows the event's team, not the player's, so the own goal by Bo Reis
    // makes it 2x1 for the home side. The missed penalty leaves the score alone.
    const std::vector<EventCase> cases = {
        {"goal", 4, Home, ana, -1, 46, true, u"i_gol", u"1x0 - Ana Lima - 23' - 1º"},
        {"last tick of the first half", 13, Home, ana, 1, 92, true, u"i_ca", u"Ana Lima 46' - 1º"},
        {"red card", 13, Away, bo, 2, 100, false, u"i_cv", u"Bo Reis 4' - 2º"},
        {"injury", 18, Home, ana, -1, 130, true, u"i_ct", u"Ana Lima 19' - 2º"},
        {"substitute for the injured", 20, Home, ana, cy, 130, true, u"i_sub", u"(Cy Dias) Ana Lima 19' - 2º"},
        {"penalty", 15, Away, bo, -1, 150, false, u"i_gol", u"1x1 - Bo Reis - 29' - 2º (de penalti)"},
        {"missed penalty", 16, Home, cy, -1, 160, true, u"i_golv", u"Cy Dias 34' - 2º (perdeu penalti)"},
        {"own goal credited to the home side", 8, Home, bo, -1, 170, true, u"i_golv", u"2x1 - Bo Reis - 39' - 2º (contra)"},
        {"second yellow", 13, Away, bo, 3, 180, false, u"i_cacv", u"Bo Reis 44' - 2º"},
        {"substitution without a player", 19, Away, 0, -1, 181, false, u"i_sub", u"()  44' - 2º"},
    };
    for (const EventCase &c : cases) AddEvent(report, c.Kind, c.Team, c.Player, c.Value, c.Tick);
    const ViewerEvents events = ViewerEventRows(report);
    // The loop below indexes the rows by case number, so a wrong count has to stop the test here.
    ASSERT_EQ(events.Rows.size(), cases.size());
    EXPECT_FALSE(events.More);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(events.Rows[i].Home, cases[i].Home);
        EXPECT_EQ(events.Rows[i].Icon, std::u16string(cases[i].Icon));
        EXPECT_EQ(events.Rows[i].Text, std::u16string(cases[i].Text));
    }
    // Beyond fifteen rows one "..." stands for the rest, and the score still counts them.
    for (int k = 0; k < 6; ++k) AddEvent(report, 4, Home, ana, -1, 182);
    AddEvent(report, 4, Away, bo, -1, 183);
    // Ten cases, six goals and one more make 17 events, two beyond the limit.
    const ViewerEvents many = ViewerEventRows(report);
    EXPECT_EQ(many.Rows.size(), 15u);
    EXPECT_TRUE(many.More);
    // There is no report 7, and asking for it gives an empty list.
    EXPECT_TRUE(ViewerEventRows(7).Rows.empty());
}

TEST(ViewerStatistics, PossessionSharesAndAMatchWithoutPossession) {
    BuildClubWorld(4);
    const int played = AddReport(1), empty = AddReport(1);
    // The reference is taken after both reports are added, because a later push_back could move
    // the elements and leave it dangling.
    TMatchReport &m = MatchReports[static_cast<std::size_t>(played)];
    m.HomeStats[StatPossession] = 120;
    m.AwayStats[StatPossession] = 60;
    m.HomeStats[StatShots] = 7;
    m.AwayStats[StatFouls] = 12;
    const ViewerStatistics s = ViewerStatisticsOf(played);
    // 120 of 180 is 66.67 percent, cut to 66. The away share is the rest up to 100, so it is 34
    // and not the 33 that its own division would give.
    EXPECT_EQ(s.HomePossession, 66);
    EXPECT_EQ(s.AwayPossession, 34);
    // Row 0 of the shown statistics holds the shots and row 3 the fouls; their order is not that
    // of the Stat indices but of the screen.
    EXPECT_EQ(s.Home[0], 7);
    EXPECT_EQ(s.Away[3], 12);
    // With no possession on either side the total is zero and cannot be divided by, so both shares
    // become 50.
    const ViewerStatistics none = ViewerStatisticsOf(empty);
    EXPECT_EQ(none.HomePossession, 50);
    EXPECT_EQ(none.AwayPossession, 50);
}

TEST(ViewerHeading, TheCrowdFollowsTheKindOfTheMatch) {
    BuildClubWorld(4);
    GameState.CurrentKind = 7;  // today's kind does not decide
    const struct {
        int Kind;
        bool Shown;
    } cases[] = {{1, true}, {2, true}, {4, true}, {5, false}, {7, false}, {9, false}};
    for (const auto &c : cases) {
        const int report = AddReport(c.Kind);
        MatchReports[static_cast<std::size_t>(report)].Attendance = 23456;
        MatchReports[static_cast<std::size_t>(report)].SectorAttendance[1] = 1234;
        const ViewerHeading h = DescribeViewedMatch(report);
        EXPECT_EQ(h.ShowsAttendance, c.Shown) << c.Kind;
        EXPECT_EQ(h.Attendance.empty(), !c.Shown) << c.Kind;
        if (c.Shown) {
            // Only the start of the hint is compared: the crowd of sector 1, with a space between
            // the thousands.
            EXPECT_EQ(h.AttendanceHint.substr(0, 9), u"(G:1 234 ");
        }
    }
    EXPECT_EQ(DescribeViewedMatch(-1).HomeTeam, -1);
}

TEST(ViewerLineup, FormationAndImprovisedPlayers) {
    BuildClubWorld(4);
    const int report = AddReport(1);
    TMatchReport &m = MatchReports[static_cast<std::size_t>(report)];
    // A 4-4-2 with a centre-back in midfield and a midfielder on a wing-back square; slot 10 empty.
    const int codes[11] = {2, 4, 6, 8, 10, 12, 14, 16, 19, 23, 1};
    // The groups pair with the codes above by index, and slot n uses entry n - 1. Group 2 is a
    // centre-back and group 3 a midfielder, so slot 6, with group 2 on code 12, is the improvised
    // one.
    const int groups[11] = {1, 2, 2, 1, 3, 2, 3, 3, 4, 4, 0};
    for (int slot = 1; slot <= 11; ++slot) {
        m.HomePositions[slot] = codes[slot - 1];
        m.HomePlayers[slot] = slot == 10 ? 0 : Player(Home, "Jogador Longo", groups[slot - 1]);
    }
    m.HomePositions[9] = 0;  // sent off before the start: not on the pitch
    // The formation counts the position codes, not the players: slots 1 to 4 and 5 to 8 give four
    // each. Slot 9 has no code any more, and slot 10 still counts as a forward although nobody
    // fills it.
    EXPECT_EQ(ViewerFormation(report, 1), u"4-4-1");
    const auto shirts = ViewerLineup(report, 1, CharWidth);
    // Slot 9 gets no shirt, which leaves ten and moves the later slots up by one: slot 10 is at
    // index 8.
    ASSERT_EQ(shirts.size(), 10u);
    EXPECT_FALSE(shirts[4].Improvised);  // a midfielder on code 10
    EXPECT_TRUE(shirts[5].Improvised);   // a centre-back on a midfield code
    EXPECT_FALSE(shirts[5].Hint.empty());
    EXPECT_EQ(shirts[8].Player, 0);      // slot 10: the empty shirt
    EXPECT_TRUE(shirts[8].Html.empty());
    // "Jogador Longo" measures 13 * 6 = 78 and is too wide, so the last name shrinks to its
    // initial.
    EXPECT_NE(shirts[0].Html.find(u"Jogador L."), std::u16string::npos);
    // The away eleven of this report was never filled in, which gives an empty list rather than
    // blank shirts.
    EXPECT_TRUE(ViewerLineup(report, 2, CharWidth).empty());
}
}  // namespace
