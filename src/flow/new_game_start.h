#pragma once
// The new game as the app runs it: the world build with the settings file's copies taken at their
// point of the build (the season layer below does not read the settings file).
#include <cstdint>
#include <functional>

#include "season/new_game.h"

// BuildWorld with ReadGameSettings as its settings step; progress gets the build's points.
WorldBuildResult BuildNewGameWorld(std::function<void(int32_t)> progress = {});
// StartNewGame with ReadGameSettings as its settings step (headless runs of the whole new game).
WorldBuildResult StartNewGameWithSettingsFile(const NewGameSettings &settings,
                                              std::function<void(int32_t)> progress = {});
