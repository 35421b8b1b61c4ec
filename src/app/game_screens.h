#pragma once
// Registers the forms of every screens folder with the screen registry; the app calls it once at
// start, the screen tests before they open anything.
void RegisterGameScreens();
