/*
 * Follows a national team call-up from search to commit. A search turns the filter into a list of
 * indices into the global player table, a selection gathers some of them within its quotas, and
 * the commit moves those players to the national team and records where each came from. All tests
 * but the name one start by rebuilding the same small world, because the tables are shared and
 * several tests rely on fixed positions in them.
 */
#include <gtest/gtest.h>

#include "club/name_filter.h"
#include "club/national_teams.h"
#include "state/money.h"
#include "state/tables.h"

namespace {
constexpr int Country = 29, OtherCountry = 65;
// These are indices into Teams. The national team comes right after the two clubs, so an index
// below 2 means a club.
constexpr int ClubA = 0, ClubB = 1, National = 2;

// The defaults pass the widest filter, so a test has to spoil just one property to see a player
// drop out. The result is his index in Players.
int AddPlayer(int team, int group, int nationality = Country, const char *name = "Jogador") {
    TPlayer p;
    p.Name.assign(name);
    p.Team = team;
    p.Position = group;
    p.Nationality = nationality;
    p.Strength = 60;
    p.Age = 25;
    p.MarketValue = UnitsToCurrency(200'000);
    Players.push_back(p);
    return static_cast<int>(Players.size()) - 1;
}

// Two clubs of the country and its national team, with four goalkeepers and 24 outfield players
// at the clubs, a player of another country, a free player and one of the national team.
void StartCallUpWorld() {
    ResetGame();
    GameState.ClubCount = 2;
    Teams.resize(3);
    for (TTeam &t : Teams) t.Country = Country;
    // Slot 0 is taken by a blank entry, which makes the first goalkeeper player 1, the one later
    // tests alter.
    Players.resize(1);
    for (int k = 0; k < 4; ++k) AddPlayer(k % 2, 0);
    // The groups run from 1 to 4, six players in each.
    for (int k = 0; k < 24; ++k) AddPlayer(k % 2, 1 + k % 4);
    // The order of these last three matters: tests find the foreigner third from the end and the
    // national team's own player last.
    AddPlayer(ClubA, 2, OtherCountry);
    AddPlayer(-1, 2);
    AddPlayer(National, 2);
}

// The defaults are the widest choice of each list, though they still have floors: age starts at 16
// and a value of 1 000 is left out. Position 0 asks for goalkeepers only.
CallUpFilter Filter(int strength = 4, int position = 5, int age = 3, int value = 7) {
    CallUpFilter filter;
    filter.Strength = strength;
    filter.Position = position;
    filter.Age = age;
    filter.Value = value;
    return filter;
}

// The goalkeepers are in this list too, so callers skip position 0 themselves.
std::vector<int32_t> Outfielders() { return SearchCallUpCandidates(National, Filter()); }
}  // namespace

TEST(CallUpSearch, ListsOnlyClubPlayersOfTheCountry) {
    StartCallUpWorld();
    const std::vector<int32_t> found = SearchCallUpCandidates(National, Filter());
    EXPECT_EQ(found.size(), 28u) << "not the foreigner, the free player nor the national team's own";
    for (int32_t p : found) EXPECT_LT(Players[p].Team, 2);
}

TEST(CallUpSearch, FilterCorners) {
    StartCallUpWorld();
    struct Case {
        const char *what;
        int strength, age;
        int64_t value;
        CallUpFilter filter;
        bool listed;
    } cases[] = {
        {"value band 1: exactly 100 000", 60, 25, 100'000, Filter(4, 5, 3, 0), false},
        {"value band 1: exactly 1 000", 60, 25, 1'000, Filter(4, 5, 3, 0), false},
        {"value band 1: 99 999", 60, 25, 99'999, Filter(4, 5, 3, 0), true},
        {"any value: 1 000", 60, 25, 1'000, Filter(), false},
        {"strength 51..100 holds 101", 101, 25, 200'000, Filter(3), true},
        {"strength 1..10 stops at 10", 11, 25, 200'000, Filter(0), false},
        {"age 16..25 holds 15", 60, 15, 200'000, Filter(4, 5, 0), true},
        {"any age starts at 16", 60, 15, 200'000, Filter(), false},
        {"age 37>", 60, 37, 200'000, Filter(4, 5, 2), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The three tested properties are all set again in each row, so one world can serve the
        // whole table.
        TPlayer &p = Players[1];
        p.Strength = c.strength;
        p.Age = c.age;
        p.MarketValue = UnitsToCurrency(c.value);
        const std::vector<int32_t> found = SearchCallUpCandidates(National, c.filter);
        EXPECT_EQ(std::find(found.begin(), found.end(), 1) != found.end(), c.listed);
    }
}

TEST(NameBeginsWith, FoldsTheCaseOfPlainAndAccentedLettersOnly) {
    // The names are single-byte text in which É is C9 and é is E9.
    EXPECT_TRUE(NameBeginsWith("\xC9lio", "\xE9li"));  // Élio, éli
    EXPECT_TRUE(NameBeginsWith("alves", "AL"));
    EXPECT_FALSE(NameBeginsWith("Elio", "\xE9"));  // accents stand
    EXPECT_TRUE(NameBeginsWith("Ze", ""));
    EXPECT_FALSE(NameBeginsWith("Ze", "Zez"));
}

TEST(CallUpSearch, APlayerWithoutANameIsNeverListed) {
    StartCallUpWorld();
    Players[1].Name.assign("");
    const std::vector<int32_t> found = SearchCallUpCandidates(National, Filter());
    EXPECT_EQ(std::find(found.begin(), found.end(), 1), found.end());
}

// At most 3 goalkeepers and 20 outfield players fit. Adding enables OK from 18 outfield players
// with 2 goalkeepers, while after a removal 19 are not enough, so the same selection can differ by
// how it was reached.
TEST(CallUpSelection, QuotasAndTheOkThresholdsOfAddingAndRemoving) {
    StartCallUpWorld();
    const std::vector<int32_t> keepers = SearchCallUpCandidates(National, Filter(4, 0));
    std::vector<int32_t> outfield;
    for (int32_t p : SearchCallUpCandidates(National, Filter()))
        if (Players[p].Position != 0) outfield.push_back(p);
    ASSERT_EQ(keepers.size(), 4u);
    ASSERT_EQ(outfield.size(), 24u);
    CallUpSelection selection;
    EXPECT_TRUE(selection.Add(keepers[0]));
    EXPECT_FALSE(selection.Add(keepers[0])) << "the same player twice";
    EXPECT_TRUE(selection.Add(keepers[1]));
    for (int k = 0; k < 17; ++k) ASSERT_TRUE(selection.Add(outfield[k]));
    EXPECT_FALSE(selection.OkEnabled()) << "2 + 17";
    selection.Add(outfield[17]);
    EXPECT_TRUE(selection.OkEnabled()) << "2 + 18 on adding";
    selection.Add(outfield[18]);
    selection.Add(outfield[19]);
    EXPECT_FALSE(selection.CanAdd(outfield[20])) << "20 outfield players at most";
    EXPECT_TRUE(selection.Add(keepers[2]));
    EXPECT_FALSE(selection.CanAdd(keepers[3])) << "3 goalkeepers at most";
    // The list keeps the order of adding: the third goalkeeper is last and the twentieth outfield
    // player just before him.
    selection.RemoveAt(selection.Players().size() - 2);  // an outfield player: 3 + 19
    EXPECT_FALSE(selection.OkEnabled()) << "a removal asks for 20 again";
    selection.RemoveAt(selection.Players().size() - 1);  // a goalkeeper: 2 + 19
    EXPECT_FALSE(selection.OkEnabled());
    EXPECT_TRUE(selection.Add(keepers[3]));
    EXPECT_TRUE(selection.OkEnabled()) << "the next addition enables it again at 2 + 18 or more";
    EXPECT_EQ(selection.Goalkeepers(), 3);
    EXPECT_EQ(selection.Outfielders(), 19);
}

TEST(CommitCallUp, TheTeamHoldsExactlyTheSelectionAndEveryoneHasAWayBack) {
    StartCallUpWorld();
    const int ownPlayer = static_cast<int>(Players.size()) - 1;
    std::vector<int32_t> chosen = SearchCallUpCandidates(National, Filter(4, 0));
    chosen.resize(2);
    for (int32_t p : Outfielders()) {
        if (Players[p].Position != 0 && chosen.size() < 20) chosen.push_back(p);
    }
    std::vector<int32_t> from;
    // The clubs are noted before the commit, which overwrites Team.
    for (int32_t p : chosen) from.push_back(Players[p].Team);
    ASSERT_TRUE(CommitCallUp(National, chosen).Done);
    for (int32_t p : chosen) EXPECT_EQ(Players[p].Team, National);
    // The member who was not chosen again is released to no team.
    EXPECT_EQ(Players[ownPlayer].Team, -1);
    // 2 goalkeepers and 18 others make 20 entries, plus one for the released player, who comes
    // first.
    ASSERT_EQ(CallUpReturns.size(), chosen.size() + 1);
    EXPECT_EQ(CallUpReturns[0].Player, ownPlayer);
    EXPECT_EQ(CallUpReturns[0].Team, National);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        EXPECT_EQ(CallUpReturns[k + 1].Player, chosen[k]);
        EXPECT_EQ(CallUpReturns[k + 1].Team, from[k]);
    }
}

TEST(CommitCallUp, RefusesWhatTheScreenCouldNotHaveChosen) {
    StartCallUpWorld();
    std::vector<int32_t> four = SearchCallUpCandidates(National, Filter(4, 0));
    EXPECT_FALSE(CommitCallUp(National, four).Done) << "four goalkeepers";
    EXPECT_FALSE(CommitCallUp(ClubA, {four[0]}).Done) << "a club is no national team";
    const int foreigner = static_cast<int>(Players.size()) - 3;
    EXPECT_FALSE(CommitCallUp(National, {foreigner}).Done);
    // A refused commit must leave no way back recorded, as nobody has moved.
    EXPECT_TRUE(CallUpReturns.empty());
}
