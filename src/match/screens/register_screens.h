#pragma once
// Registers the screens of the match day: the round screen, the line-up screen and the in-match screen.
void RegisterMatchScreens();
