// The players of every club's file and their first strength, value and salary.
#include <algorithm>
#include <array>

#include "club/player_value.h"
#include "club/squad_rules.h"
#include "club/team_players.h"
#include "season/new_game.h"
#include "season/world_build_steps.h"
#include "state/player_slot.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// The level a club plays with when its file claims more than the game's top level.
constexpr int32_t TopLevel = 25, LevelAboveTop = 9;

// Strength base of a foreign club's players by club level 0..25.
constexpr std::array<int32_t, 26> ForeignLevelBase{0,  7,  7,  7,  7,  7,  12, 12, 12, 12, 12, 15, 17,
                                                   19, 22, 25, 27, 30, 35, 37, 40, 45, 50, 55, 60, 65};
// Added to the club level for a club of a chosen country, by division 0..4.
constexpr std::array<int32_t, 5> TenClubDivisionBase{0, 20, 15, 10, 0};
constexpr std::array<int32_t, 5> TwentyClubDivisionBase{1, 20, 15, 5, 1};

// An outfield player whose file leaves a characteristic open gets one of the outfield codes 4..11.
int32_t OutfieldTrait(int32_t trait) { return trait == 0 ? 4 + Random(8) : trait; }

void AppendPlayer(int32_t team, const TSquadBlock &squad, int slot) {
    TPlayer p{};
    p.Name.assign(squad.Names[slot].view());
    p.Star = squad.Star[slot];
    p.Nationality = squad.Nationality[slot];
    p.Age = squad.Age[slot];
    p.Position = squad.Position[slot];
    p.LineupStatus = squad.Starter[slot] != 0 ? 1 : 0;
    p.Characteristic1 = squad.Characteristic1[slot];
    p.Characteristic2 = squad.Characteristic2[slot];
    p.Side = squad.Side[slot];
    p.SpareAttribute = squad.Spare[slot];
    if (p.Position > 0) {
        p.Characteristic1 = OutfieldTrait(p.Characteristic1);
        p.Characteristic2 = OutfieldTrait(p.Characteristic2);
    }
    p.Team = team;
    p.Energy = 100;
    p.Morale = 3;
    Players.push_back(p);
    const auto index = static_cast<int32_t>(Players.size()) - 1;
    Players.back().Role = DerivePlayerRole(index);
}

int32_t StrengthBase(const TTeam &club, int32_t team) {
    if (team >= GameState.ClubCount) return ForeignLevelBase[static_cast<std::size_t>(std::clamp(club.Level, 0, TopLevel))];
    const auto &bases = GameState.LeagueFormat == TwentyClubDivisions ? TwentyClubDivisionBase : TenClubDivisionBase;
    const int division = club.Division >= 1 && club.Division <= 4 ? club.Division : 0;
    return bases[static_cast<std::size_t>(division)] + club.Level;
}
}  // namespace

void LoadPlayers(const WorldClubFiles &files) {
    // Player 0 holds nobody.
    if (Players.empty()) Players.emplace_back();
    for (std::size_t team = 0; team < files.size(); ++team)
        for (int slot = 1; slot <= ClubSlotCount; ++slot)
            if (!IsFreeSlot(files[team].Squad.Names[slot]))
                AppendPlayer(static_cast<int32_t>(team), files[team].Squad, slot);
}

void RateClubPlayers(int32_t team) {
    TTeam &club = Teams[static_cast<std::size_t>(team)];
    // The deal into divisions used the level as read.
    if (club.Level > TopLevel) club.Level = LevelAboveTop;
    const int32_t base = StrengthBase(club, team);
    ForEachPlayerOfTeam(team, [&](int32_t player) {
        TPlayer &p = Players[static_cast<std::size_t>(player)];
        int32_t strength = base + Random(6);
        if (p.LineupStatus == 1) strength += 8 + Random(2);
        if (p.Star) strength += 7 + Random(5);
        p.Strength = std::min(strength, 100);
        p.MarketValue = UnitsToCurrency(ComputeMarketValue(player));
        p.Salary = UnitsToCurrency(ComputeSalaryDemand(player));
    });
}
