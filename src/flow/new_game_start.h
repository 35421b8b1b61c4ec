#pragma once
// The new game as the app runs it: the world build with the steps the season layer leaves to the
// layers above it, each at its point of the build: the settings file's copies, the first day's
// referees and, when the game opens on the round screen, the computer's line-ups.
#include <cstdint>
#include <functional>

#include "season/new_game.h"

// BuildWorld with every step; progress gets the build's points.
WorldBuildResult BuildNewGameWorld(std::function<void(int32_t)> progress = {});
// StartNewGame with every step (headless runs of the whole new game).
WorldBuildResult StartNewGameWithSettingsFile(const NewGameSettings &settings,
                                              std::function<void(int32_t)> progress = {});
