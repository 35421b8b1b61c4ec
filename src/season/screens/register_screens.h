#pragma once
// Registers the screens of a new game: the settings, each coach's club choice, the world build.
void RegisterSeasonScreens();
