// Each human coach's club and name, chosen in turn after the settings screen.
#include <algorithm>
#include <cstring>

#include "season/new_game.h"
#include "season/new_game_lists.h"
#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/record_sort.h"
#include "state/short_string.h"
#include "state/tables.h"

namespace {
constexpr std::size_t CoachNameCapacity = 25;

bool IsCreatedClub(int club) { return club >= 0 && club < GameState.ClubCount && club < static_cast<int>(Teams.size()); }

struct ClubChoiceRow {
    ShortString<25> Name;
    uint8_t Pad26[2]{};
    int32_t Team = -1;
};

// Names in byte order, as unsigned bytes; a name that is the start of another comes first.
int CompareClubChoiceRows(const ClubChoiceRow &a, const ClubChoiceRow &b) {
    const std::string_view x = a.Name.view(), y = b.Name.view();
    const std::size_t common = std::min(x.size(), y.size());
    // memcmp compares unsigned bytes, so bytes from 0x80 up come after the ASCII letters. When the
    // common part is equal the shorter name wins: "Rio" comes before "Rio Claro".
    const int bytes = std::memcmp(x.data(), y.data(), common);
    if (bytes != 0) return bytes;
    return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
}
}  // namespace

// Makes every check before the first write, so a refused choice leaves the game state as it was. A
// coach whose entry is no longer -1 has already chosen and gets BadChoice.
ClubChoiceOutcome ChooseHumanClub(int coachTurn, int club, std::u16string_view name) {
    if (coachTurn < 1 || coachTurn > GameState.HumanCount || coachTurn > MaxHumanCoaches || !IsCreatedClub(club) ||
        GameState.HumanTeams[coachTurn] != -1)
        return ClubChoiceOutcome::BadChoice;
    if (!IsAcceptableCoachName(name)) return ClubChoiceOutcome::NoName;
    TTeam &team = Teams[static_cast<std::size_t>(club)];
    if (team.Human) return ClubChoiceOutcome::AlreadyTaken;
    // The club's flag and the coach's entry are set together: CreateCoaches looks for a chooser
    // just where the flag is set, then finds the coach number through HumanTeams.
    team.Human = 1;
    GameState.HumanTeams[coachTurn] = club;
    GameState.CurrentClub = club;
    const int league = FindLeagueOfCountry(team.Country);
    // A negative index means that no league was found for the club's country, and there is nothing
    // to mark.
    if (league >= 0) Leagues[static_cast<std::size_t>(league)].HasHumanClub = 1;
    HumanCoachNames[coachTurn] = Utf16ToCp1252(name.substr(0, CoachNameCapacity));
    return ClubChoiceOutcome::Chosen;
}

// Copies each club's name beside its number, sorts these rows and returns the numbers alone. A
// league or division out of range gives an empty list.
std::vector<int32_t> DivisionClubsByName(int league, int division) {
    std::vector<int32_t> clubs;
    if (league < 0 || league >= static_cast<int>(Leagues.size()) || division < 1 || division > 4) return clubs;
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    const int slots = GameState.LeagueFormat == TwentyClubDivisions ? 20 : 10;
    std::vector<ClubChoiceRow> rows;
    for (int slot = 1; slot <= slots; ++slot) {
        const int32_t team = l.Composition(division, slot);
        // A slot without an existing club is skipped, so the list can be shorter than the
        // division's 20 or 10 slots.
        if (team < 0 || team >= static_cast<int>(Teams.size())) continue;
        ClubChoiceRow row;
        row.Name = Teams[static_cast<std::size_t>(team)].Name;
        row.Team = team;
        rows.push_back(row);
    }
    SortRecords(rows, CompareClubChoiceRows);
    for (const ClubChoiceRow &row : rows) clubs.push_back(row.Team);
    return clubs;
}
