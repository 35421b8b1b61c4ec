// One game's careers step by step, the invariants of the coaches and the human clubs checked after
// every step: hires, releases, offers taken with and without a club, swaps, a dismissal, two
// resignations, a coach who leaves and one who joins, and the removals the game refuses.
#include <gtest/gtest.h>

#include <functional>

#include "club/careers.h"
#include "club/coach_hiring.h"
#include "club/coach_search.h"
#include "club/job_offer_acceptance.h"
#include "club/national_teams.h"
#include "club/sacking.h"
#include "state/tables.h"
#include "support/career_invariants.h"
#include "support/career_world.h"
#include "support/recording_career_port.h"

namespace {
// Appends a team without a coach, which leaves it open for the invitation in a later step, and
// enters its index in the pot. The index, unlike a reference, stays good when the table grows.
int AddNationalTeamInPot(int pot, int slot) {
    TTeam team;
    team.Name.assign("Selecao");
    team.Coach = -1;
    team.Country = SouthAmericanCountry;
    Teams.push_back(team);
    const int index = static_cast<int>(Teams.size()) - 1;
    GameState.NationalPots[pot][slot] = index;
    return index;
}
}  // namespace

TEST(CareerSequences, EveryStepKeepsCoachesClubsAndTheHumanListTrue) {
    StartCareerWorld(2);
    const int league = AddCareerCountry(SouthAmericanCountry, 2);
    AddCareerCountry(EuropeanCountry, 1);
    const int national = AddNationalTeamInPot(1, 1);
    ScopedCareerPort port;
    const int c1 = ClubAt(league, 1, 5), c2 = ClubAt(league, 1, 12), c3 = ClubAt(league, 2, 3),
              c4 = ClubAt(league, 2, 8);
    // The steps capture these by reference: an early step fills in a coach that later ones use, so
    // the steps can't be reordered or run alone.
    int h1 = -1, h2 = -1, h3 = -1, h4 = -1;

    struct Step {
        const char *name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"hire",
         [&] {
             h1 = AddHumanCoachAt(c1, "First Human");
             EXPECT_EQ(Teams[c1].Coach, h1);
         }},
        {"release, the club to a free coach",
         [&] {
             // Search before the release, while the human still holds the club, so that he can't
             // be found as his own successor.
             const int successor = FindFreeCoach(-1);
             ReleaseCoach(c1, h1);
             HireCoach(c1, successor);
             EXPECT_EQ(Coaches[h1].Team, -1);
             EXPECT_EQ(Teams[c1].Coach, successor);
         }},
        {"accept without a club",
         [&] {
             // Read the sitting coach first, because the acceptance overwrites the club's entry.
             const int old = Teams[c2].Coach;
             AcceptJobOffer(h1, c2);
             EXPECT_EQ(Teams[c2].Coach, h1);
             EXPECT_EQ(Coaches[old].Team, -1) << "the offering club's coach is free";
         }},
        {"accept holding a club: a swap",
         [&] {
             // The coach of the third club must turn up at the second, the one the human leaves,
             // so neither club is empty after the swap.
             const int theirs = Teams[c3].Coach;
             AcceptJobOffer(h1, c3);
             EXPECT_EQ(Teams[c3].Coach, h1);
             EXPECT_EQ(Teams[c2].Coach, theirs);
         }},
        {"swap with a club without a coach",
         [&] {
             // Emptying the club first leaves nobody to send back in exchange, so the old club has
             // to be filled from elsewhere.
             ReleaseCoach(c4, Teams[c4].Coach);
             AcceptJobOffer(h1, c4);
             EXPECT_EQ(Teams[c4].Coach, h1);
             EXPECT_GE(Teams[c3].Coach, 0) << "the old club takes a successor";
         }},
        {"dismissal",
         [&] {
             Teams[c4].BoardConfidence = 5;
             SackFailingCoaches();
             EXPECT_EQ(Coaches[h1].Team, -1);
             EXPECT_FALSE(Teams[c4].Human);
             // The port lives through the whole test and its list keeps growing, so the exact
             // count holds only at this first dismissal; later steps look at the last entry.
             ASSERT_EQ(port->dismissals.size(), 1u);
         }},
        {"resignation of the only coach",
         [&] {
             // The dismissal left no human with a club, so this hire makes him the only one and
             // his resignation must bring the count to 0.
             h2 = AddHumanCoachAt(c1, "Second Human");
             EXPECT_TRUE(ResignFromClub(c1));
             EXPECT_EQ(port->dismissals.back().ReasonText, 420);
             EXPECT_EQ(GameState.HumanCount, 0);
         }},
        {"resignation of the second of three",
         [&] {
             h3 = AddHumanCoachAt(c2, "Third Human");
             h4 = AddHumanCoachAt(c3, "Fourth Human");
             AddHumanCoachAt(c4, "Fifth Human");
             EXPECT_TRUE(ResignFromClub(c3));
             // The middle resignation must close the gap. The list is ascending by club index, so
             // min and max give the expected order without assuming which of the two clubs has the
             // lower index.
             EXPECT_EQ(GameState.HumanTeams[1], std::min(c2, c4));
             EXPECT_EQ(GameState.HumanTeams[2], std::max(c2, c4));
             EXPECT_EQ(GameState.HumanTeams[3], -1);
         }},
        {"add after remove",
         [&] {
             // Count the rows before the removal: it blanks the name but keeps the row, and the
             // newcomer is appended, so the total grows by exactly one.
             const std::size_t rows = Coaches.size();
             EXPECT_TRUE(RemoveHumanCoach(h1).Done);
             EXPECT_TRUE(Coaches[h1].Name.empty());
             EXPECT_TRUE(AddHumanCoach(u"Newcomer").Done);
             EXPECT_EQ(Coaches.size(), rows + 1) << "a new row, so no history passes to him";
             EXPECT_EQ(Coaches.back().Name.str(), "Newcomer");
             EXPECT_EQ(Coaches.back().Team, -1);
         }},
        {"removal refused with a club",
         [&] {
             const CommandResult result = RemoveHumanCoach(h3);
             EXPECT_FALSE(result.Done);
             EXPECT_EQ(result.Text, 533);
             // The name is still there, which shows that the refusal came before anything was
             // cleared.
             EXPECT_EQ(Coaches[h3].Name.str(), "Third Human");
         }},
        {"removal refused with a national team",
         [&] {
             // He resigned from his club earlier, so the national team is the one tie left that
             // can cause the refusal.
             ASSERT_TRUE(AcceptInvitation(h4, national).Done);
             const CommandResult result = RemoveHumanCoach(h4);
             EXPECT_FALSE(result.Done);
             EXPECT_EQ(result.Text, 533);
         }},
        {"a sacking after the resignations shows its own reason",
         [&] {
             Teams[c2].BoardConfidence = 5;
             Teams[c2].FansConfidence = 14;
             SackFailingCoaches();
             EXPECT_EQ(Coaches[h3].Team, -1);
             // The first resignation was recorded with 420, so 416 shows that the reason is set
             // anew for each case and not carried over.
             EXPECT_EQ(port->dismissals.back().ReasonText, 416);
         }},
    };
    for (const Step &step : steps) {
        // Take the names before the step, since the invariants compare the state after it with
        // what stood before.
        const std::vector<std::string> names = HiredCoachNames();
        step.act();
        ExpectCareerInvariants(step.name, names);
        // Whatever the step did, a club a human has left must already have another coach, so no
        // step may end with -1 here.
        for (int club : {c1, c2, c3, c4}) EXPECT_GE(Teams[club].Coach, 0) << step.name << ": club " << club;
    }
    (void)h2;
}

