#include "flow/new_game_start.h"

#include <utility>

#include "flow/game_settings.h"

WorldBuildResult BuildNewGameWorld(std::function<void(int32_t)> progress) {
    WorldBuildHooks hooks;
    hooks.Progress = std::move(progress);
    hooks.ReadSettings = ReadGameSettings;
    return BuildWorld(hooks);
}

WorldBuildResult StartNewGameWithSettingsFile(const NewGameSettings &settings,
                                              std::function<void(int32_t)> progress) {
    WorldBuildHooks hooks;
    hooks.Progress = std::move(progress);
    hooks.ReadSettings = ReadGameSettings;
    return StartNewGame(settings, hooks);
}
