// The rows of the history screens built from small hand-made histories: the placing texts of a
// club's record over every kind, season and stage, its season rows and titles, the head-to-head
// totals, the fixture and match lists, the scorers' order and cut, and the transfer logs' limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "state/codepage.h"
#include "state/dates.h"
#include "state/language.h"
#include "state/record_sort.h"
#include "state/tables.h"
#include "state/text_format.h"
#include "state/text_lookups.h"
#include "support/season_world.h"
#include "tables/club_record_view.h"
#include "tables/fixture_list_view.h"
#include "tables/head_to_head_view.h"
#include "tables/scorers_view.h"
#include "tables/transfer_log_view.h"

namespace {
// Text n of the loaded language file. Expected strings go by number, so they follow the wording of
// that file.
std::u16string T(int n) { return GetLanguageText(n); }
std::u16string U(const std::string &s) { return Utf8ToUtf16(s); }

// Gives each test a fresh season world with a second league country, and with the first
// continental cup and the national cups switched on. Tests then fill the global history tables
// themselves and call the view functions, which read them.
class HistoryViews : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no view is compared
        // against texts that were not loaded.
        ASSERT_TRUE(LoadLanguageFile(std::filesystem::path(QUORVANEL_GAME_DIR) / "languages/97.lqt"));
        StartSeasonWorld(2, 5);
        AddLeagueCountry(29, 2);
        GameState.ContinentalCup1On = 1;
        GameState.NationalCupsOn = 1;
    }
    // Goals are given home side first, whichever of the two clubs a test looks at.
    static void Result(int home, int away, int hg, int ag, int season, int kind) {
        PastResults.push_back({home, away, hg, ag, season, kind});
    }
    // Returns the new coach's index in Coaches, which is what CoachSeasons rows refer to.
    static int AddCoach(const std::string &name) {
        TCoach c{};
        c.Name.assign(name);
        Coaches.push_back(c);
        return static_cast<int>(Coaches.size()) - 1;
    }
};

// One situation of a club in one competition. Position and Group reach the tables only with
// HasFinish, and StillIn matters only for kinds 2, 4 and 6, which have a flag on the club.
struct PlacingCase {
    const char *Name;
    int Kind;
    // True asks for the running season, false for the one two seasons back.
    bool Current;
    bool HasFinish;
    int Position, Group;
    bool StillIn;  // in the national cup or the continental cup of the kind
    int Stage;     // CupPhase, Cup1Round or Cup2Round
    int Division;  // the club's division now
    std::u16string Expected;
};

