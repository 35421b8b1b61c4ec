#include "tables/screens/register_screens.h"

void RegisterHistoryScreens() {}
