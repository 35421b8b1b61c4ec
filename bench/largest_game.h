#pragma once
// The largest new game the generated files give (every offered country, six human coaches, every
// competition on) and its seasons played headless as the game plays them: each day's match day at
// once with the computer's line-up for the human sides, the results screen's settling, Continue,
// and at the season's end the rollover and the new season's first day.
#include <cstdint>
#include <memory>

#include "club/career_prompts.h"
#include "flow/day_cycle.h"
#include "flow/new_game_start.h"
#include "flow/new_season_first_day.h"
#include "flow/results_view.h"
#include "match/match_day.h"
#include "season/season_rollover.h"
#include "state/fixed_tables.h"
#include "state/paths.h"
#include "state/tables.h"

namespace bench {

inline NewGameSettings LargestNewGame() {
    NewGameSettings settings;
    for (const OfferedCountry &offered : ScanClubFiles().Offered) settings.Countries.push_back(offered.Country);
    settings.LeagueFormat = TwentyClubDivisions;
    // Clubs of the chosen countries are numbered from 0 in league order, so these lie in several.
    for (int k = 0; k < MaxHumanCoaches; ++k) settings.Coaches.push_back({k * 97, u"Coach", ""});
    return settings;
}

// The six coaches stay in the game: one who lost his club takes the first job offered to him.
class CoachesWhoStay : public AutomaticCareerPrompts {
public:
    int ChooseJobOffer(const JobOfferPrompt &prompt) override {
        const bool unemployed = prompt.Coach >= 0 && prompt.Coach < static_cast<int>(Coaches.size()) &&
                                Coaches[static_cast<std::size_t>(prompt.Coach)].Team < 0;
        return unemployed && prompt.Clubs[0] >= 0 ? 0 : -1;
    }
};

// Builds the largest new game from the generated world, its coaches staying in the game; the answer
// is its first screen, or None when the build failed.
inline ScreenRequest StartLargestGame() {
    InstallCareerPort(std::make_shared<CoachesWhoStay>());
    SetDataRoot(QUORVANEL_GAME_DIR);
    InitFixedTables();
    const WorldBuildResult result = StartNewGameWithSettingsFile(LargestNewGame());
    return result.Built ? result.First : ScreenRequest{};
}

// One day from the screen Continue answered to the next Continue; the answer of that one.
inline ScreenRequest PlayDayThroughTheCycle(const ScreenRequest &next) {
    // On the round screen the computer's line-ups are built already; elsewhere the human sides
    // take the computer's line-up.
    if (next.Screen != ScreenId::RoundScreen) BuildTodaysComputerLineups();
    PlayMatchDayAtOnce();
    SettleTablesOfTheDay();
    return ContinueAfterDay();
}

// The days from `next` to the season summary, then the rollover the summary runs; the answer is the
// summary's request.
inline ScreenRequest PlayToTheSeasonEnd(ScreenRequest next) {
    for (int days = 0; next.Screen != ScreenId::SeasonSummary && days <= CalendarDays; ++days)
        next = PlayDayThroughTheCycle(next);
    GameState.NationalTournamentOver = 0;
    GameState.CurrentNationalTeam = 0;
    StartNewSeason();
    return next;
}

// A whole season from the summary of the one before: its first day through the season summary's
// Continue, every day after it, and its rollover.
inline void PlaySeasonFromTheSummary() { PlayToTheSeasonEnd(OpenFirstDayOfNewSeason()); }

}  // namespace bench
