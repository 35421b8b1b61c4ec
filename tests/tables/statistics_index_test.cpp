#include <gtest/gtest.h>

#include "state/save_file.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/temp_data_root.h"
#include "tables/history_writers.h"

namespace {
constexpr int HistoryRows = 300'000;
constexpr int Scorer = 7;
constexpr std::size_t FirstRow = 123'456;
constexpr std::size_t LastRow = HistoryRows - 1;

// Three hundred other seasons of ten players at a hundred clubs, every key once, except that the
// scorer's row for this season at club 0 stands at FirstRow and again, later, at LastRow.
void FillSeasonHistory() {
    PlayerSeasons.resize(HistoryRows);
    for (int i = 0; i < HistoryRows; ++i) {
        TPlayerSeason &row = PlayerSeasons[static_cast<std::size_t>(i)];
        row = {};
        row.Player = 1 + i % 10;
        row.Team = (i / 10) % 100;
        row.Season = WorldSeason + 1 + i / 1000;
    }
    for (std::size_t at : {FirstRow, LastRow}) {
        PlayerSeasons[at].Player = Scorer;
        PlayerSeasons[at].Season = WorldSeason;
        PlayerSeasons[at].Team = 0;
    }
}

void ScorerScores() { RecordPlayerEvent(Scorer, 0, 1, "gol"); }
}  // namespace

TEST(StatisticsIndex, FirstMatchingRowThroughALongGameALoadAndAReset) {
    TempDataRoot root;
    BuildClubWorld(100);
    GameState.FormatTag = 10;
    for (int p = 1; p <= 10; ++p) AddWorldPlayer(0, 25);
    FillSeasonHistory();

    ScorerScores();
    ASSERT_EQ(PlayerSeasons.size(), static_cast<std::size_t>(HistoryRows));
    EXPECT_EQ(PlayerSeasons[FirstRow].Goals, 1);
    EXPECT_EQ(PlayerSeasons[LastRow].Goals, 0);
    const auto saved = root.Path() / "history.s10";
    ASSERT_TRUE(WriteSaveFile(saved));

    // The first row rewritten in place to another season: the later copy is now the first.
    PlayerSeasons[FirstRow].Season = WorldSeason - 1;
    ScorerScores();
    EXPECT_EQ(PlayerSeasons[LastRow].Goals, 1);
    ASSERT_EQ(PlayerSeasons.size(), static_cast<std::size_t>(HistoryRows));

    ASSERT_EQ(ReadSaveFile(saved), LoadOutcome::Loaded);
    ScorerScores();
    EXPECT_EQ(PlayerSeasons[FirstRow].Goals, 2);
    EXPECT_EQ(PlayerSeasons[LastRow].Goals, 0);
    ASSERT_EQ(PlayerSeasons.size(), static_cast<std::size_t>(HistoryRows));

    // A player of a new season at another club gets a row at the end.
    RecordPlayerEvent(Scorer, 5, 1, "j");
    ASSERT_EQ(PlayerSeasons.size(), static_cast<std::size_t>(HistoryRows) + 1);
    EXPECT_EQ(PlayerSeasons.back().Team, 5);
    EXPECT_EQ(FindPlayerSeason(Scorer, WorldSeason, 5), HistoryRows);

    BuildClubWorld(1);  // a reset empties every table
    for (int p = 1; p <= 10; ++p) AddWorldPlayer(0, 25);
    ScorerScores();
    ASSERT_EQ(PlayerSeasons.size(), 1u);
    EXPECT_EQ(PlayerSeasons[0].Goals, 1);
}

TEST(StatisticsIndex, SwappedClearedAndRewrittenTablesAreFollowed) {
    BuildClubWorld(1);
    const int p = AddWorldPlayer(0, 25);
    RecordPlayerEvent(p, 0, 1, "gol");
    RecordPlayerEvent(p, 0, 1, "j");
    UpdateCoachStats(0, 0, 0, "j");

    // Swapped for another table without a word to the index.
    std::vector<TCompetitionCount> other = {{p, 5, 2, 0}, {p, 9, 1, 0}, {p, 4, 1, 0}};
    CompetitionGoals.swap(other);
    RecordPlayerEvent(p, 0, 1, "gol");
    EXPECT_EQ(CompetitionGoals[1].Count, 10);
    EXPECT_EQ(CompetitionGoals[2].Count, 4);

    // Emptied at the end of a season.
    CompetitionGames.clear();
    RecordPlayerEvent(p, 0, 1, "j");
    ASSERT_EQ(CompetitionGames.size(), 1u);
    EXPECT_EQ(CompetitionGames[0].Count, 1);

    // Rewritten in place, same size and storage: the caller says so.
    UpdateCoachStats(0, 1, 0, "j");
    CoachSeasons[1].Team = 5;
    InvalidateStatisticsIndex();
    UpdateCoachStats(0, 5, 0, "v");
    ASSERT_EQ(CoachSeasons.size(), 2u);
    EXPECT_EQ(CoachSeasons[1].Wins, 1);
    // A row that lost its key is noticed even unannounced.
    CoachSeasons[1].Team = 6;
    EXPECT_EQ(FindCoachSeason(0, 5, WorldSeason), -1);
    EXPECT_EQ(FindCoachSeason(0, 6, WorldSeason), 1);
    EXPECT_EQ(FindCoachSeason(0, 0, WorldSeason), 0);
}
