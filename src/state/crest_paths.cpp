#include "state/crest_paths.h"

#include <filesystem>
#include <string_view>

#include "state/codepage.h"
#include "state/paths.h"
#include "state/tables.h"

namespace {
// One file name inside its folder: no separator of either kind, no parent step, no NUL that would
// cut the name short. Crest names may hold blanks, accents and punctuation, so the stricter rule
// for names typed by the user does not apply.
bool StaysInItsFolder(std::string_view crestName) {
    return crestName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           crestName.find("..") == std::string_view::npos;
}

// The path of relative under the data root when that file exists, else empty.
std::string ExistingFile(const std::string &relative) {
    std::filesystem::path path = DataPath(relative);
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path.string() : std::string();
}
}  // namespace

std::string GetCrestPathFor(bool isClub, const std::string &crestNameUtf8) {
    if (!StaysInItsFolder(crestNameUtf8)) return {};
    std::string base = (isClub ? "teams/escudos/" : "teams/selecoes/") + crestNameUtf8;
    for (const char *extension : {".png", ".gif", ".bmp"}) {
        std::string found = ExistingFile(base + extension);
        if (!found.empty()) return found;
    }
    return {};
}

std::string GetMiniCrestPathFor(const std::string &crestNameUtf8) {
    if (!StaysInItsFolder(crestNameUtf8)) return {};
    return ExistingFile("teams/miniescudos/mini_" + crestNameUtf8 + ".bmp");
}

namespace {
bool IsTeamIndex(int team) { return team >= 0 && static_cast<std::size_t>(team) < Teams.size(); }

std::string CrestNameOf(int team) { return Cp1252ToUtf8(Teams[static_cast<std::size_t>(team)].CrestName.str()); }
}  // namespace

std::string GetCrestPath(int team) {
    if (!IsTeamIndex(team)) return {};
    bool isClub = team < GameState.ClubCount + GameState.ForeignClubCount;
    return GetCrestPathFor(isClub, CrestNameOf(team));
}

std::string GetMiniCrestPath(int team) {
    if (!IsTeamIndex(team)) return {};
    return GetMiniCrestPathFor(CrestNameOf(team));
}
