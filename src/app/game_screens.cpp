#include "app/game_screens.h"

#include "flow/screens/register_screens.h"
#include "platform/platform_screens.h"

void RegisterGameScreens() {
    RegisterPlatformScreens();
    RegisterFlowScreens();
}
