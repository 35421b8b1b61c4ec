/*
 * Connects the game to its Qt user interface: one function registers the screens of each module,
 * the other puts the Qt prompts behind the ports.
 */
#include "app/game_screens.h"

#include <memory>

#include "club/screens/register_career_prompts.h"
#include "club/screens/register_market_prompts.h"
#include "club/screens/register_screens.h"
#include "editor/screens/register_screens.h"
#include "flow/screens/register_screens.h"
#include "flow/screens/save_name_prompt.h"
#include "match/screens/register_match_prompts.h"
#include "match/screens/register_screens.h"
#include "platform/platform_screens.h"
#include "platform/qt_interaction.h"
#include "season/screens/register_screens.h"
#include "tables/screens/register_screens.h"

void RegisterGameScreens() {
    RegisterPlatformScreens();
    RegisterFlowScreens();
    RegisterSeasonScreens();
    RegisterMatchScreens();
    RegisterClubScreens();
    RegisterTablesScreens();
    RegisterEditorScreens();
}

// The objects are handed over as shared pointers and no copy is kept here, so they live as long as
// the ports hold them.
void InstallScreenPorts() {
    InstallUserPort(std::make_shared<QtInteraction>());
    InstallSavePort(std::make_shared<QtSavePrompts>());
    InstallMatchPort(std::make_shared<QtMatchPrompts>());
    InstallMarketPort(std::make_shared<QtMarketPrompts>());
    InstallCareerPort(std::make_shared<QtCareerPrompts>());
}
