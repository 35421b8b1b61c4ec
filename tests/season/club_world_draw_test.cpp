/*
 * Exercises PickClubWorldCupClubs, which fills the ties of a six-club cup from the season's
 * continental winners and clubs of other countries. ClubWorld builds the teams, the competition
 * registry and two first-place rows in Placings; the draw then writes ClubWorldCupTies and sets
 * InClubWorldFinal on the clubs it took. All of this is global state, so each test builds its
 * world before it draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "season/club_world_draw.h"
#include "state/competition_registry.h"
#include "state/interaction.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
// FindCompetition looks the competition up in the registry, so BuildCompetitionRegistry has to run
// before this.
void AddContinentalWinner(int country, int team) {
    TPlacing placing{};
    placing.Season = GameState.Season;
    placing.Competition = FindCompetition(4, country, 1);
    placing.Team = team;
    placing.Place = 1;
    Placings.push_back(placing);
}

// A world whose continental winners are the first clubs of the given countries.
void ClubWorld(uint64_t seed, int southAmericanWinnerCountry = 29) {
    StartSeasonWorld(2, 3, seed);
    SwitchAllCompetitionsOn();
    AddLeagueCountry(3, 1);
    AddForeignClubs(southAmericanWinnerCountry, 3);
    AddZoneForeignClubs(3);
    BuildCompetitionRegistry();
    AddContinentalWinner(29, ClubsOfCountry(southAmericanWinnerCountry).front());
    AddContinentalWinner(3, ClubsOfCountry(3).front());
}

int CountryOf(int team) { return Teams[static_cast<std::size_t>(team)].Country; }

struct PortScope {
    std::shared_ptr<AutomaticInteraction> port = std::make_shared<AutomaticInteraction>();
    // Members initialise in declaration order, so port exists before it is installed here, and the
    // old port is kept for the destructor to put back.
    std::shared_ptr<Interaction> previous = InstallUserPort(port);
    ~PortScope() { InstallUserPort(previous); }
};
}  // namespace

TEST(ClubWorldDraw, SixClubsAndTheFirstPairings) {
    ClubWorld(3);
    ASSERT_TRUE(PickClubWorldCupClubs());
    const int zone1 = ClubsOfCountry(29).front(), zone2 = ClubsOfCountry(3).front();
    // The zone winners wait in ties 3 and 4, in either order, hence a comparison of sets; the
    // other four clubs fill ties 1 and 2.
    EXPECT_EQ(std::set({ClubWorldCupTies[3].TeamA, ClubWorldCupTies[4].TeamA}), std::set({zone1, zone2}));
    EXPECT_TRUE(std::set({107, 9, 43, 49}).count(CountryOf(ClubWorldCupTies[1].TeamA)));
    EXPECT_TRUE(std::set({14, 143}).count(CountryOf(ClubWorldCupTies[2].TeamB)));
    std::set<int> six;
    for (int tie = 1; tie <= 2; ++tie) six.insert({ClubWorldCupTies[tie].TeamA, ClubWorldCupTies[tie].TeamB});
    six.insert({zone1, zone2});
    EXPECT_EQ(six.size(), 6u);
    std::set<int> marked;
    for (std::size_t t = 0; t < Teams.size(); ++t)
        if (Teams[t].InClubWorldFinal) marked.insert(static_cast<int>(t));
    EXPECT_EQ(marked, six);
}

TEST(ClubWorldDraw, AWinnerFromCountry131KeepsItsCountrymenOut) {
    // One draw could miss country 131 by chance, so 60 seeds are tried; with winner country 29 at
    // least one must bring in a club of 131.
    bool sawRow13 = false;
    for (uint64_t seed = 1; seed <= 60; ++seed)
        for (int winnerCountry : {131, 29}) {
            ClubWorld(seed, winnerCountry);
            ASSERT_TRUE(PickClubWorldCupClubs());
            int from131 = 0;
            for (int tie = 1; tie <= 2; ++tie)
                from131 += (CountryOf(ClubWorldCupTies[tie].TeamA) == 131) +
                           (CountryOf(ClubWorldCupTies[tie].TeamB) == 131);
            if (winnerCountry == 131)
                EXPECT_EQ(from131, 0) << "seed " << seed;
            else
                sawRow13 |= from131 > 0;
        }
    EXPECT_TRUE(sawRow13) << "otherwise country 131's champion is the likeliest fifth club";
}

TEST(ClubWorldDraw, AnEmptyPlaceCallsItOffWithAMessage) {
    PortScope scope;
    ClubWorld(1);
    Placings.clear();  // no zone winner this season
    // A known value here shows that the failed draw put no club in the place.
    ClubWorldCupTies[1].TeamA = -1;
    EXPECT_FALSE(PickClubWorldCupClubs());
    EXPECT_EQ(scope.port->lastMessage, u"Erro no jogo, reinstale os times");
    EXPECT_EQ(ClubWorldCupTies[1].TeamA, -1);
    for (const TTeam &team : Teams) EXPECT_FALSE(team.InClubWorldFinal);
}
