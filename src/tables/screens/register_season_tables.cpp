/*
 * Registers the screens for the season's tables, brackets and matches, each as a modal form under
 * its screen id. Forms that need nothing from the request use BuildForm; the others have a lambda
 * that picks out the request fields their constructor takes.
 */
#include "platform/screen_registry.h"
#include "tables/screens/cup_bracket_screen.h"
#include "tables/screens/match_viewer_screen.h"
#include "tables/screens/national_tournament_screen.h"
#include "tables/screens/register_screens.h"
#include "tables/screens/round_results_screen.h"
#include "tables/screens/standings_screen.h"

void RegisterSeasonTableScreens() {
    RegisterScreen({ScreenId::Standings, "TForm36", ScreenMode::Modal, BuildForm<TForm36>});
    // The report comes before the side; the constructor takes both as int, so swapping them would
    // still compile.
    RegisterScreen({ScreenId::MatchViewer, "TForm52", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm52(r.Report, r.Side, parent); }});
    RegisterScreen({ScreenId::NationalTournament, "TForm78", ScreenMode::Modal, BuildForm<TForm78>});
    RegisterScreen({ScreenId::RoundResults, "TForm63", ScreenMode::Modal, BuildForm<TForm63>});
    RegisterScreen({ScreenId::CupBracket, "TForm35", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm35(r.Country, parent); }});
    RegisterScreen({ScreenId::ContinentalBracket, "TForm69", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm69(r.Kind, parent); }});
}