TEST_F(HistoryViews, PlacingTextOverKindSeasonPositionFlagAndStage) {
    // The same finish can read differently by season: position 5 in the cup gives text 217 while
    // the season runs and 408 later. For a past league season the division comes from the finish's
    // group, not from the club's present division: group 2 with Division 1 gives text 36.
    const std::vector<PlacingCase> cases = {
        {"friendlies", 0, false, true, 1, 1, false, 0, 1, u""},
        {"league now: the present division", 1, true, false, 0, 0, false, 0, 2, T(36)},
        {"league now: a division out of its names", 1, true, false, 0, 0, false, 0, 5, u""},
        {"league past: place and division", 1, false, true, 3, 2, false, 0, 1, T(183) + u"3 - " + T(36)},
        {"league past: no finish written", 1, false, false, 0, 0, false, 0, 1, u""},
        {"league past: division out of its names", 1, false, true, 3, 7, false, 0, 1, u""},
        {"cup now, still in: the phase", 2, true, false, 0, 0, true, 3, 1, T(215)},
        {"cup now, still in: phase out of its names", 2, true, false, 0, 0, true, 9, 1, u""},
        {"cup now: the winner", 2, true, true, 1, 6, false, 0, 1, T(407)},
        {"cup now: the final's loser", 2, true, true, 5, -1, false, 0, 1, T(217)},
        {"cup past: the final's loser", 2, false, true, 5, -1, false, 0, 1, T(408)},
        {"cup past: out in phase 1", 2, false, true, 0, -1, false, 0, 1, T(213)},
        {"cup past: a stage out of its names", 2, false, true, 12, -1, false, 0, 1, u""},
        {"cup past: no finish written", 2, false, false, 0, 0, false, 0, 1, u""},
        {"continental now, still in the group stage", 4, true, false, 0, 0, true, 3, 1, T(213)},
        {"continental now, still in, round of 16", 4, true, false, 0, 0, true, 4, 1, T(213)},
        {"continental now, still in, quarter-finals", 4, true, false, 0, 0, true, 5, 1, T(215)},
        {"continental now, still in, a stage out of its names", 6, true, false, 0, 0, true, 11, 1, u""},
        {"continental now: the winner", 6, true, true, 1, 8, false, 0, 1, T(407)},
        {"continental now: the final's loser", 4, true, true, 7, -1, false, 0, 1, T(217)},
        {"continental past: the final's loser", 4, false, true, 7, -1, false, 0, 1, T(408)},
        {"continental past: a group exit", 6, false, true, 3, -1, false, 0, 1, T(213)},
        {"continental past: out of its names", 6, false, true, -1, -1, false, 0, 1, u""},
        {"world now: nothing yet", 5, true, true, 1, 0, false, 0, 1, u""},
        {"world past: champion", 5, false, true, 1, 0, false, 0, 1, T(407)},
        {"world past: second", 5, false, true, 2, 0, false, 0, 1, T(408)},
        {"world past: third", 5, false, true, 3, 0, false, 0, 1, T(542)},
        {"world past: fourth", 5, false, true, 4, 0, false, 0, 1, T(543)},
        {"world past: out in the first stage", 5, false, true, 10, 0, false, 0, 1, T(213)},
        {"world past: a place out of its names", 5, false, true, 6, 0, false, 0, 1, u""},
        {"a kind no record has", 3, false, true, 1, 1, false, 0, 1, u""},
    };
    for (const PlacingCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, a finish left by the case before could answer for a case that has none.
        CompetitionFinishes.clear();
        TTeam &club = Teams[0];
        club.Division = c.Division;
        // Each flag is written in every case, true only for its own kind, so a club never stays in
        // a cup from an earlier case.
        club.InNationalCup = c.Kind == 2 && c.StillIn;
        club.InContinentalCup1 = c.Kind == 4 && c.StillIn;
        club.InContinentalCup2 = c.Kind == 6 && c.StillIn;
        // The three stages share one value; which of them counts follows from the kind and the
        // flag set above.
        GameState.CupPhase = GameState.Cup1Round = GameState.Cup2Round = c.Stage;
        // Two seasons back leaves room for a further finish one season earlier, which the lookup
        // has to pass over.
        const int season = c.Current ? GameState.Season : GameState.Season - 2;
        // A finish of another club and of another season must not be taken.
        CompetitionFinishes.push_back({1, season, c.Kind, 1, 1});
        CompetitionFinishes.push_back({0, season - 1, c.Kind, 1, 1});
        if (c.HasFinish) CompetitionFinishes.push_back({0, season, c.Kind, c.Position, c.Group});
        // Compared as UTF-8, which gtest prints as plain text when the two differ.
        EXPECT_EQ(Utf16ToUtf8(PlacingText(0, c.Kind, season)), Utf16ToUtf8(c.Expected));
    }
    EXPECT_EQ(PlacingText(-1, 1, 5), u"");
    // Teams.size() is the first index past the table; it gives an empty text just as -1 does.
    EXPECT_EQ(PlacingText(static_cast<int>(Teams.size()), 1, 5), u"");
}

