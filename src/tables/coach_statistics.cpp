// A coach's record at one club for one season.
#include <string_view>

#include "state/table_rows.h"
#include "state/tables.h"
#include "tables/history_writers.h"
#include "tables/statistics_index.h"

namespace {
// The state championships never count towards the prestige that ignores them.
constexpr int StateChampionshipKind = 3;

void AddRankingPoints(TCoachSeason &row, int coach, int value) {
    row.RankingPoints += value;
    if (TCoach *c = RowAt(Coaches, coach)) {
        c->Prestige += value;
        if (GameState.CurrentKind != StateChampionshipKind) c->PrestigeNoState += value;
    }
}

void CountItem(TCoachSeason &row, int coach, int value, std::string_view item) {
    if (item == "j") ++row.Games;
    else if (item == "v") ++row.Wins;
    else if (item == "d") ++row.Defeats;
    else if (item == "tit") ++row.Titles;
    else if (item == "pr") AddRankingPoints(row, coach, value);
}
}  // namespace

void UpdateCoachStats(int coach, int team, int value, std::string_view item) {
    if (coach < 0) return;
    const int season = GameState.Season;
    const int row = FindCoachSeason(coach, team, season);
    if (row >= 0) {
        CountItem(CoachSeasons[static_cast<std::size_t>(row)], coach, value, item);
        return;
    }
    // The first call of a season only opens the row, whatever it was meant to count: callers make a
    // game or title call first, before any points.
    TCoachSeason created{};
    created.Coach = coach;
    created.Games = 1;
    created.Team = team;
    created.Season = season;
    AppendCoachSeason(created);
}
