#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "season/national_call_up.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/small_world.h"

namespace {
constexpr int Nation = 3;  // the national team follows clubs 0..2

struct CallUpWorld {
    int freePlayer = -1;
    int loanedPlayer = -1;
    std::vector<int> ownPlayers;
};

// Three clubs of strengths 70, 60 and 50 whose players are all of the country, a strong forward
// without a club, and the national team with two players of its own.
CallUpWorld BuildCallUpWorld() {
    BuildClubWorld(3);
    for (int club = 0; club < 3; ++club) AddStandardSquad(club, 70 - 10 * club);
    TTeam nation{};
    nation.Country = WorldCountry;
    nation.Coach = -1;
    Teams.push_back(nation);
    CallUpWorld w;
    w.freePlayer = AddPlayer(0, 4, 0, 99);
    PlayerAt(w.freePlayer).Team = -1;
    w.ownPlayers = {AddPlayer(0, 3, 0, 40), AddPlayer(0, 0, 0, 40)};
    for (int p : w.ownPlayers) PlayerAt(p).Team = Nation;
    for (std::size_t p = 1; p < Players.size(); ++p) Players[p].Nationality = WorldCountry;
    w.loanedPlayer = 1;  // the first goalkeeper of club 0, on loan there
    PlayerAt(w.loanedPlayer).LoanStatus = 1;
    for (auto &group : GameState.NationalGroups) std::fill(group.begin(), group.end(), -1);
    GameState.NationalGroups[1][1] = Nation;
    GameState.NationalTournamentStarted = 0;
    return w;
}

int CountOfTeam(int team) {
    return static_cast<int>(std::count_if(Players.begin() + 1, Players.end(), [team](const TPlayer &p) { return p.Team == team; }));
}

std::vector<int> TeamsOfPlayers() {
    std::vector<int> teams;
    for (const TPlayer &p : Players) teams.push_back(p.Team);
    return teams;
}

TEST(NationalCallUp, TakesTheBestWithinTheQuotaAndGivesEveryoneBack) {
    struct Case {
        std::string what;
        bool human;
        int goalkeepersLeft;  // club goalkeepers of the country that stay eligible
        bool calledUp;
    } cases[] = {
        {"a computer team calls up its squad", false, 9, true},
        {"a human team is passed over", true, 9, false},
        {"a country short of goalkeepers keeps its own players", false, 1, false},
    };
    for (const Case &c : cases) {
        const CallUpWorld w = BuildCallUpWorld();
        Teams[Nation].Human = c.human ? 1 : 0;
        int goalkeepers = 0;
        for (std::size_t p = 1; p < Players.size(); ++p)
            if (Players[p].Position == 0 && Players[p].Team >= 0 && Players[p].Team < 3 && ++goalkeepers > c.goalkeepersLeft)
                Players[p].Nationality = 0;
        const std::vector<int> before = TeamsOfPlayers();

        CallUpComputerSquads(9);
        EXPECT_EQ(GameState.NationalTournamentStarted, 1) << c.what;
        if (!c.calledUp) {
            EXPECT_EQ(TeamsOfPlayers(), before) << c.what;
            EXPECT_TRUE(CallUpReturns.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(CountOfTeam(Nation), 25) << c.what;
        for (int group = 0; group < 5; ++group)
            EXPECT_EQ(std::count_if(Players.begin() + 1, Players.end(),
                                    [group](const TPlayer &p) { return p.Team == Nation && p.Position == group; }),
                      CallUpQuota[group])
                << c.what << ": group " << group;
        EXPECT_EQ(PlayerAt(w.freePlayer).Team, Nation) << c.what;
        for (int p : w.ownPlayers) EXPECT_EQ(PlayerAt(p).Team, -1) << c.what;
        // Club 2, the weakest, gives nobody; every squad is counted as it stands.
        EXPECT_EQ(CountOfTeam(2), 22) << c.what;
        for (int team : {0, 1, Nation}) EXPECT_EQ(Teams[team].SquadSize, CountOfTeam(team)) << c.what;
        EXPECT_EQ(PlayerAt(w.loanedPlayer).Team, Nation) << c.what;
        EXPECT_EQ(PlayerAt(w.loanedPlayer).LoanStatus, 1) << c.what;

        ReturnCalledUpPlayers();
        EXPECT_EQ(TeamsOfPlayers(), before) << c.what;
        EXPECT_TRUE(CallUpReturns.empty()) << c.what;
        EXPECT_EQ(PlayerAt(w.loanedPlayer).LoanStatus, 1) << c.what;
        for (int team : {0, 1, Nation}) EXPECT_EQ(Teams[team].SquadSize, CountOfTeam(team)) << c.what;
    }
}

TEST(NationalCallUp, AShortGroupStaysShortAndLevelCandidatesFillTheQuotaExactly) {
    BuildCallUpWorld();
    // Only two goalkeepers of the country remain at clubs: the squad has two and 24 players.
    int goalkeepers = 0;
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Position == 0 && Players[p].Team >= 0 && ++goalkeepers > 2) Players[p].Nationality = 0;
    CallUpNationalSquad(WorldCountry, Nation);
    EXPECT_EQ(CountOfTeam(Nation), 24);
    // Club 1's midfielders are level on strength and goals: two of them fill the quota, the rest stay.
    int taken = 0, stayed = 0;
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Position == 3 && Players[p].Strength == 60) ++(Players[p].Team == Nation ? taken : stayed);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(stayed, 4);
}
// A human team's coach who leaves the choice to the computer gets its selection within the squad a
// coach may pick: the same three goalkeepers, and the computer's outfield players less its weakest
// two. An empty position or a country that cannot field a squad changes nothing.
TEST(NationalCallUp, AHumanTeamLeftToTheComputerGetsItsSelectionWithinTheCoachesSquad) {
    BuildCallUpWorld();
    CallUpNationalSquad(WorldCountry, Nation);
    std::vector<int> computer;
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Team == Nation) computer.push_back(static_cast<int>(p));
    ReturnCalledUpPlayers();

