/*
 * Reads the saves folder for the load screen: which files to list, what the preview of one says,
 * and its removal. Names that come in from outside must be plain file names before a path is built
 * from them. A preview is read into a separate TGameState, so looking at a save never touches the
 * running game, and its stage text is worked out from that copy.
 */
#include "flow/save_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "state/codepage.h"
#include "state/language.h"
#include "state/paths.h"
#include "state/save_file.h"

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool HasSaveExtension(const std::string &name) {
    // The size test guards the subtraction for names shorter than the extension.
    return name.size() >= 4 && Lower(name.substr(name.size() - 4)) == ".s10";
}

std::u16string Number(int n) {
    std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}
}  // namespace

bool IsListedSaveName(const std::string &fileName) {
    return IsPlainFileName(fileName) && HasSaveExtension(fileName);
}

std::vector<std::string> ListSavedGames() {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(DataPath("sav"), error), end;
    for (; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // A folder named like a save is left out. A failed type query skips only that entry, since
        // the increment sets the error afresh before the loop tests it.
        if (IsListedSaveName(name) && it->is_regular_file(error)) names.push_back(name);
    }
    // Names that differ only in case compare equal and keep the order in which the folder gave
    // them.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string &a, const std::string &b) { return Lower(a) < Lower(b); });
    return names;
}

std::u16string SaveStageText(const TGameState &saved) {
    auto t = GetLanguageText;
    switch (saved.CurrentKind) {
        case 0: return t(212);
        case 1: {
            int round = saved.LeagueRound;
            // Rounds of the second turn are counted on from the first: round 3 shows as 22 when
            // the format is 2, otherwise as 12.
            if (saved.LeagueTurn == 2) round += saved.LeagueFormat == 2 ? 19 : 9;
            return t(341) + u" - " + t(209) + u" " + Number(round);
        }
        case 2: return t(342);
        case 4: return t(220) + u"/" + t(222);
        case 5: return t(224);
        case 6: return t(221) + u"/" + t(223);
        // The three kinds use consecutive texts, 326 to 328.
        case 7: case 8: case 9: return t(326 + saved.CurrentKind - 7);
        default: return u"";
    }
}

std::optional<SaveSummary> SummariseSavedGame(const std::string &fileName) {
    if (!IsPlainFileName(fileName)) return std::nullopt;
    TGameState saved;
    LoadOutcome outcome = InspectSaveFile(SaveFilePath(fileName), saved);
    // Two kinds of failure stay apart: no summary when the file cannot be opened, and a summary
    // with valid still false when its content is refused.
    if (outcome == LoadOutcome::CannotOpen) return std::nullopt;
    SaveSummary summary;
    if (outcome == LoadOutcome::InvalidFile) return summary;
    summary.valid = true;
    summary.coach = Cp1252ToUtf16(saved.SaveCoachName.view());
    summary.club = Cp1252ToUtf16(saved.SaveTeamName.view());
    // Season counts from 2009, so season 1 shows as 2010.
    summary.year = Number(2009 + saved.Season);
    summary.stage = SaveStageText(saved);
    return summary;
}

bool DeleteSavedGame(const std::string &fileName) {
    if (!IsPlainFileName(fileName)) return false;
    std::error_code error;
    // The error overload turns a failed removal into false instead of an exception.
    return std::filesystem::remove(SaveFilePath(fileName), error);
}
