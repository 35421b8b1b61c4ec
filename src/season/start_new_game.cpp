// The whole new game in one call, as a player would make it on the new-game screens.
#include "season/new_game.h"
#include "season/new_game_lists.h"
#include "season/world_build_steps.h"
#include "state/tables.h"

namespace {
// Compares exact file names and stops at the shorter of the club count and the name list; -1 means
// that no club came from this file.
int ClubMadeFrom(const std::string &file) {
    for (int team = 0; team < GameState.ClubCount && team < static_cast<int>(ClubFileNames.size()); ++team)
        if (ClubFileNames[static_cast<std::size_t>(team)] == file) return team;
    return -1;
}
}  // namespace

// A refused step leaves through AbandonNewGame, which resets the game, so BuildWorld runs only
// after every coach's choice was accepted.
WorldBuildResult StartNewGame(const NewGameSettings &settings, const WorldBuildHooks &hooks) {
    ScanClubFiles();
    NewGameSettings confirmed = settings;
    // The number of humans follows the list of coaches, whatever count the caller had set.
    confirmed.HumanCount = static_cast<int32_t>(settings.Coaches.size());
    if (ConfirmNewGameSettings(confirmed) != SettingsOutcome::Confirmed) return AbandonNewGame(u"settings refused");
    for (std::size_t k = 0; k < settings.Coaches.size(); ++k) {
        const HumanCoachChoice &coach = settings.Coaches[k];
        // A club index of 0 or more wins; the file name is looked up only when the index is
        // negative.
        const int club = coach.Club >= 0 ? coach.Club : ClubMadeFrom(coach.ClubFile);
        if (ChooseHumanClub(static_cast<int>(k) + 1, club, coach.Name) != ClubChoiceOutcome::Chosen)
            return AbandonNewGame(u"club choice refused");
    }
    return BuildWorld(hooks);
}