TEST(HumanCoaches, SixSlotsAtMostAndOnlyNamesARecordCanHold) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    // Empty, blank and Chinese names are all refused, the last because the record's characters
    // can't express them.
    for (const char16_t *refused : {u"", u"   ", u"\u4e2d\u6587"}) EXPECT_FALSE(AddHumanCoach(refused).Done);
    for (int n = 0; n < HumanCoachSlots; ++n) EXPECT_TRUE(AddHumanCoach(u"Coach with a rather long name indeed").Done);
    // The name given has 36 characters and is cut to 25 instead of being refused; the same name
    // six times over is accepted too.
    EXPECT_EQ(Coaches.back().Name.size(), 25u);
    EXPECT_FALSE(CanAddHumanCoach());
    EXPECT_FALSE(AddHumanCoach(u"Seventh").Done);
    EXPECT_EQ(HumanCoachRows().size(), 6u);
    EXPECT_TRUE(RemoveHumanCoach(HumanCoachRows()[2].Coach).Done);
    EXPECT_TRUE(CanAddHumanCoach());
    ASSERT_EQ(HumanCoachRows().size(), 5u);
    // Removing the third of six moves the fourth up, and it takes number 3 because numbers count
    // from 1 by position.
    EXPECT_EQ(HumanCoachRows()[2].Number, 3) << "running numbers close up";
}
