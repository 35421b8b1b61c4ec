// The first day of a national-team tournament with a human national team: a coach who leaves the
// call-up to the computer gets the computer's selection within a coach's squad, so the team never
// plays with the players of its file; a coach who picks his squad keeps his own choice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "club/career_prompts.h"
#include "flow/day_cycle.h"
#include "season/national_call_up.h"
#include "state/tables.h"
#include "support/match_day_world.h"
#include "support/season_world.h"

namespace {
// A coach who picks the squad himself (the call-up screen's part, nothing moved here).
class PickingCoach : public AutomaticCareerPrompts {
public:
    bool PickCallUp(int32_t) override { return true; }
};

struct HumanNationWorld {
    int Team = -1;
    std::vector<int> FilePlayers;
};

// The three-country season just before the world tournament's first day, the first national team
// drawn into it managed by a human, and the clubs of country 29 full of its players.
HumanNationWorld StandBeforeTheTournament() {
    StartMatchDaySeason(31);
    HumanNationWorld w;
    for (int team = GameState.ClubCount + GameState.ForeignClubCount; team < static_cast<int>(Teams.size()) && w.Team < 0; ++team)
        if (Teams[static_cast<std::size_t>(team)].InNationalTeamTournament) w.Team = team;
    TTeam &nation = Teams[static_cast<std::size_t>(w.Team)];
    nation.Human = 1;
    GameState.NationalHumanCount = 1;
    GameState.HumanNationalTeams[1] = w.Team;
    for (int club : ClubsOfCountry(29))
        for (TPlayer &p : Players)
            if (p.Team == club) p.Nationality = nation.Country;
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Team == w.Team) w.FilePlayers.push_back(static_cast<int>(p));
    int day = 2;
    while (Calendar[day].Kind != 7) ++day;
    GameState.CurrentDay = day - 1;
    GameState.CurrentKind = 2;
    GameState.MidSeasonValuesDone = 1;
    GameState.NationalTournamentStarted = 0;
    GameState.CallUpChecked = 0;
    return w;
}

int SquadOf(int team, bool goalkeepers) {
    int count = 0;
    for (std::size_t p = 1; p < Players.size(); ++p)
        count += Players[p].Team == team && (Players[p].Position == 0) == goalkeepers;
    return count;
}

TEST(HumanCallUp, ACoachWhoLeavesItToTheComputerGetsItsSquad) {
    const HumanNationWorld w = StandBeforeTheTournament();
    ASSERT_GE(w.Team, 0);
    ASSERT_FALSE(w.FilePlayers.empty());
    const ScreenRequest next = ContinueAfterDay();
    EXPECT_EQ(next.Screen, ScreenId::NationalTeamWindow);
    for (int p : w.FilePlayers) EXPECT_EQ(Players[static_cast<std::size_t>(p)].Team, -1) << "file player " << p;
    EXPECT_EQ(SquadOf(w.Team, true), HumanCallUpGoalkeepers);
    EXPECT_EQ(SquadOf(w.Team, false), HumanCallUpOutfieldPlayers);
    EXPECT_EQ(Teams[static_cast<std::size_t>(w.Team)].SquadSize, HumanCallUpGoalkeepers + HumanCallUpOutfieldPlayers);
    const int country = Teams[static_cast<std::size_t>(w.Team)].Country;
    for (const TPlayer &p : Players)
        if (p.Team == w.Team) { EXPECT_EQ(p.Nationality, country); }
}

TEST(HumanCallUp, ACoachWhoPicksHisSquadKeepsHisChoice) {
    const HumanNationWorld w = StandBeforeTheTournament();
    const auto previous = InstallCareerPort(std::make_shared<PickingCoach>());
    ContinueAfterDay();
    InstallCareerPort(previous);
    for (int p : w.FilePlayers) EXPECT_EQ(Players[static_cast<std::size_t>(p)].Team, w.Team) << "file player " << p;
}
}  // namespace