TEST_F(HistoryViews, SeasonRowsSumTheSeasonAndListKindsInOrder) {
    const int a = AddCoach("Ana"), b = AddCoach("Bo");
    // Ana has two rows for season 4 but must be named once, in the order Ana, Bo. Bo's season 3
    // row is at club 1 and must not appear for club 0.
    CoachSeasons.push_back({.Coach = a, .Team = 0, .Season = 4});
    CoachSeasons.push_back({.Coach = b, .Team = 0, .Season = 4});
    CoachSeasons.push_back({.Coach = a, .Team = 0, .Season = 4});
    CoachSeasons.push_back({.Coach = b, .Team = 1, .Season = 3});
    // Club 0 in season 4: 3-1 at home, 1-0 away and 0-2 in a friendly, so three games, two wins,
    // one defeat and 3 + 1 + 0 = 4 goals for against 1 + 0 + 2 = 3.
    Result(0, 1, 3, 1, 4, 1);
    Result(2, 0, 0, 1, 4, 1);
    Result(0, 3, 0, 2, 4, 0);
    Result(1, 0, 2, 2, 3, 1);
    Result(5, 6, 9, 9, 4, 1);  // not the club's
    const std::vector<ClubRecordRow> rows = ClubRecordRows(0);
    // A season row is followed by one row for each kind played: season 4 with kinds 0 and 1, then
    // season 3 with kind 1.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0].SeasonRow);
    EXPECT_EQ(rows[0].Year, u"2013");
    EXPECT_EQ(rows[0].Coaches, u"Ana,Bo");
    EXPECT_EQ(rows[0].Games, 3);
    EXPECT_EQ(rows[0].Wins, 2);
    EXPECT_EQ(rows[0].Defeats, 1);
    EXPECT_EQ(rows[0].GoalsFor, 4);
    EXPECT_EQ(rows[0].GoalsAgainst, 3);
    EXPECT_EQ(rows[1].Kind, 0);  // friendlies before the league
    EXPECT_EQ(rows[1].Competition, T(212));
    EXPECT_EQ(rows[1].Placing, u"");
    EXPECT_EQ(rows[2].Kind, 1);
    // The league row leaves the friendly out: 3 + 1 goals for and 1 + 0 against.
    EXPECT_EQ(rows[2].GoalsFor, 4);
    EXPECT_EQ(rows[2].GoalsAgainst, 1);
    EXPECT_EQ(rows[3].Year, u"2012");
    EXPECT_EQ(rows[3].Draws, 1);
    EXPECT_EQ(rows[3].Coaches, u"");
    EXPECT_TRUE(ClubRecordRows(-1).empty());
    // Season 2 has no results for the club, so not even a season row is made.
    EXPECT_TRUE(AddSeasonRows(0, 2, true).empty());
}

TEST_F(HistoryViews, TheRecordShowsTheLastTwentyOneSeasons) {
    GameState.Season = 25;
    for (int s = 1; s <= 25; ++s) Result(0, 1, 1, 0, s, 1);
    const std::vector<ClubRecordRow> rows = ClubRecordRows(0);
    // Seasons 25 down to 5 are 21, and each gives a season row and a league row, hence 42.
    ASSERT_EQ(rows.size(), 42u);
    EXPECT_EQ(rows.front().Season, 25);
    EXPECT_EQ(rows.back().Season, 5);
}

TEST_F(HistoryViews, TitlesLineCountsEverySeasonInItsOrder) {
    // The fields are team, season, kind, position and group. The title in group 9 belongs to no
    // division and the cup's second place is no title, so six of the eight rows count.
    CompetitionFinishes = {{0, 1, 1, 1, 1}, {0, 2, 1, 1, 2}, {0, 3, 1, 1, 9}, {0, 4, 2, 1, 6}, {0, 5, 2, 2, -1},
                           {0, 2, 4, 1, 8}, {0, 3, 5, 1, 0}, {0, 4, 1, 1, 0}};
    const ClubTitleCounts c = CountClubTitles(0);
    EXPECT_EQ(c.Divisions[0], 2);  // group 1 and group 0 both count for division 1
    EXPECT_EQ(c.Divisions[1], 1);
    EXPECT_EQ(c.Cup, 1);
    // A competition without a title leaves no entry at all, not a zero; with no titles the whole
    // line is empty.
    EXPECT_EQ(ClubTitlesLine(0), T(341) + u":2; " + T(36) + u":1; " + T(342) + u":1; " + T(222) + u":1; " + T(224) + u":1; ");
    CompetitionFinishes.clear();
    EXPECT_EQ(ClubTitlesLine(0), u"");
}

