/*
 * Takes a save or a load from the player's request to the save file and back, showing failures
 * through UserPort. GameState.SaveName links the two directions: it holds Windows-1252 text while
 * the functions here pass names as UTF-8, a save reads it to find its target, and a newly chosen
 * name or a successful load sets it. SaveGame settles the name first, then fills the descriptions,
 * then writes. The name checks share one measure, the record's capacity in bytes, so a name that
 * CheckSaveName accepts comes back whole from SaveNameFor.
 */
#include "flow/save_game.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "flow/main_window_day.h"
#include "flow/save_list.h"
#include "flow/save_prompts.h"
#include "season/calendar.h"
#include "state/codepage.h"
#include "state/interaction.h"
#include "state/paths.h"
#include "state/tables.h"

namespace {
// Gives empty text for a negative index or one past the table.
std::string TeamName(int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= Teams.size()) return {};
    return Teams[static_cast<std::size_t>(team)].Name.str();
}

// Both links are range-checked, team to coach and coach to name, so a team with no coach in the
// table gives empty text.
std::string CoachNameOfTeam(int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= Teams.size()) return {};
    int coach = Teams[static_cast<std::size_t>(team)].Coach;
    if (coach < 0 || static_cast<std::size_t>(coach) >= Coaches.size()) return {};
    return Coaches[static_cast<std::size_t>(coach)].Name.str();
}

std::string LowerAscii(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // UTF-8 bytes above 127 would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "name*.s10" as a file-name pattern: any case, as saves copied from other systems may be named.
bool MatchesSavePattern(const std::string &file, const std::string &typedName) {
    std::string lowerFile = LowerAscii(file);
    std::string prefix = LowerAscii(typedName);
    // The length test comes first: it keeps the subtraction from wrapping and stops prefix and
    // extension from overlapping. Typed "cup" matches "Cup2.S10" and also "cup.s10", which has
    // exactly 3 + 4 characters.
    return lowerFile.size() >= prefix.size() + 4 && lowerFile.compare(0, prefix.size(), prefix) == 0 &&
           lowerFile.compare(lowerFile.size() - 4, 4, ".s10") == 0;
}
}  // namespace

void SetSaveDescriptions() {
    int club = GameState.CurrentClub;
    GameState.SaveCoachName = CoachNameOfTeam(club);
    std::string team = TeamName(club);
    // From kind 7 on the national team leads and the club follows in brackets, as in "Nation
    // (Club)".
    if (GameState.CurrentKind >= 7) team = TeamName(GameState.CurrentNationalTeam) + " (" + team + ")";
    GameState.SaveTeamName = team;  // the record keeps the first 25 characters
}

bool SaveGame() {
    std::string file = RememberedSaveFile();
    if (file.empty()) {
        // The answer goes through RememberSaveName and is read back, so a dialog given up and a
        // name the record refuses both end as an empty name, and SaveGame returns false with no
        // message.
        RememberSaveName(SavePort().AskSaveName());
        file = RememberedSaveFile();
    }
    if (file.empty()) return false;
    SetSaveDescriptions();
    if (WriteSaveFile(SaveFilePath(file))) return true;
    UserPort().ShowError(u"Error saving");
    return false;
}

void RememberSaveName(const std::string &fileName) {
    const std::string record = Utf8ToCp1252(fileName);
    // The size is taken after conversion: an accented letter is two bytes in UTF-8 but one in the
    // record.
    const bool fits = IsListedSaveName(fileName) && FitsCp1252(fileName) &&
                      record.size() <= decltype(GameState.SaveName)::Capacity;
    GameState.SaveName = fits ? record : std::string();
}

std::string RememberedSaveFile() {
    const std::string file = Cp1252ToUtf8(GameState.SaveName.view());
    // The listing rule is applied on reading too, so SaveGame asks for a name whenever the record
    // holds something else.
    return IsListedSaveName(file) ? file : std::string();
}

bool SaveNamePrefixTaken(const std::string &typedName) {
    std::error_code error;
    std::filesystem::directory_iterator it(DataPath("sav"), error), end;
    // The error_code overloads keep a missing or unreadable folder from throwing; it simply counts
    // as holding no match.
    for (; !error && it != end; it.increment(error)) {
        std::string file = it->path().filename().string();
        if (MatchesSavePattern(file, typedName)) return true;
    }
    return false;
}

SaveNameCheck CheckSaveName(const std::string &typedName) {
    if (!IsSafeFileName(typedName)) return SaveNameCheck::NotAFileName;
    if (!FitsCp1252(typedName)) return SaveNameCheck::NotWindows1252;
    // Characters outside the code page are already ruled out, so a difference here comes from the
    // cut. With 50 bytes, 46 typed characters plus ".s10" just fit, while 47 make 51 and lose the
    // last one.
    if (SaveNameFor(typedName) != typedName + ".s10") return SaveNameCheck::TooLong;
    return SaveNameCheck::Valid;
}

bool IsValidSaveName(const std::string &typedName) { return CheckSaveName(typedName) == SaveNameCheck::Valid; }

std::string SaveNameFor(const std::string &typedName) {
    std::string record = Utf8ToCp1252(typedName + ".s10");
    const std::size_t capacity = decltype(GameState.SaveName)::Capacity;
    // Cutting before the conversion back to UTF-8 means that one byte is one character, so no
    // character is split; the end of the extension goes first.
    if (record.size() > capacity) record.resize(capacity);
    return Cp1252ToUtf8(record);
}

LoadOutcome LoadSavedGame(const std::string &fileName) {
    LoadOutcome outcome =
        IsPlainFileName(fileName) ? ReadSaveFile(SaveFilePath(fileName)) : LoadOutcome::CannotOpen;
    if (outcome == LoadOutcome::CannotOpen) {
        UserPort().ShowError(u"Error");
        return outcome;
    }
    if (outcome == LoadOutcome::InvalidFile) {
        UserPort().ShowError(u"Invalid file");
        return outcome;
    }
    // A file name the record cannot hold whole is not remembered: the next save asks for a name
    // rather than write a file the load screen would not list.
    RememberSaveName(fileName);
    // Reached only past both failure returns, so a load that fails leaves these values of the
    // running game alone.
    AutosaveCounter = 0;
    SkipTurnEvents = true;
    NewGameWindowPending = false;
    // The calendar is not saved: it follows from the season number.
    BuildSeasonCalendar();
    return outcome;
}
