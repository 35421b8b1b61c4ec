/*
 * Checks what the champions screen and the trophy room show for small hand-made histories. Tests
 * build a club world, append rows to the global tables for placings, top scorers and finishes, and
 * then call the view functions, which read those tables. Competitions are looked up in the
 * registry, so it has to match the switched-on tournaments before a placing can refer to one.
 * Expected values cover the chooser's entries, the champion lines with their HTML, and the counts
 * and order of trophies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/language.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "tables/champions_history.h"

namespace {
// Text n reads T and n, so an expected label names the text number it came from.
void UseNumberedTexts() {
    LanguageTexts.clear();
    for (int n = 0; n < 800; ++n) LanguageTexts.push_back({n, u"T" + Utf8ToUtf16(std::to_string(n))});
}

std::vector<int32_t> Kinds(const std::vector<ChooserItem> &items) {
    std::vector<int32_t> kinds;
    for (const ChooserItem &item : items) kinds.push_back(item.Entry.Kind);
    return kinds;
}
}  // namespace

TEST(ClubTopScorerText, LongestNamesKeepEveryCharacter) {
    BuildClubWorld(2);
    const int player = AddWorldPlayer(1, 25);
    struct Case {
        std::string player, club, expected;
    };
    // The first pair of names is 20 and 25 characters long; the last shows that empty names still
    // leave the brackets and the goals in place.
    for (const Case &c : {Case{"Abcdefghijklmnopqrst", "Abcdefghijklmnopqrstuvwxy",
                               "Abcdefghijklmnopqrst (Abcdefghijklmnopqrstuvwxy) - 31 g."},
                          Case{"Al", "Bo", "Al (Bo) - 31 g."}, Case{"", "", " () - 31 g."}}) {
        Players[static_cast<std::size_t>(player)].Name = c.player;
        Teams[1].Name = c.club;
        EXPECT_EQ(ClubTopScorerText(player, 1, 31), Utf8ToUtf16(c.expected));
    }
    EXPECT_EQ(ClubTopScorerText(0, -1, 2), u" () - 2 g.");  // no player 0, no team -1 named
}

TEST(ChampionsChooserItems, DivisionsCupsAndTournamentsThatArePlayed) {
    struct Case {
        const char *what;
        int divisions, clubs, format;
        uint8_t cups, cup1, cup2, world, americas, europe;
        std::vector<int32_t> kinds;
    };
    // With format 2, 82 clubs in three divisions bring a fourth entry of kind 1; the same numbers
    // with format 1 do not.
    for (const Case &c : {Case{"one division only", 1, 20, 2, 0, 0, 0, 0, 0, 0, {1}},
                          Case{"two and the cup", 2, 40, 2, 1, 0, 0, 0, 0, 0, {1, 1, 2}},
                          Case{"a fourth by its clubs", 3, 82, 2, 0, 0, 0, 0, 0, 0, {1, 1, 1, 1}},
                          Case{"not with ten-club divisions", 3, 82, 1, 0, 0, 0, 0, 0, 0, {1, 1, 1}},
                          Case{"everything", 4, 80, 2, 1, 1, 1, 1, 1, 1, {1, 1, 1, 1, 2, 4, 4, 6, 6, 5, 7, 8, 9}}}) {
        SCOPED_TRACE(c.what);
        BuildClubWorld(2);
        UseNumberedTexts();
        Leagues[0].DivisionCount = c.divisions;
        Leagues[0].ClubCount = c.clubs;
        // The format and all six switches are written for each case, so nothing set by the case
        // before can add an entry.
        GameState.LeagueFormat = c.format;
        GameState.NationalCupsOn = c.cups;
        GameState.ContinentalCup1On = c.cup1;
        GameState.ContinentalCup2On = c.cup2;
        GameState.WorldCupOn = c.world;
        GameState.AmericasNationsCupOn = c.americas;
        GameState.EuropeanNationsCupOn = c.europe;
        const std::vector<ChooserItem> items = ChampionsChooserItems(0);
        EXPECT_EQ(Kinds(items), c.kinds);
        // Only the last case lists more than five entries. Its items 5 and 6 are the two of kind
        // 4, told apart by their values 29 and 3.
        if (c.kinds.size() > 5) {
            EXPECT_EQ(items[5].Text, u"T222");
            EXPECT_EQ(items[5].Entry.Value, 29);
            EXPECT_EQ(items[6].Entry.Value, 3);
        }
    }
    EXPECT_TRUE(ChampionsChooserItems(3).empty());
}

TEST(ShowChampions, NewestFirstWithTheRunnerUpOnlyWhereItsRowFollows) {
    BuildClubWorld(3);
    for (int t = 0; t < 3; ++t) Teams[static_cast<std::size_t>(t)].Name = std::string(1, static_cast<char>('A' + t));
    Coaches[2].Name = "Coach";
    const int league = FindCompetition(1, WorldCountry, 1);
    const int other = league + 1;
    // A row holds season, competition, team, place and coach index. The runner-up is expected from
    // the row right after the champion's, and only when it belongs to the same competition.
    Placings.push_back({1, league, 0, 1, 2});
    Placings.push_back({1, league, 1, 2, 1});
    Placings.push_back({2, league, 1, 1, 9999});  // a coach index beyond the table
    Placings.push_back({2, other, 2, 2, 0});      // another competition's row is no runner-up
    Placings.push_back({3, league, 2, 1, -1});    // the last row of the table
    const int scorer = AddWorldPlayer(2, 25);
    Players[static_cast<std::size_t>(scorer)].Name = "Gomes";
    // Team 2 is named C, which is why the scorer's text below ends in (C) although A won the
    // season.
    TopScorers.push_back({1, league, 2, scorer, 0, 14, 0});
    const std::vector<ChampionLine> lines = ShowChampions(league);
    // Three of the five rows are first places in this league, one for each season, so lines[2] is
    // season 1.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Season, 3);
    EXPECT_EQ(lines[0].RunnerUp, -1);
    EXPECT_EQ(lines[1].RunnerUp, -1);
    EXPECT_EQ(lines[1].Coach, u"");
    EXPECT_EQ(lines[2].RunnerUp, 1);
    EXPECT_EQ(lines[2].Coach, u"Coach");
    EXPECT_EQ(lines[2].TopScorer, u"Gomes (C) - 14 g.");
    EXPECT_EQ(ChampionLineHtml(lines[2], u"idx:3", u""),
              u"<FONT color=\"#008040\">2010<IND x=\"38\"><IMG src=\"idx:3\"><IND x=\"45\">A<IND x=\"185\">"
              u"<IND x=\"192\">B<IND x=\"330\">Gomes (C) - 14 g.<IND x=\"580\">Coach</FONT><br>");
    EXPECT_TRUE(ShowChampions(-1).empty());
}

TEST(ShowChampions, NationalTournamentsNameTheNationalTeamsOwnCoach) {
    BuildClubWorld(2);
    GameState.WorldCupOn = 1;
    TNationalTeam nation{};
    nation.Country = 97;
    nation.CoachName = "Own Coach";
    nation.Team = 1;
    NationalTeams.push_back(nation);
    Teams[1].Country = 97;
    // Built after the world cup is switched on and the national team added, so that
    // FindCompetition can return the tournament's index.
    BuildCompetitionRegistry();
    const int cup = FindCompetition(7, -1, -1);
    ASSERT_GT(cup, 0);
    // A coach value from NationalTeamCoachBase upwards points into NationalTeams: base + 0 is the
    // nation added above, whose CoachName is expected instead of a name from Coaches.
    Placings.push_back({1, cup, 1, 1, NationalTeamCoachBase + 0});
    Placings.push_back({1, cup, 0, 2, NationalTeamCoachBase + 5});
    const int scorer = AddWorldPlayer(1, 25);
    Players[static_cast<std::size_t>(scorer)].Name = "Ives";
    TopScorers.push_back({1, cup, 1, scorer, 0, 6, 0});
    const std::vector<ChampionLine> lines = ShowChampions(cup);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Coach, u"Own Coach");
    // For a national tournament the scorer's line opens with the picture of country 97 and has no
    // club name in brackets.
    EXPECT_EQ(lines[0].TopScorer, u"<IMG src=\"idx:97\"><IND x=\"338\">Ives - 6 g.");
}

TEST(TrophyRoom, CountsFinishesAndOrdersTheShownTrophies) {
    BuildClubWorld(2);
    UseNumberedTexts();
    // All finishes are of season 1; the arguments are team, kind, position and group.
    auto finish = [](int team, int kind, int position, int group) {
        CompetitionFinishes.push_back({team, 1, kind, position, group});
    };
    finish(0, 1, 1, 1);
    finish(0, 1, 1, 0);
    finish(0, 1, 1, 3);  // a third-division title
    finish(0, 1, 1, 7);  // a group no division has: not counted
    finish(0, 1, 2, 1);  // second place
    finish(0, 2, 1, 6);
    finish(0, 4, 1, 8);
    finish(0, 6, 1, 8);
    finish(0, 5, 1, -1);
    finish(1, 1, 1, 2);
    const ClubTitleCounts counts = CountTitles(0);
    // Groups 1 and 0 both count as league titles. The second place, the group 7 row and the other
    // team's title stay out.
    EXPECT_EQ(counts.League, 2);
    EXPECT_EQ(counts.LowerDivision, 1);
    EXPECT_EQ(counts.Cup, 1);
    EXPECT_EQ(counts.ContinentalCup1, 1);
    EXPECT_EQ(counts.ContinentalCup2, 1);
    EXPECT_EQ(counts.ClubWorld, 1);
    const std::vector<TrophyItem> items = TrophyRoomItems(0);
    // Five items for six kinds of count: the third-division title is counted as LowerDivision but
    // gets no picture.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].Picture, Trophy::ClubWorld);
    EXPECT_EQ(items[0].Gap, 34);
    EXPECT_EQ(items[1].Picture, Trophy::Libertadores);
    EXPECT_EQ(items[1].Gap, 17);
    EXPECT_EQ(items[2].Picture, Trophy::SulAmericana);
    EXPECT_EQ(items[2].Shift, 5);
    EXPECT_EQ(items[3].Picture, Trophy::LeagueBra);
    EXPECT_EQ(items[3].Count, 2);
    EXPECT_EQ(items[4].Picture, Trophy::CupBra);
    EXPECT_EQ(items[4].Shift, -5);
    EXPECT_TRUE(TrophyRoomItems(1).empty());  // second-division titles alone show no trophy
    EXPECT_TRUE(TrophyRoomItems(-1).empty());
}