TEST_F(HistoryViews, HeadToHeadCountsBothWaysRound) {
    // Club 0 scores 2 + 1 + 1 = 4 and club 1 scores 2 + 3 + 0 = 5. Each wins once and one game is
    // drawn; the 5-0 against club 2 must stay out.
    Result(0, 1, 2, 2, 2, 1);
    Result(1, 0, 3, 1, 3, 2);
    Result(0, 1, 1, 0, 4, 0);
    Result(0, 2, 5, 0, 4, 1);
    const HeadToHeadView v = FillHeadToHead(0, 1);
    ASSERT_EQ(v.Rows.size(), 3u);
    // The score keeps the order of the match, home side first, although club 1 is at home here and
    // the view was asked for club 0 first.
    EXPECT_EQ(v.Rows[1].Score, u"3x1");
    EXPECT_EQ(v.Rows[1].Competition, GetCupName(Teams[0].Country));
    EXPECT_EQ(v.Games, 3);
    EXPECT_EQ(v.WinsA, 1);
    EXPECT_EQ(v.WinsB, 1);
    EXPECT_EQ(v.Draws, 1);
    EXPECT_EQ(v.GoalsA, 4);
    EXPECT_EQ(v.GoalsB, 5);
    EXPECT_EQ(v.TotalsA, u"1" + T(79) + u" 1" + T(81) + u" 4" + T(82) + u" 5" + T(83));
    // The second line swaps the goals, 5 for and 4 against, as seen from club 1.
    EXPECT_EQ(v.TotalsB, u"1" + T(79) + u" 1" + T(81) + u" 5" + T(82) + u" 4" + T(83));
    EXPECT_EQ(v.GamesText, u"3 " + T(76));
    // Keeps just the 2-2 draw: one game takes text 75 where other counts, zero included, take text
    // 76.
    PastResults.resize(1);
    EXPECT_EQ(FillHeadToHead(1, 0).GamesText, u"1 " + T(75));
    const HeadToHeadView none = FillHeadToHead(0, 5);
    EXPECT_EQ(none.GamesText, u"0 " + T(76));
    EXPECT_EQ(none.TotalsA, u"");
    const std::vector<int32_t> byName = HeadToHeadTeamsByName();
    ASSERT_EQ(byName.size(), Teams.size());
    // Neighbours are compared with less-or-equal, so clubs of the same name may stand in either
    // order.
    for (std::size_t i = 1; i < byName.size(); ++i)
        EXPECT_LE(Teams[static_cast<std::size_t>(byName[i - 1])].Name.view(), Teams[static_cast<std::size_t>(byName[i])].Name.view());
}

TEST_F(HistoryViews, FixturesOldestFirstWithWeekdayAndUnplayedRows) {
    TFixture later{.HomeTeam = 1, .AwayTeam = 0, .HomeGoals = 0, .AwayGoals = 0, .Kind = 1};
    later.Date = EncodeDate(2010, 1, 6);  // a Wednesday
    TFixture earlier{.HomeTeam = 0, .AwayTeam = 2, .HomeGoals = 2, .AwayGoals = 1, .Kind = 2};
    earlier.Date = EncodeDate(2010, 1, 4);
    earlier.Played = 1;
    earlier.Attendance = 1234;
    earlier.Income = 5000;
    // The later match is stored first, so the expected order can only come from sorting by date.
    // The third fixture does not involve club 0.
    Fixtures = {later, earlier, TFixture{.HomeTeam = 3, .AwayTeam = 4}};
    const std::vector<FixtureRow> rows = FillFixtureList(0, -1);
    ASSERT_EQ(rows.size(), 2u);
    // Fixture is the index in Fixtures for a played match, here 1, and -1 for one still to be
    // played.
    EXPECT_EQ(rows[0].Fixture, 1);
    EXPECT_EQ(rows[0].Score, u"2x1");
    EXPECT_EQ(rows[0].HomeOrAway, T(206));
    EXPECT_EQ(rows[0].Income, u"$ " + FormatNumberWide(5000));
    EXPECT_EQ(rows[1].Fixture, -1);
    EXPECT_EQ(rows[1].Score, u"x");
    EXPECT_EQ(rows[1].Weekday, T(334));
    EXPECT_EQ(rows[1].HomeOrAway, T(208));
    EXPECT_EQ(rows[1].Attendance, u"");
    // The second argument picks a kind; -1 above takes them all.
    EXPECT_EQ(FillFixtureList(0, 2).size(), 1u);
    const std::vector<FixtureChoice> choices = FixtureListChoices(0);
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices[1].Kind, 1);
    EXPECT_EQ(choices[2].Kind, 2);
    EXPECT_EQ(choices[3].Kind, 0);
    // With a group in the second continental cup, kind 6 takes the place before the friendlies,
    // which stood at index 3.
    Teams[0].ContinentalCup2Group = 3;
    EXPECT_EQ(FixtureListChoices(0)[3].Kind, 6);
}

