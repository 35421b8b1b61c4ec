/*
 * Builds a seeded new game and drives it season by season without screens. PlayToTheSummary feeds
 * each ScreenRequest from ContinueAfterDay into the next PlayDay until the season summary, then
 * runs the rollover. All progress lives in the global tables and GameState, so the functions
 * continue whatever game is running.
 */
#include "support/history_game.h"

#include <vector>

#include "flow/day_cycle.h"
#include "flow/new_game_start.h"
#include "flow/new_season_first_day.h"
#include "flow/results_view.h"
#include "match/match_day.h"
#include "season/season_rollover.h"
#include "state/codepage.h"
#include "state/fixed_tables.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/generated_world.h"

namespace {
// The day's screens played as a coach who takes no part would: the computer's line-ups for the
// human sides (on the round screen they are built already).
ScreenRequest PlayDay(const ScreenRequest &next) {
    if (next.Screen != ScreenId::RoundScreen) BuildTodaysComputerLineups();
    PlayMatchDayAtOnce();
    SettleTablesOfTheDay();
    return ContinueAfterDay();
}

void PlayToTheSummary(ScreenRequest next) {
    // The day count keeps a season that never asks for the summary from looping forever.
    for (int days = 0; next.Screen != ScreenId::SeasonSummary && days <= CalendarDays; ++days) next = PlayDay(next);
    // The season summary's creation: its rollover.
    GameState.NationalTournamentOver = 0;
    GameState.CurrentNationalTeam = 0;
    StartNewSeason();
}
}  // namespace

bool PlayHistoryGame(int seasons, std::string &error) {
    InitFixedTables();
    // Lives only for this call: the earlier data root is back on return, so a later
    // PlayHistorySeasons runs under the caller's root.
    GeneratedWorldRoot root;
    const std::vector<int32_t> every = OfferedCountries();
    if (every.size() < 3) {
        error = "fewer than three offered countries";
        return false;
    }
    const std::vector<int32_t> three{every[0], every[1], every[2]};
    // Seeded before the build, so its draws start from the same state each run.
    SeedRandom(2010);
    const WorldBuildResult built =
        StartNewGameWithSettingsFile(SettingsFor(three, TwentyClubDivisions, ChoosableClubFiles(three, 2)));
    if (!built.Built) {
        error = Utf16ToUtf8(built.Error);
        return false;
    }
    if (seasons <= 0) return true;
    PlayToTheSummary(built.First);
    // The first season starts from the request the build returned, the others from a rollover: 3
    // seasons are one above and two here.
    PlayHistorySeasons(seasons - 1);
    return true;
}

void PlayHistorySeasons(int seasons) {
    for (int s = 0; s < seasons; ++s) PlayToTheSummary(OpenFirstDayOfNewSeason());
}
