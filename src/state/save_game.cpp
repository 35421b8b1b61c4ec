/*
 * Names, writes and reopens saved games for the running session. SaveGame first settles a name,
 * then fills the descriptive fields of GameState and only then writes, because those fields are
 * part of the record that goes into the file. LoadSavedGame adjusts the session state only after
 * the read reports Loaded. Both pass the name through IsSafeFileName before a path is built from
 * it, and both report failure through UserPort.
 */
#include "state/save_game.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "state/interaction.h"
#include "state/paths.h"
#include "state/tables.h"

namespace {
std::string TeamName(int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= Teams.size()) return {};
    return Teams[static_cast<std::size_t>(team)].Name.str();
}

std::string CoachNameOfTeam(int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= Teams.size()) return {};
    int coach = Teams[static_cast<std::size_t>(team)].Coach;
    if (coach < 0 || static_cast<std::size_t>(coach) >= Coaches.size()) return {};
    return Coaches[static_cast<std::size_t>(coach)].Name.str();
}

bool StartsWith(const std::string &text, const std::string &prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWithSaveExtension(const std::string &name) {
    // Without this guard the unsigned size() - 4 would wrap on a shorter name and substr would
    // throw.
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".s10";
}
}  // namespace

void SetSaveDescriptions() {
    int club = GameState.CurrentClub;
    GameState.SaveCoachName = CoachNameOfTeam(club);
    std::string team = TeamName(club);
    // From kind 7 on the national team leads and the club follows in brackets. With 25 characters
    // kept, a 15-letter national team leaves room for " (" and 8 letters of the club.
    if (GameState.CurrentKind >= 7) team = TeamName(GameState.CurrentNationalTeam) + " (" + team + ")";
    GameState.SaveTeamName = team;  // the record keeps the first 25 characters
}

void SaveGame() {
    if (GameState.SaveName.empty()) {
        std::string chosen = UserPort().AskSaveName();
        if (!chosen.empty()) GameState.SaveName = chosen;
    }
    // Still empty means no name was given: nothing is written and no message appears.
    if (GameState.SaveName.empty()) return;
    std::string name = GameState.SaveName.str();
    SetSaveDescriptions();
    // A name that came from a damaged save could point elsewhere; it must stay in "sav".
    if (!IsSafeFileName(name) || !WriteSaveFile(SaveFilePath(name)))
        UserPort().ShowMessage(u"Error saving");
}

bool SaveNamePrefixTaken(const std::string &typedName) {
    std::error_code error;
    // The error_code overloads turn a missing folder or a failed step into the end of the loop, so
    // the answer is then false.
    std::filesystem::directory_iterator it(DataPath("sav"), error), end;
    for (; !error && it != end; it.increment(error)) {
        std::string file = it->path().filename().string();
        if (StartsWith(file, typedName) && EndsWithSaveExtension(file)) return true;
    }
    return false;
}

bool IsValidSaveName(const std::string &typedName) {
    // SaveNameFor cuts at 50 characters, so the comparison fails for names that are too long: 46
    // typed characters plus ".s10" fit, 47 do not.
    return IsSafeFileName(typedName) && SaveNameFor(typedName) == typedName + ".s10";
}

std::string SaveNameFor(const std::string &typedName) {
    std::string name = typedName + ".s10";
    return name.size() > 50 ? name.substr(0, 50) : name;
}

LoadOutcome LoadSavedGame(const std::string &fileName) {
    LoadOutcome outcome =
        IsSafeFileName(fileName) ? ReadSaveFile(SaveFilePath(fileName)) : LoadOutcome::CannotOpen;
    if (outcome == LoadOutcome::CannotOpen) {
        UserPort().ShowMessage(u"Error");
        return outcome;
    }
    if (outcome == LoadOutcome::InvalidFile) {
        UserPort().ShowMessage(u"Invalid file");
        return outcome;
    }
    // Set after the read, which replaces GameState, so the next save goes back to the file that
    // was opened.
    GameState.SaveName = fileName;
    AutosaveCounter = 0;
    SkipTurnEvents = true;
    return outcome;
}