TEST_F(HistoryViews, PlayerMatchesStartsThenSubstitutionsNewestFirst) {
    // Report r has r home goals and a date r weeks after the first, so a higher index is a newer
    // match and can be recognised by its score.
    for (int r = 0; r < 5; ++r) {
        TMatchReport report{};
        report.AwayTeam = 1;
        report.HomeGoals = r;
        report.AwayGoals = 1;
        report.Date = 40200 + r * 7;
        MatchReports.push_back(report);
    }
    // Player 7 started in reports 0, 3 and 4 and came on in 2 and 1. The two tables must merge
    // into one list running from 4 down to 0; player 8's row stays out.
    StarterRatings = {{.MatchReport = 0, .Player = 7, .Rating = 7}, {.MatchReport = 3, .Player = 7, .Rating = 6.5f},
                      {.MatchReport = 1, .Player = 8, .Rating = 5}, {.MatchReport = 4, .Player = 7, .Rating = 8}};
    SubstituteRatings = {{.Player = 7, .Rating = 5.5f, .MatchReport = 2}, {.Player = 7, .Rating = 6, .MatchReport = 1}};
    const std::vector<PlayerMatchRow> rows = CollectPlayerMatches(7);
    ASSERT_EQ(rows.size(), 5u);
    const int reports[] = {4, 3, 2, 1, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].Report, reports[i]);
    // A half keeps its decimal, while a whole rating such as 7 is written without one.
    EXPECT_EQ(rows[1].Rating, u"6.5");
    EXPECT_EQ(rows[4].Rating, u"7");
    EXPECT_EQ(rows[1].Match, Utf8ToUtf16(Teams[0].Name.str()) + u" 3 x 1 " + Utf8ToUtf16(Teams[1].Name.str()));
    EXPECT_TRUE(CollectPlayerMatches(0).empty());
}

TEST_F(HistoryViews, ScorersByGoalsThenFewerGames) {
    // The fields are player, goals, games and club. Players 2 and 4 tie on 12 goals in 10 games,
    // ahead of player 1, who needed 14.
    std::vector<ScorerRow> rows = {{1, 12, 14, 0}, {2, 12, 10, 0}, {3, 15, 30, 0}, {4, 12, 10, 1}, {5, 0, 0, 0}};
    SortRecords(rows, CompareScorers);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Player, 3);
    // Players 2 and 4 compare as equal, so goals and games are checked here rather than which of
    // them comes first.
    EXPECT_EQ(rows[1].Goals, 12);
    EXPECT_EQ(rows[1].Games, 10);
    EXPECT_EQ(rows[2].Games, 10);
    EXPECT_EQ(rows[3].Player, 1);
    EXPECT_EQ(rows[4].Player, 5);
    EXPECT_EQ(CompareScorers({2, 12, 10, 0}, {4, 12, 10, 1}), 0);
}

TEST_F(HistoryViews, CareerScorersCutAtOneHundredWithRetiredAndCalledUpPlayers) {
    // Keeps index 0 alone, so that the player appended for p also has index p.
    Players.resize(1);
    for (int p = 1; p <= 250; ++p) {
        TPlayer player{};
        player.Team = p % 3 == 0 ? -1 : 0;
        // Goals fall from 299 to 50 as p rises, so the order by goals is the order of the indexes.
        player.CareerGoals = 300 - p;
        player.CareerGames = 10;
        Players.push_back(player);
    }
    // Team numbers from here on belong to national teams, which come after the home and foreign
    // clubs.
    const int nationalTeam = GameState.ClubCount + GameState.ForeignClubCount;
    Players[5].Team = nationalTeam;   // away with a national team, back to club 1
    Players[6].Team = nationalTeam;   // away without a return row: left out
    Players[7].CareerGoals = 0;
    // The return row sends player 5 back to club 1, and that club is shown for him instead of the
    // national team.
    CallUpReturns.push_back({5, 1});
    bool cut = false;
    const std::vector<ScorerRow> first = FillCareerScorers(false, &cut);
    EXPECT_TRUE(cut);
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first[0].Player, 1);
    EXPECT_EQ(first[4].Player, 5);
    EXPECT_EQ(first[4].Club, 1);
    EXPECT_EQ(first[1].Club, 0);
    // Player 3 is divisible by three and so has no team; he stays in the list as retired.
    EXPECT_EQ(first[2].Club, -1);
    EXPECT_EQ(ScorerClubName(first[2].Club), u"Aposentado");
    const std::vector<ScorerRow> all = FillCareerScorers(true, &cut);
    EXPECT_FALSE(cut);
    // Of 250 players two are left out: player 6, who has no return row, and player 7, who has no
    // goals.
    EXPECT_EQ(all.size(), 248u);
    for (const ScorerRow &r : all) EXPECT_NE(r.Player, 6);
}