    const CallUpWorld w = BuildCallUpWorld();
    Teams[Nation].Human = 1;
    GameState.NationalHumanCount = 1;
    GameState.HumanNationalTeams[1] = Nation;
    const std::vector<int> before = TeamsOfPlayers();
    CallUpForHumanNationalTeam(2);
    EXPECT_EQ(TeamsOfPlayers(), before) << "an empty position";
    CallUpForHumanNationalTeam(1);
    EXPECT_EQ(CountOfTeam(Nation), HumanCallUpGoalkeepers + HumanCallUpOutfieldPlayers);
    EXPECT_EQ(Teams[Nation].SquadSize, CountOfTeam(Nation));
    EXPECT_EQ(Teams[Nation].PositionCounts[0], HumanCallUpGoalkeepers);
    for (int p : w.ownPlayers) EXPECT_EQ(PlayerAt(p).Team, -1) << "the file's players step aside";
    int weakestTaken = 100, strongestLeft = 0;
    for (int p : computer) {
        const TPlayer &player = PlayerAt(p);
        if (player.Position == 0) {
            EXPECT_EQ(player.Team, Nation) << "goalkeeper " << p;
            continue;
        }
        if (player.Team == Nation) weakestTaken = std::min<int>(weakestTaken, player.Strength);
        else strongestLeft = std::max<int>(strongestLeft, player.Strength);
    }
    EXPECT_GE(weakestTaken, strongestLeft);
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Team == Nation) {
            EXPECT_NE(std::find(computer.begin(), computer.end(), static_cast<int>(p)), computer.end()) << p;
        }

    ReturnCalledUpPlayers();
    EXPECT_EQ(TeamsOfPlayers(), before);
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Position == 0) Players[p].Nationality = 0;
    CallUpForHumanNationalTeam(1);
    EXPECT_EQ(TeamsOfPlayers(), before) << "a country without goalkeepers";
}
}  // namespace
