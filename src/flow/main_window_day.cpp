#include "flow/main_window_day.h"

bool NewGameWindowPending = false;
bool TurnEventsPending = false;

MainWindowOpening OpenMainWindowDay() { return {}; }
bool RunFirstTurnEvents() { return false; }
ScreenRequest PressPlay() { return {}; }
bool AutosaveOnOpening() { return false; }
ScreenRequest ScreenAfterLoad() { return {}; }
