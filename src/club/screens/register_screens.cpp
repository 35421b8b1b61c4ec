/*
 * Runs the registration of each group of club screens in turn.
 */
#include "club/screens/register_screens.h"

void RegisterClubScreens() {
    RegisterMainWindowScreens();
    RegisterRoundEventScreens();
    RegisterMarketScreens();
    RegisterClubAffairsScreens();
    RegisterCareerScreens();
}
