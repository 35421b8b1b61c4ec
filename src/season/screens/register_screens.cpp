/*
 * Ties three screen ids to their forms for the registry; the world build alone is modal, while the
 * settings and the club choice are modeless.
 */
#include "season/screens/register_screens.h"

#include "platform/screen_registry.h"
#include "season/screens/club_choice_screen.h"
#include "season/screens/new_game_settings_screen.h"
#include "season/screens/world_build_window.h"

void RegisterSeasonScreens() {
    RegisterScreen({ScreenId::NewGame, "TForm9", ScreenMode::Modeless, BuildForm<TForm9>});
    RegisterScreen({ScreenId::ClubChoice, "TForm56", ScreenMode::Modeless, BuildForm<TForm56>});
    RegisterScreen({ScreenId::WorldBuild, "TForm12", ScreenMode::Modal, BuildForm<TForm12>});
}
