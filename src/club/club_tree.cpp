/*
 * Builds the tree as one flat list of rows, in which each row names its parent by index.
 * FillClubTree adds a root for each league with a valid country, then a last root for the foreign
 * clubs. Clubs in divisions and foreign clubs pass through a sort row and AddSorted, while clubs
 * without a division are added straight in table order.
 */
#include "club/club_tree.h"

#include "state/codepage.h"
#include "state/language.h"
#include "state/record_sort.h"
#include "state/short_string.h"
#include "state/tables.h"

namespace {
constexpr int32_t TextDivisionBase = 34, TextNoDivision = 323, TextForeignClubs = 324;
constexpr int32_t TwentyClubFormat = 2;

// A row of the name sort: a club's name and index.
struct jogsort_ {
    ShortString<25> Name;
    uint8_t Pad26[2] = {};
    int32_t Team = -1;
};
// 26 bytes of name, 2 of padding and 4 of Team make 32.
static_assert(sizeof(jogsort_) == 32);
static_assert(offsetof(jogsort_, Team) == 28);

int CompareRows(const jogsort_ &a, const jogsort_ &b) {
    return CompareClubTreeNames(std::string(a.Name.view()), std::string(b.Name.view()));
}

std::u16string TeamText(int32_t team) { return Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view()); }

// Returns the new row's index, which callers pass as the parent of later rows; rows may therefore
// only be appended, since inserting or reordering would break the links.
int32_t Add(std::vector<ClubTreeRow> &rows, int32_t parent, std::u16string text, int32_t club = -1) {
    rows.push_back({parent, std::move(text), club});
    return static_cast<int32_t>(rows.size()) - 1;
}

// Sorts the caller's vector in place.
void AddSorted(std::vector<ClubTreeRow> &rows, int32_t parent, std::vector<jogsort_> &clubs) {
    SortRecords(clubs, CompareRows);
    for (const jogsort_ &row : clubs) Add(rows, parent, TeamText(row.Team), row.Team);
}

jogsort_ SortRow(int32_t team) {
    jogsort_ row;
    row.Name = Teams[static_cast<std::size_t>(team)].Name;
    row.Team = team;
    return row;
}

bool IsTeamRow(int32_t team) { return team >= 0 && static_cast<std::size_t>(team) < Teams.size(); }

// Indexes CountryNames unchecked, relying on the range test in FillClubTree.
void AddLeague(std::vector<ClubTreeRow> &rows, const TLeague &league) {
    const int32_t root = Add(rows, -1, CountryNames[static_cast<std::size_t>(league.Country)]);
    const int32_t slots = GameState.LeagueFormat == TwentyClubFormat ? 20 : 10;
    for (int32_t d = 1; d <= std::min(league.DivisionCount, 4); ++d) {
        // An empty first slot drops the whole division, heading included; gaps in later slots only
        // skip that slot.
        if (!IsTeamRow(league.Composition(d, 1))) continue;
        const int32_t division = Add(rows, root, GetLanguageText(TextDivisionBase + d));
        std::vector<jogsort_> clubs;
        for (int32_t s = 1; s <= slots; ++s)
            if (IsTeamRow(league.Composition(d, s))) clubs.push_back(SortRow(league.Composition(d, s)));
        AddSorted(rows, division, clubs);
    }
    // Added even when no club follows, so the heading can stand without children.
    const int32_t none = Add(rows, root, GetLanguageText(TextNoDivision));
    const int32_t clubs = std::min<int32_t>(GameState.ClubCount, static_cast<int32_t>(Teams.size()));
    // Stops at ClubCount, which keeps foreign clubs out of this group even if their country
    // matches.
    for (int32_t team = 0; team < clubs; ++team) {
        const TTeam &club = Teams[static_cast<std::size_t>(team)];
        if (club.Country == league.Country && club.Division == 0) Add(rows, none, TeamText(team), team);
    }
}
}  // namespace

int CompareClubTreeNames(const std::string &a, const std::string &b) {
    const int order = a.compare(b);  // unsigned bytes: the 8-bit order
    return order == 0 ? 0 : (order > 0 ? 1 : -1);
}

std::vector<ClubTreeRow> FillClubTree() {
    std::vector<ClubTreeRow> rows;
    for (const TLeague &league : Leagues)
        if (league.Country >= 0 && league.Country < static_cast<int32_t>(CountryNames.size())) AddLeague(rows, league);
    const int32_t foreign = Add(rows, -1, GetLanguageText(TextForeignClubs));
    std::vector<jogsort_> clubs;
    const int32_t last = std::min<int32_t>(GameState.ClubCount + GameState.ForeignClubCount, static_cast<int32_t>(Teams.size()));
    // Foreign clubs follow the first ClubCount teams: with 60 and 20 the loop covers 60 to 79, or
    // fewer if Teams ends sooner.
    for (int32_t team = std::max(0, GameState.ClubCount); team < last; ++team) clubs.push_back(SortRow(team));
    AddSorted(rows, foreign, clubs);
    return rows;
}
