/*
 * Runs the season layer's world build with its hooks filled from the match and settings code. Both
 * entry points move the progress callback into the hooks, build, and pass the result through
 * MarkFirstWindow, which hands it back unchanged.
 */
#include "flow/new_game_start.h"

#include <utility>

#include "flow/game_settings.h"
#include "flow/main_window_day.h"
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

// The first main window of a new game leaves out only its first turn's start events and autosave.
WorldBuildResult MarkFirstWindow(WorldBuildResult result) {
    // Assigned on both outcomes: a build that failed, or one that opens on another screen, also
    // clears a mark left from before.
    NewGameWindowPending = result.Built && result.First.Screen == ScreenId::MainWindow;
    return result;
}
}  // namespace

WorldBuildResult BuildNewGameWorld(std::function<void(int32_t)> progress) {
    return MarkFirstWindow(BuildWorld(EveryStep(std::move(progress))));
}

WorldBuildResult StartNewGameWithSettingsFile(const NewGameSettings &settings,
                                              std::function<void(int32_t)> progress) {
    return MarkFirstWindow(StartNewGame(settings, EveryStep(std::move(progress))));
}
