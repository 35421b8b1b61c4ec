// The screen a new game opens on.
#include "season/cup_participation.h"
#include "season/new_game.h"
#include "season/new_season_start.h"
#include "state/tables.h"

namespace {
constexpr int NationalCupKind = 2, LeagueKind = 1;
// The first league day of the calendar of 10-club divisions.
constexpr int FirstTenClubLeagueDay = 45;
}  // namespace

ScreenRequest FirstScreenRequest(const WorldBuildHooks &hooks) {
    if (GameState.CurrentKind != NationalCupKind || HasHumanCountryCupFixtures()) return SeasonStartMainWindow();
    if (HasNationalCupFixtures()) {
        // Nobody has a turn today: the computer picks every line-up and the day is played at once.
        RoundSection = 0;
        if (hooks.SelectComputerLineups) hooks.SelectComputerLineups();
        ScreenRequest request;
        request.Screen = ScreenId::RoundScreen;
        request.Kind = GameState.CurrentKind;
        request.Cursor = ScreenCursor::HourglassWhileCreated;
        return request;
    }
    // Every cup starts at its second phase: the season opens on the first league day.
    GameState.CupPhase += 1;
    GameState.CurrentKind = LeagueKind;
    GameState.CurrentDay = FirstTenClubLeagueDay;
    return SeasonStartMainWindow();
}
