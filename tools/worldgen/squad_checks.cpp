/*
 * Tests one club or national-team record against the generator's rules and appends a text for a
 * broken rule, carrying on after a failure so that one pass can report several. The two file
 * checks test header fields first, then turn the occupied slots into PlayerSpec lists through
 * ClubPlayers or NationalPlayers, so the squad rules are written once for both formats. The crest
 * set belongs to the caller and grows from call to call.
 */
#include "squad_checks.h"

#include <array>

#include "colours.h"
#include "world_rules.h"

namespace {
// Clubs of this country need a State of at most 26; clubs of other countries need NoClubState.
constexpr int HomeCountry = 29;
constexpr int MostStars = 3;

// Keeps references only, so the label and the problem list must outlive it.
struct Checker {
    const std::string &label;
    std::vector<std::string> &problems;
    void Expect(bool ok, const std::string &what) {
        if (!ok) problems.push_back(label + ": " + what);
    }
};

// Accepts 1 to 25 lower-case ASCII letters, digits and underscores: nation_029 passes, Nation-29
// does not.
bool IsCrestName(const std::string &name) {
    if (name.empty() || name.size() > 25) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Position indexes groups directly, so players must come with positions 0..4.
void CheckShape(const std::vector<PlayerSpec> &players, Checker &check) {
    int size = static_cast<int>(players.size());
    check.Expect(size >= SmallestSquad && size <= LargestSquad, "squad of " + std::to_string(size));
    std::array<int, 5> groups{};
    int starters = 0, starterKeepers = 0, stars = 0;
    for (const PlayerSpec &p : players) {
        ++groups[p.position];
        starters += p.starter;
        starterKeepers += p.starter && p.position == 0;
        stars += p.star;
    }
    // The first three groups must match FullSquadShape exactly, whatever the squad size.
    for (int g = 0; g < 3; ++g)
        check.Expect(groups[g] == FullSquadShape[g],
                     "position group " + std::to_string(g) + " count");
    // These two groups may be one short each, which is how a squad gets below 24: 3+4+4+7+5 makes
    // 23 and 3+4+4+7+4 makes 22.
    for (int g = 3; g < 5; ++g)
        check.Expect(groups[g] >= FullSquadShape[g] - 1 && groups[g] <= FullSquadShape[g],
                     "position group " + std::to_string(g) + " count");
    check.Expect(starters == StarterCount && starterKeepers == 1,
                 "not eleven starters with one keeper");
    check.Expect(stars <= MostStars, "too many stars");
}

void CheckPlayer(const PlayerSpec &p, Checker &check) {
    const std::string who = "player " + p.name;
    check.Expect(!p.name.empty() && p.name.size() <= MaxPlayerNameLength, who + ": name length");
    check.Expect(p.age >= YoungestPlayer && p.age <= OldestPlayer, who + ": age");
    // Goalkeepers use codes 0..3 and outfield players 4..13, so a code from the other range is
    // reported.
    bool keeper = p.position == 0;
    for (int code : {p.characteristic1, p.characteristic2})
        check.Expect(keeper ? (code >= 0 && code <= 3) : (code >= 4 && code <= 13),
                     who + ": characteristic " + std::to_string(code));
    check.Expect(p.side == 0 || p.side == 1, who + ": side");
}

template <typename Names>
void CheckFreeSlots(const Names &names, Checker &check) {
    // Slots count from 1. A slot that IsFreeSlot accepts must hold exactly EmptySlotName.
    for (int s = 1; s <= Names::Count; ++s)
        if (IsFreeSlot(names[s]))
            check.Expect(names[s] == EmptySlotName,
                         "free slot " + std::to_string(s) + " not marked");
}

void CheckPlayers(const std::vector<PlayerSpec> &players, Checker &check) {
    CheckShape(players, check);
    for (const PlayerSpec &p : players) CheckPlayer(p, check);
}

void CheckCrest(const std::string &crest, std::set<std::string> &crests, Checker &check) {
    check.Expect(IsCrestName(crest), "crest name " + crest);
    // insert gives false in second when the name is already in the set. A malformed name is
    // entered too, so it can be reported for both reasons.
    check.Expect(crests.insert(crest).second, "crest name used twice: " + crest);
}

void CheckColours(int32_t back, int32_t text, Checker &check) {
    check.Expect(ContrastRatio(back, text) >= ReadableContrast, "colours hard to read");
}
}  // namespace

// Free slots are skipped, so entry i of the result need not be slot i + 1. The braces fill
// PlayerSpec by position: their order must follow its member order.
std::vector<PlayerSpec> ClubPlayers(const TSquadBlock &squad) {
    std::vector<PlayerSpec> players;
    for (int s = 1; s <= ClubSlotCount; ++s) {
        if (IsFreeSlot(squad.Names[s])) continue;
        players.push_back({squad.Names[s].str(), squad.Nationality[s], squad.Age[s],
                           squad.Position[s], squad.Starter[s] != 0, squad.Star[s] != 0,
                           squad.Characteristic1[s], squad.Characteristic2[s], squad.Side[s]});
    }
    return players;
}

// Players take the team's country as their nationality. A starter is marked by exactly 1 here,
// while in a club any non-zero value counts.
std::vector<PlayerSpec> NationalPlayers(const TNationalSquad &squad) {
    std::vector<PlayerSpec> players;
    for (int s = 1; s <= NationalSlotCount; ++s) {
        if (IsFreeSlot(squad.Names[s])) continue;
        players.push_back({squad.Names[s].str(), squad.Country, squad.Age[s], squad.Position[s],
                           squad.Starter[s] == 1, squad.Star[s] != 0, squad.Characteristic1[s],
                           squad.Characteristic2[s], squad.Side[s]});
    }
    return players;
}

void CheckClubFile(const ClubFile &club, const std::string &entryName,
                   std::set<std::string> &crests, std::vector<std::string> &problems) {
    const TClubHeader &h = club.Header;
    Checker check{entryName, problems};
    check.Expect(h.Valid == 1, "not valid");
    check.Expect(h.Level >= 1 && h.Level <= 25, "level " + std::to_string(h.Level));
    check.Expect(
        !h.ShortName.empty() && !h.FullName.empty() && !h.Stadium.empty() && !h.CoachName.empty(),
        "a name is empty");
    // An exact comparison, case included: FileName abc belongs in abc.tmz.
    check.Expect(h.FileName.str() + ".tmz" == entryName, "FileName differs from the file's name");
    check.Expect(h.Country == HomeCountry ? h.State <= 26 : h.State == NoClubState, "state");
    CheckCrest(h.CrestName.str(), crests, check);
    CheckColours(h.BackColour, h.TextColour, check);
    CheckFreeSlots(club.Squad.Names, check);
    CheckPlayers(ClubPlayers(club.Squad), check);
}

void CheckNationalTeamFile(const TNationalSquad &squad, const std::string &entryName,
                           std::set<std::string> &crests, std::vector<std::string> &problems) {
    Checker check{entryName, problems};
    // The country id is the file name: country 29 belongs in 29.s10.
    check.Expect(std::to_string(squad.Country) + ".s10" == entryName,
                 "country differs from the file's name");
    check.Expect(squad.Valid == 1, "not valid");
    check.Expect(squad.Level >= 1 && squad.Level <= 25, "level " + std::to_string(squad.Level));
    check.Expect(!squad.CoachName.empty(), "no coach");
    CheckCrest(squad.CrestName.str(), crests, check);
    CheckColours(squad.BackColour, squad.TextColour, check);
    CheckFreeSlots(squad.Names, check);
    CheckPlayers(NationalPlayers(squad), check);
}
