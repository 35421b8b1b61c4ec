// The national teams of a new game and their own players, from the national-team files.
#include <array>
#include <string>

#include "club/squad_rules.h"
#include "club/squad_totals.h"
#include "season/national_tournaments.h"
#include "season/world_build_steps.h"
#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/countries.h"
#include "state/folder_listing.h"
#include "state/language.h"
#include "state/national_team_file.h"
#include "state/paths.h"
#include "state/tables.h"

namespace {
// Country 131 plays its national-team tournaments in another zone than its clubs.
constexpr int32_t CountryOfOtherZone = 131, ItsNationalZone = 4;

int32_t NationalZone(int32_t country) {
    return country == CountryOfOtherZone ? ItsNationalZone : GetConfederation(country);
}

void AppendNationalPlayer(const TNationalSquad &squad, int slot, int32_t team, int32_t level) {
    TPlayer p{};
    p.Name.assign(squad.Names[slot].view());
    // The file's starter mark means a regular starter whatever its value; 2 would read as a bench place.
    p.LineupStatus = squad.Starter[slot] != 0 ? 1 : 0;
    p.Star = squad.Star[slot] != 0 ? 1 : 0;
    p.Characteristic1 = squad.Characteristic1[slot];
    p.Characteristic2 = squad.Characteristic2[slot];
    p.Age = squad.Age[slot];
    p.Side = squad.Side[slot];
    p.Position = squad.Position[slot];
    p.Morale = 3;
    p.Team = team;
    p.Energy = 100;
    p.Nationality = squad.Country;
    Players.push_back(p);
    const auto player = static_cast<int32_t>(Players.size()) - 1;
    TPlayer &added = Players.back();
    added.Role = DerivePlayerRole(player);
    added.Strength = RollNationalPlayerStrength(player, level);
}

void AppendNationalTeam(const TNationalSquad &squad) {
    TNationalTeam nation{};
    nation.Country = squad.Country;
    nation.Confederation = NationalZone(squad.Country);
    nation.CoachName.assign(squad.CoachName.view());
    nation.Level = squad.Level;
    nation.Team = static_cast<int32_t>(Teams.size());
    NationalTeams.push_back(nation);

    TTeam team{};
    team.Name.assign(Utf16ToCp1252(CountryNames[static_cast<std::size_t>(squad.Country)]));
    team.Level = squad.Level;
    team.Human = 0;
    team.BackColour = squad.BackColour;
    team.TextColour = squad.TextColour;
    team.CrestName.assign(squad.CrestName.view());
    team.Country = squad.Country;
    team.Coach = -1;
    team.State = static_cast<int32_t>(NationalTeams.size()) - 1;
    team.InNationalTeamTournament = 1;
    Teams.push_back(team);

    for (int slot = 1; slot <= NationalSlotCount; ++slot)
        if (!IsFreeSlot(squad.Names[slot])) AppendNationalPlayer(squad, slot, nation.Team, squad.Level);
    PickSetPieceTaker(nation.Team);
    PickDefaultDesignatedPlayer(nation.Team);
    // Counted like a club's squad, so that every player is in exactly one squad from the first day.
    RecountSquad(nation.Team);
}
}  // namespace

void LoadNationalTeams() {
    GameState.WorldCupEdition = 0;
    GameState.AmericasNationsCupEdition = 0;
    GameState.EuropeanNationsCupEdition = 0;
    GameState.NationalTeamCount = 0;
    const std::filesystem::path folder = DataPath("teams/selecoes");
    // A country has one national team: the first of its files by name, as the editor keeps it.
    std::array<bool, CountryCount> loaded{};
    for (const std::string &name : ListFilesByName(folder, ".s10")) {
        // A damaged file is left out whole; the tag and the country are checked by the reader.
        const NationalTeamFileRead read = ReadNationalTeamFile(folder / name);
        if (!read || loaded[static_cast<std::size_t>(read.record.Country)]) continue;
        loaded[static_cast<std::size_t>(read.record.Country)] = true;
        AppendNationalTeam(read.record);
    }
}

void ClearTournamentMarksOfOthers() {
    const int clubs = GameState.ClubCount + GameState.ForeignClubCount;
    for (int team = clubs; team < static_cast<int>(Teams.size()); ++team)
        Teams[static_cast<std::size_t>(team)].InNationalTeamTournament = 0;
    if (!GameState.WorldCupOn) return;
    for (int g = 1; g <= 8; ++g)
        for (int32_t team : GameState.NationalGroups[g])
            if (team >= clubs && team < static_cast<int>(Teams.size()))
                Teams[static_cast<std::size_t>(team)].InNationalTeamTournament = 1;
}
