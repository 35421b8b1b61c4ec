/*
 * Carries the game from the season summary to the first day with play and chooses the screen it
 * opens on. Human coaches of clubs without a division go first, then the calendar moves on, and
 * the kind of day found there decides the rest. A day that concerns a human coach opens the main
 * window; other days open the round screen, except that a national-cup day leaves the choice to
 * FirstScreenRequest.
 */
#include "season/new_season_start.h"

#include <algorithm>

#include "club/loans.h"
#include "club/participation.h"
#include "club/sacking.h"
#include "season/calendar.h"
#include "season/cup_participation.h"
#include "season/new_game.h"
#include "state/tables.h"

namespace {
constexpr int NationalCupKind = 2;

// A kind without a case counts as a day without human play, so it ends on the round screen.
bool HumanTeamPlaysToday(int kind) {
    switch (kind) {
    case 0: return true;
    case 1: return HasHumanClubs();
    case 2: return HasHumanCountryCupFixtures();
    case 4: return HasHumanClubInContinentalCup1();
    case 6: return HasHumanClubInContinentalCup2();
    case 7: return HasHumanNationalTeamInTournament();
    default: return false;
    }
}
}  // namespace

ScreenRequest SeasonStartMainWindow() {
    SkipTurnEvents = true;
    ScreenRequest request;
    request.Screen = ScreenId::MainWindow;
    request.Team = GameState.CurrentClub;
    request.Kind = GameState.CurrentKind;
    request.Cursor = ScreenCursor::HourglassWhileCreated;
    return request;
}

ScreenRequest StartFirstDayOfNewSeason(const NewSeasonStartHooks &hooks) {
    // The smaller of the two limits keeps the loop inside Teams even when the stored count is
    // larger than the table.
    const int clubs = std::min<int>(GameState.ClubCount, static_cast<int>(Teams.size()));
    for (int club = 0; club < clubs; ++club) {
        const TTeam &t = Teams[static_cast<std::size_t>(club)];
        if (t.Human && t.Division == 0) DismissHumanCoach(club);
    }
    GameState.CurrentDay = 1;
    Friendlies.clear();
    ArchivedEvents.clear();
    if (GameState.HumanCount > 0 && hooks.OfferFriendlies) hooks.OfferFriendlies();
    AdvanceToNextMatchDay();
    // Kind and date are read only after AdvanceToNextMatchDay has moved CurrentDay away from 1.
    const int kind = Calendar[GameState.CurrentDay].Kind;
    GameState.CurrentKind = kind;
    ReturnExpiredLoans(Calendar[GameState.CurrentDay].Date);
    const bool humanPlays = HumanTeamPlaysToday(kind);
    if (hooks.DrawDayReferees) hooks.DrawDayReferees();
    if (humanPlays) return SeasonStartMainWindow();
    if (kind == NationalCupKind) {
        // Nobody's club plays the cup today: as at a new game, the round screen when any country has
        // first-round matches, else the cups start at their second phase on the first league day.
        WorldBuildHooks firstDay;
        // Only the line-up hook is handed on, as the day's referees are already drawn.
        // FirstScreenRequest picks the line-ups itself if it opens the round screen, so this
        // branch returns before the call further down.
        firstDay.SelectComputerLineups = hooks.SelectComputerLineups;
        return FirstScreenRequest(firstDay);
    }
    RoundSection = kind == 4 || kind == 6 ? 1 : 0;
    if (hooks.SelectComputerLineups) hooks.SelectComputerLineups();
    ScreenRequest request;
    request.Screen = ScreenId::RoundScreen;
    request.Kind = kind;
    request.Cursor = ScreenCursor::HourglassWhileCreated;
    return request;
}
