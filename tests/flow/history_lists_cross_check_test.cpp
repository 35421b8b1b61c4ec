// The history screens' rows against what a headless game of five seasons actually played: a club's
// record of this season against its played fixtures, the head-to-head against the meetings either
// way round, a club's own transfer log against the log rows naming it; and on the first day and
// after five seasons no row of any history list names no team, player 0 or a row past its table.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <string>
#include <set>
#include <utility>

#include "state/language.h"
#include "state/tables.h"
#include "support/history_game.h"
#include "support/played_seasons.h"
#include "tables/club_record_view.h"
#include "tables/fixture_list_view.h"
#include "tables/head_to_head_view.h"
#include "tables/scorers_view.h"
#include "tables/transfer_log_view.h"

namespace {
// Recounts what the history lists show from the raw fixtures, results and transfers, and checks
// that their rows point at real entries. The FiveSeasons tests share one game that stops at the
// last season's summary, while the first-day test builds its own game with no season played. Both
// use ExpectEveryListNamesRealRows for the row checks. The language file is loaded after the game
// is built and before any list is read, since the checks expect names that are not empty.
void LoadEnglish() { ASSERT_TRUE(LoadLanguageFile(std::filesystem::path(QUORVANEL_GAME_DIR) / "languages/97.lqt")); }

// Ids below this sum are clubs of either sort. National teams stand behind them in Teams and stay
// out of the loops here.
int Clubs() { return GameState.ClubCount + GameState.ForeignClubCount; }

// Every list the history screens show, for every club and every picker entry, names real rows.
void ExpectEveryListNamesRealRows() {
    // An ASSERT leaves this function at the first bad row, so the lists after it are not looked at
    // in that run.
    for (int club = 0; club < Clubs(); ++club) {
        SCOPED_TRACE("club " + std::to_string(club));
        for (const ClubRecordRow &row : ClubRecordRows(club)) {
            ASSERT_GE(row.Season, 1);
            ASSERT_LE(row.Season, GameState.Season);
            // The row that sums up a season belongs to no single competition, so only the other
            // rows must carry a competition name.
            if (!row.SeasonRow) {
                ASSERT_FALSE(row.Competition.empty()) << "kind " << row.Kind;
            }
        }
        for (const FixtureChoice &choice : FixtureListChoices(club))
            for (const FixtureRow &row : FillFixtureList(club, choice.Kind)) {
                ASSERT_FALSE(row.HomeName.empty());
                ASSERT_FALSE(row.AwayName.empty());
                ASSERT_LT(row.Fixture, static_cast<int>(Fixtures.size()));
            }
        for (const TransferLogRow &row : FillTransferLog(ClubTransferLog, club)) ASSERT_FALSE(row.Name.empty());
    }
    for (std::size_t league = 0; league < Leagues.size(); ++league)
        for (const ScorerChoice &choice : FillCompetitionCombo(static_cast<int>(league)))
            for (const ScorerRow &row : ScorersOfChoice(choice.Code, static_cast<int>(league))) {
                ASSERT_GE(row.Player, 1) << "code " << choice.Code;
                ASSERT_LT(row.Player, static_cast<int>(Players.size()));
                ASSERT_GT(row.Goals, 0);
                // A scorer may have club -1, meaning no club, but never an id beyond the clubs.
                ASSERT_TRUE(row.Club >= -1 && row.Club < Clubs()) << "code " << choice.Code;
            }
    for (const ScorerRow &row : FillCareerScorers(true)) {
        ASSERT_GE(row.Player, 1);
        ASSERT_FALSE(ScorerClubName(row.Club).empty());
    }
    // These two modes are not tied to a club, hence the -1.
    for (int32_t mode : {WholeTransferLog, CoachHireLog})
        for (const TransferLogRow &row : FillTransferLog(mode, -1)) {
            ASSERT_GE(row.Row, 0);
            ASSERT_FALSE(row.Name.empty());
        }
    // Takes every 37th player, 1, 38, 75 and so on, to keep the run short; player 0 is left out.
    for (int player = 1; player < static_cast<int>(Players.size()); player += 37)
        for (const PlayerMatchRow &row : CollectPlayerMatches(player)) {
            ASSERT_GE(row.Report, 0);
            ASSERT_LT(row.Report, static_cast<int>(MatchReports.size()));
        }
}

class FiveSeasons : public ::testing::Test {
protected:
    // The game lives in global tables, so it is built just before this suite's first test and
    // replaces whatever an earlier suite left there.
    static void SetUpTestSuite() { built_ = PlayHistoryGameToTheLastSummary(5, error_); }
    void SetUp() override {
        ASSERT_TRUE(built_) << error_;
        LoadEnglish();
    }
    static bool built_;
    static std::string error_;
};
bool FiveSeasons::built_ = false;
std::string FiveSeasons::error_;

TEST(HistoriesOnTheFirstDay, EveryListNamesRealRows) {
    std::string error;
    ASSERT_TRUE(PlayHistoryGame(0, error)) << error;
    LoadEnglish();
    ExpectEveryListNamesRealRows();
}

TEST_F(FiveSeasons, EveryListNamesRealRows) {
    // Season 5 and not 6 shows that the game stopped before the next season began.
    ASSERT_EQ(GameState.Season, 5);
    ExpectEveryListNamesRealRows();
}

// This season's fixtures are still in Fixtures: each club's season and competition rows are sums
// of its played club fixtures of kinds 0..6.
TEST_F(FiveSeasons, ClubRecordOfThisSeasonEqualsThePlayedFixtures) {
    int checked = 0;
    for (int club = 0; club < GameState.ClubCount; ++club) {
        std::map<int, ClubRecordRow> expected;  // by kind; -1 the season
        for (const TFixture &f : Fixtures) {
            if (!f.Played || f.Kind < 0 || f.Kind > 6 || (f.HomeTeam != club && f.AwayTeam != club)) continue;
            const bool home = f.HomeTeam == club;
            const int own = home ? f.HomeGoals : f.AwayGoals, other = home ? f.AwayGoals : f.HomeGoals;
            // Each fixture counts twice, once for the season under -1 and once for its kind. A 2:1
            // win in kind 2 adds a game, a win and the goals to both rows.
            for (int key : {-1, static_cast<int>(f.Kind)}) {
                ClubRecordRow &row = expected[key];
                ++row.Games;
                row.GoalsFor += own;
                row.GoalsAgainst += other;
                row.Wins += own > other;
                row.Defeats += own < other;
                row.Draws += own == other;
            }
        }
        const std::vector<ClubRecordRow> rows = ClubRecordRows(club);
        // A club without a played fixture this season has nothing to compare.
        if (expected.empty()) continue;
        ASSERT_FALSE(rows.empty()) << "club " << club;
        ASSERT_EQ(rows[0].Season, GameState.Season);
        std::map<int, ClubRecordRow> shown;
        // Rows of earlier seasons are dropped, and the rest get the same keys as the expected map.
        for (const ClubRecordRow &row : rows)
            if (row.Season == GameState.Season) shown[row.SeasonRow ? -1 : row.Kind] = row;
        // With equal sizes an extra row cannot hide. A missing key would give an empty row below
        // and fail on Games.
        ASSERT_EQ(shown.size(), expected.size()) << "club " << club;
        for (const auto &[key, want] : expected) {
            const ClubRecordRow &got = shown[key];
            EXPECT_EQ(got.Games, want.Games) << "club " << club << " kind " << key;
            EXPECT_EQ(got.Wins, want.Wins) << "club " << club << " kind " << key;
            EXPECT_EQ(got.Defeats, want.Defeats) << "club " << club << " kind " << key;
            EXPECT_EQ(got.Draws, want.Draws) << "club " << club << " kind " << key;
            EXPECT_EQ(got.GoalsFor, want.GoalsFor) << "club " << club << " kind " << key;
            EXPECT_EQ(got.GoalsAgainst, want.GoalsAgainst) << "club " << club << " kind " << key;
        }
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// The pair that met most: both orders give the same meetings, mirrored totals, and their count
// equals the archive's meetings of the two.
TEST_F(FiveSeasons, HeadToHeadEqualsTheMeetingsEitherWayRound) {
    std::map<std::pair<int, int>, int> meetings;
    // Ordering the two ids joins both venues under one key: 7 at home to 3 and 3 at home to 7 both
    // count for {3, 7}.
    for (const TPastResult &r : PastResults) ++meetings[{std::min(r.HomeTeam, r.AwayTeam), std::max(r.HomeTeam, r.AwayTeam)}];
    ASSERT_FALSE(meetings.empty());
    auto most = meetings.begin();
    for (auto m = meetings.begin(); m != meetings.end(); ++m)
        if (m->second > most->second) most = m;
    const auto [a, b] = most->first;
    const HeadToHeadView ab = FillHeadToHead(a, b), ba = FillHeadToHead(b, a);
    int winsA = 0, winsB = 0, goalsA = 0, goalsB = 0;
    for (const TPastResult &r : PastResults) {
        if (!((r.HomeTeam == a && r.AwayTeam == b) || (r.HomeTeam == b && r.AwayTeam == a))) continue;
        // Goals are turned to the view of a and b, whoever was at home. A draw raises neither win
        // count, so the draws must be what is left: 6 games with 3 and 1 wins leave 2.
        const int ga = r.HomeTeam == a ? r.HomeGoals : r.AwayGoals, gb = r.HomeTeam == a ? r.AwayGoals : r.HomeGoals;
        goalsA += ga, goalsB += gb, winsA += ga > gb, winsB += gb > ga;
    }
    // With at least four meetings the totals are sums over several matches rather than one result.
    EXPECT_GE(most->second, 4);
    EXPECT_EQ(ab.Games, most->second);
    EXPECT_EQ(ab.Rows.size(), static_cast<std::size_t>(most->second));
    EXPECT_EQ(ab.WinsA, winsA);
    EXPECT_EQ(ab.WinsB, winsB);
    EXPECT_EQ(ab.GoalsA, goalsA);
    EXPECT_EQ(ab.GoalsB, goalsB);
    EXPECT_EQ(ab.Draws, ab.Games - winsA - winsB);
    // Swapping the clubs must swap the A and B sides and leave the number of games alone.
    EXPECT_EQ(ba.Games, ab.Games);
    EXPECT_EQ(ba.WinsA, ab.WinsB);
    EXPECT_EQ(ba.GoalsA, ab.GoalsB);
    EXPECT_EQ(ba.TotalsA, ab.TotalsB);
}

// The club's own log lists exactly the log rows that name it, newest first.
TEST_F(FiveSeasons, ClubLogListsExactlyTheRowsNamingTheClub) {
    ASSERT_FALSE(Transfers.empty());
    int busiest = 0, most = -1;
    for (int club = 0; club < Clubs(); ++club) {
        std::vector<int32_t> want;
        // Counts down from the last index to 0 and does not run at all on an empty log. The order
        // matters, because the vectors are compared element by element.
        for (std::size_t i = Transfers.size(); i-- > 0;)
            if (Transfers[i].FromTeam == club || Transfers[i].ToTeam == club) want.push_back(static_cast<int32_t>(i));
        std::vector<int32_t> got;
        for (const TransferLogRow &row : FillTransferLog(ClubTransferLog, club)) got.push_back(row.Row);
        ASSERT_EQ(got, want) << "club " << club;
        if (static_cast<int>(want.size()) > most) most = static_cast<int>(want.size()), busiest = club;
    }
    EXPECT_GT(most, 0) << "club " << busiest;
    // The whole log shows at most TransferLogLimit rows, while each club's own log had to match in
    // full above.
    EXPECT_EQ(FillTransferLog(WholeTransferLog, -1).size(), std::min(Transfers.size(), TransferLogLimit));
}
}  // namespace
