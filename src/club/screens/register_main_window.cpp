#include "club/screens/register_screens.h"

void RegisterMainWindowScreens() {}
