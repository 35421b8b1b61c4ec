/*
 * Enters three screens in the screen registry, each with its builder function: the line-up and
 * in-match screens are modal, while the round screen is modeless.
 */
#include "match/screens/register_screens.h"

#include "match/screens/in_match_screen.h"
#include "match/screens/lineup_screen.h"
#include "match/screens/round_screen.h"
#include "platform/screen_registry.h"
#include "state/tables.h"

namespace {
GameForm *BuildLineupScreen(const ScreenRequest &request, QWidget *parent) {
    // A negative team, such as -1, stands for the current club; 0 and above are taken as given.
    const int32_t team = request.Team >= 0 ? request.Team : GameState.CurrentClub;
    return new TForm87(team, LineupNationalMode, parent);
}

GameForm *BuildInMatchScreen(const ScreenRequest &request, QWidget *parent) { return new TForm88(request, parent); }

GameForm *BuildRoundScreen(const ScreenRequest &, QWidget *parent) { return new TForm46(parent); }
}  // namespace

void RegisterMatchScreens() {
    RegisterScreen({ScreenId::Lineup, "TForm87", ScreenMode::Modal, BuildLineupScreen});
    RegisterScreen({ScreenId::InMatch, "TForm88", ScreenMode::Modal, BuildInMatchScreen});
    RegisterScreen({ScreenId::RoundScreen, "TForm46", ScreenMode::Modeless, BuildRoundScreen});
}
