/*
 * Fills the screen registry with one entry per screen, tying an id to a form name, a mode and a
 * builder, so other code can open a screen by its id without including its header.
 */
#include "flow/screens/register_screens.h"

#include "flow/screens/about_box.h"
#include "flow/screens/load_screen.h"
#include "flow/screens/options_screen.h"
#include "flow/screens/results_screen.h"
#include "flow/screens/overwrite_dialog.h"
#include "flow/screens/save_name_dialog.h"
#include "flow/screens/season_summary_screen.h"
#include "flow/screens/start_menu.h"
#include "platform/screen_registry.h"

void RegisterFlowScreens() {
    // Screens that stay open or hand over to the next are modeless; the modal ones give their
    // opener a result to wait for, as the load screen does.
    RegisterScreen({ScreenId::StartMenu, "TForm1", ScreenMode::Modeless, BuildForm<TForm1>});
    RegisterScreen({ScreenId::LoadGame, "TForm21", ScreenMode::Modal, BuildForm<TForm21>});
    RegisterScreen({ScreenId::Options, "TForm32", ScreenMode::Modal, BuildForm<TForm32>});
    RegisterScreen({ScreenId::SaveName, "TForm40", ScreenMode::Modal, BuildForm<TForm40>});
    RegisterScreen({ScreenId::OverwriteQuestion, "TForm41", ScreenMode::Modal, BuildForm<TForm41>});
    RegisterScreen({ScreenId::About, "TForm45", ScreenMode::Modal, BuildForm<TForm45>});
    RegisterScreen({ScreenId::Results, "TForm67", ScreenMode::Modeless, BuildForm<TForm67>});
    RegisterScreen({ScreenId::SeasonSummary, "TForm26", ScreenMode::Modeless, BuildForm<TForm26>});
}
