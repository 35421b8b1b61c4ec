#include "flow/new_game_start.h"

#include <utility>

#include "flow/game_settings.h"
#include "match/ai_lineups.h"
#include "match/referee_draw.h"

namespace {
WorldBuildHooks EveryStep(std::function<void(int32_t)> progress) {
    WorldBuildHooks hooks;
    hooks.Progress = std::move(progress);
    hooks.ReadSettings = ReadGameSettings;
    hooks.DrawDayReferees = DrawReferees;
    hooks.SelectComputerLineups = SelectAiLineups;
    return hooks;
}
}  // namespace

WorldBuildResult BuildNewGameWorld(std::function<void(int32_t)> progress) {
    return BuildWorld(EveryStep(std::move(progress)));
}

WorldBuildResult StartNewGameWithSettingsFile(const NewGameSettings &settings,
                                              std::function<void(int32_t)> progress) {
    return StartNewGame(settings, EveryStep(std::move(progress)));
}