TEST_F(HistoryViews, ScorerPickerFollowsFormatAndSeason) {
    // Reads the picker afresh at each call, so it follows the GameState changes made between the
    // checks.
    const auto codes = [] {
        std::vector<int32_t> c;
        for (const ScorerChoice &choice : FillCompetitionCombo(0)) c.push_back(choice.Code);
        return c;
    };
    GameState.ContinentalCup2On = 1;
    EXPECT_EQ(codes(), (std::vector<int32_t>{1, 2, 22, 23, 24, 25, 26, 27}));
    // In the first season with the national cups off, codes 22 to 26 disappear, although both
    // continental cups are still switched on.
    GameState.Season = 1;
    GameState.NationalCupsOn = 0;
    EXPECT_EQ(codes(), (std::vector<int32_t>{1, 2, 27}));
    // Format 4 offers divisions 3 and 4 as well, though the league itself was set up with two.
    GameState.LeagueFormat = 4;
    EXPECT_EQ(codes(), (std::vector<int32_t>{1, 2, 3, 4, 27}));
    EXPECT_TRUE(ScorersOfChoice(3, 0).empty());  // a division the league does not have
}

TEST_F(HistoryViews, TransferLogLimitsAndTheClubsOwnLog) {
    // The first team number after all the clubs, used below for a buyer that is a national team.
    const int clubs = GameState.ClubCount + GameState.ForeignClubCount;
    for (int i = 0; i < 350; ++i) {
        TTransfer t{};
        t.Player = 1;
        t.Date = 40000 + i;
        // Odd rows are sales by club 3, 175 of the 350; even rows have no selling club.
        t.FromTeam = i % 2 ? 3 : -1;
        t.ToTeam = i % 5 == 0 ? clubs : 4;  // every fifth to a national team
        t.Price = i % 7 == 0 ? 0 : 1000 + i;
        Transfers.push_back(t);
        // One season for each hundred hires: rows 0 to 99 are season 1, and rows 300 to 349 are
        // season 4.
        CoachHires.push_back({i % 4, 1 + i / 100, 2});
    }
    // Stored last, at row 350, so it leads the newest-first log. It is also the one purchase of
    // club 3 and the one deal of club 5.
    Transfers.push_back({.Player = 2, .Date = 50000, .FromTeam = 5, .ToTeam = 3, .Price = 0});
    const std::vector<TransferLogRow> whole = FillTransferLog(WholeTransferLog, -1);
    ASSERT_EQ(whole.size(), TransferLogLimit);
    EXPECT_EQ(whole[0].Row, 350);
    // A price of zero is still written out with its currency sign, not left blank.
    EXPECT_EQ(whole[0].Value, u"$" + U(FormatNumber(0)));
    // Row 350 stands at index 0, so index 199 holds 350 - 199 = 151, the last row within the
    // limit.
    EXPECT_EQ(whole[199].Row, 151);
    EXPECT_EQ(whole[5].To, u"");  // row 345: its buyer is a national team
    const std::vector<TransferLogRow> own = FillTransferLog(ClubTransferLog, 3);
    ASSERT_EQ(own.size(), 176u);  // the 175 sales and the one purchase
    for (const TransferLogRow &r : own) EXPECT_TRUE(Transfers[static_cast<std::size_t>(r.Row)].FromTeam == 3 || Transfers[static_cast<std::size_t>(r.Row)].ToTeam == 3);
    EXPECT_EQ(FillTransferLog(ClubTransferLog, 5).size(), 1u);
    // A club's own log needs a club; the whole log and the coach hires take -1.
    EXPECT_TRUE(FillTransferLog(ClubTransferLog, -1).empty());
    const std::vector<TransferLogRow> hires = FillTransferLog(CoachHireLog, -1);
    ASSERT_EQ(hires.size(), TransferLogLimit);
    EXPECT_EQ(hires[0].Year, u"2013");  // the newest, season 4
    EXPECT_EQ(TransferLogCaption(ClubTransferLog, 3), T(553) + u" - " + Utf8ToUtf16(Teams[3].Name.str()));
}
}  // namespace
