/*
 * Checks what changes when a coach takes or leaves a club: the club's money and confidence, its
 * squad, the coach's own record and the sorted list of human clubs. The tests write odd values
 * into the global tables, run one hire or release, and compare what was reset with what had to
 * stay. When a computer coach replaces another, the old one is released before the new one is
 * hired. Scripted draws pin down the starting cash.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "club/coach_hiring.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/career_world.h"
#include "support/club_world.h"
#include "support/scripted_random.h"

namespace {

// Makes a player who is unsettled in every respect a hire resets: listed, low in morale,
// discontented and under notice. Any reset therefore shows. The result is an index, since adding
// further players may move the rows.
int AddSquadPlayer(int club, int loanStatus = 0) {
    TPlayer player{};
    player.Team = club;
    player.ForSale = 1;
    player.Morale = 1;
    player.Discontent = 7;
    player.LoanStatus = loanStatus;
    player.ContractNotice = 2;
    Players.push_back(player);
    return static_cast<int>(Players.size()) - 1;
}

// Copies all the slots, free ones included, so a comparison also proves that nothing is left
// behind the last club. The vector counts from 0, while the list itself is indexed from 1.
std::vector<int32_t> HumanTeamSlots() { return {GameState.HumanTeams.begin(), GameState.HumanTeams.end()}; }

// Dividing by 7.0 keeps the part of a week: 274 days give 39.14 and fail a limit of 39, where
// whole-number division would let them pass.
double WeeksFromToday(const TPlayer &player) { return (player.ContractEnd - CareerWorldDate) / 7.0; }
}  // namespace

TEST(HireCoach, AHumanCoachTakesOverASettledSquadAndAFreshStart) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 2);
    const int club = 3;
    // Start in debt to show that the cash is replaced, not topped up: -5 million plus even the
    // largest draw would stay below 3 million.
    Teams[club].Cash = -5'000'000LL * 10'000;
    Teams[club].BoardConfidence = 4;
    Finances[club].Loan = 900'000;
    // Four different prices show that each one lands in its own place; the row is that of division
    // 1, where this club plays.
    ReferenceTicketPrices[1] = TicketPriceRow{{11, 22, 33, 44}};
    const int listed = AddSquadPlayer(club);
    const int offeredForLoan = AddSquadPlayer(club, 1);
    const int awayOnLoan = AddSquadPlayer(club, 2);
    // A player of the next club serves as the control: the reset must not reach beyond the squad.
    const int elsewhere = AddSquadPlayer(club + 1);
    // Forget earlier entries, so that the single record expected below belongs to this hire.
    CoachHires.clear();

    const int coach = AddHumanCoachAt(club);

    const TTeam &team = Teams[club];
    EXPECT_EQ(team.Coach, coach);
    EXPECT_EQ(team.Human, 1);
    EXPECT_EQ(team.BoardConfidence, 100);
    EXPECT_EQ(team.FansConfidence, 80);
    EXPECT_GE(team.Cash, 6'000'000LL * 10'000);
    // The upper bound is exclusive: the draw stays below its spread of 2 million, so 7,999,999 is
    // the most a club of division 1 can get.
    EXPECT_LT(team.Cash, 8'000'000LL * 10'000);
    EXPECT_EQ(Finances[club].Loan, 0);
    EXPECT_EQ(team.TicketPrice[1], 11);
    EXPECT_EQ(team.TicketPrice[4], 44);
    EXPECT_EQ(Coaches[coach].Team, club);
    EXPECT_EQ(Coaches[coach].Employed, 1);
    EXPECT_EQ(Coaches[coach].HireGuard, 5);
    EXPECT_EQ(GameState.HumanCount, 1);
    EXPECT_EQ(HumanTeamSlots(), (std::vector<int32_t>{club, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Leagues[0].HasHumanClub, 1);
    ASSERT_EQ(CoachHires.size(), 1u);
    EXPECT_EQ(CoachHires[0].Coach, coach);
    EXPECT_EQ(CoachHires[0].Team, club);
    EXPECT_EQ(CoachHires[0].Season, GameState.Season);

    // The player away on loan gets the same reset as the others; only his loan status is treated
    // differently.
    for (int p : {listed, offeredForLoan, awayOnLoan}) {
        SCOPED_TRACE(p);
        const TPlayer &player = Players[p];
        EXPECT_EQ(player.ForSale, 0);
        EXPECT_EQ(player.Morale, 3);
        EXPECT_EQ(player.Discontent, 1);
        EXPECT_EQ(player.ContractNotice, 0);
        EXPECT_GE(WeeksFromToday(player), 10);
        EXPECT_LE(WeeksFromToday(player), 39);
    }
    EXPECT_EQ(Players[offeredForLoan].LoanStatus, 0);
    EXPECT_EQ(Players[awayOnLoan].LoanStatus, 2) << "a player away on loan stays on loan";
    EXPECT_EQ(Players[elsewhere].ForSale, 1);
}

TEST(HireCoach, AComputerCoachResetsTheMoneyButLeavesTheSquadAlone) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    const int player = AddSquadPlayer(0);
    Teams[0].Cash = 1;
    Finances[0].Loan = 10;
    const int coach = AddFreeCoach(SouthAmericanCountry, 1);
    // Free the club first, so that the new coach doesn't overwrite one whose own record still
    // names it.
    ReleaseCoach(0, Teams[0].Coach);
    HireCoach(0, coach);
    EXPECT_GE(Teams[0].Cash, 6'000'000LL * 10'000);
    EXPECT_EQ(Finances[0].Loan, 0);
    EXPECT_EQ(Teams[0].Human, 0);
    EXPECT_EQ(GameState.HumanCount, 0);
    EXPECT_EQ(Players[player].ForSale, 1);
    EXPECT_EQ(Players[player].Morale, 1);
}

TEST(HireCoach, TheStartingCashOfEachDivisionSpansItsBand) {
    struct Case {
        int division;
        int32_t spread;
        int64_t lowest;
    } cases[] = {
        {0, 200'000, 500'000},     {1, 2'000'000, 6'000'000}, {2, 1'000'000, 4'000'000},
        {3, 1'000'000, 2'000'000}, {4, 500'000, 1'000'000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.division);
        // The two scripted draws are the ends of the range. For division 1 they are 0 and
        // 1,999,999, giving 6,000,000 and 7,999,999 units, each stored times 10,000.
        ScriptedRandom script{0, c.spread - 1};
        EXPECT_EQ(DrawStartingCash(c.division), c.lowest * 10'000);
        EXPECT_EQ(DrawStartingCash(c.division), (c.lowest + c.spread - 1) * 10'000);
        // The limits asked for must equal the spread, which proves the range itself and not just
        // the two results.
        EXPECT_EQ(script.Asked(), (std::vector<int32_t>{c.spread, c.spread}));
    }
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    Teams[0].Division = 5;
    Teams[0].Cash = 123;
    const int coach = AddFreeCoach(SouthAmericanCountry, 1);
    // Nothing is scripted, because a division without a band must not draw at all.
    ScriptedRandom script{};
    HireCoach(0, coach);
    EXPECT_EQ(Teams[0].Cash, 123) << "a division outside 0..4 keeps the cash";
    EXPECT_TRUE(script.Asked().empty());
}

TEST(ReleaseCoach, AHumanCoachLeavesTheClubToTheComputer) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    const int coach = AddHumanCoachAt(2);
    // Added after the hire, which would have settled him already, so the changes seen below come
    // from the release.
    const int player = AddSquadPlayer(2);
    Friendlies.push_back(TFriendly{.HomeTeam = 2, .AwayTeam = 5});
    Friendlies.push_back(TFriendly{.HomeTeam = 6, .AwayTeam = 7});
    Mails.push_back(TMail{.Team = 2});
    // Set after the hire too, since hiring draws new cash and puts the confidence back to 100.
    Teams[2].Cash = 77;
    Teams[2].BoardConfidence = 3;

    ReleaseCoach(2, coach);

    EXPECT_EQ(Teams[2].Coach, -1);
    EXPECT_EQ(Teams[2].Human, 0);
    EXPECT_EQ(Coaches[coach].Team, -1);
    EXPECT_EQ(Coaches[coach].PreviousTeam, 2);
    EXPECT_EQ(Coaches[coach].Employed, 0);
    EXPECT_EQ(Coaches[coach].OfferDivision, 1);
    EXPECT_EQ(GameState.HumanCount, 0);
    EXPECT_EQ(HumanTeamSlots(), (std::vector<int32_t>(6, -1)));
    EXPECT_EQ(Leagues[0].HasHumanClub, 0);
    // The row is not erased: it loses its home team and is marked done, so it won't be played,
    // while the match between two other clubs stays as it was.
    EXPECT_EQ(Friendlies[0].HomeTeam, -1);
    EXPECT_EQ(Friendlies[0].Done, 1);
    EXPECT_EQ(Friendlies[1].HomeTeam, 6);
    EXPECT_EQ(Mails[0].Team, -1);
    EXPECT_EQ(Players[player].Morale, 3);
    EXPECT_EQ(Players[player].ForSale, 0);
    EXPECT_EQ(Teams[2].Cash, 77) << "the release leaves the money and confidence alone";
    EXPECT_EQ(Teams[2].BoardConfidence, 3);
}

TEST(ReleaseCoach, OnAFriendliesDayTheArrangedFriendliesArePlayed) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    const int coach = AddHumanCoachAt(2);
    Friendlies.push_back(TFriendly{.HomeTeam = 2, .AwayTeam = 5});
    // Kind 0 is the friendlies' day. It has to be set before the release, which looks at it to
    // decide whether to cancel.
    GameState.CurrentKind = 0;
    ReleaseCoach(2, coach);
    EXPECT_EQ(Friendlies[0].HomeTeam, 2);
    EXPECT_EQ(Friendlies[0].Done, 0);
}

TEST(ReleaseCoach, TheCountryKeepsItsHumanMarkWhileAHumanClubIsLeft) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    AddCareerCountry(EuropeanCountry, 1);
    const int first = AddHumanCoachAt(7);
    AddHumanCoachAt(3);
    AddHumanCoachAt(25);
    // Hired in the order 7, 3, 25 but listed by index. Club 25 lies in the second country, as the
    // first holds clubs 0 to 19.
    EXPECT_EQ(HumanTeamSlots(), (std::vector<int32_t>{3, 7, 25, -1, -1, -1}));
    ReleaseCoach(7, first);
    // Club 3 still has a human coach, so the first country keeps its mark although club 7 has lost
    // its own.
    EXPECT_EQ(Leagues[0].HasHumanClub, 1);
    EXPECT_EQ(Leagues[1].HasHumanClub, 1);
    EXPECT_EQ(GameState.HumanCount, 2);
    EXPECT_EQ(HumanTeamSlots(), (std::vector<int32_t>{3, 25, -1, -1, -1, -1}));
}

TEST(ReleaseCoach, TheOfferDivisionFollowsTheClubLeft) {
    struct Case {
        int format, divisions, division;
        bool human;
        int offerDivision;
    } cases[] = {
        {4, 2, 2, true, 4},  // the lower of two divisions of ten counts as division 4
        {4, 2, 2, false, 2}, {4, 3, 2, true, 2}, {4, 2, 1, true, 1}, {2, 2, 2, true, 2},
    };
    // Division 4 needs everything at once: a human coach, format 4, exactly two divisions and the
    // lower of them. Each other row changes one of these and gets the real division back.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.format << " " << c.divisions << " " << c.division << " " << c.human);
        StartCareerWorld(c.format);
        const int league = AddCareerCountry(SouthAmericanCountry, c.divisions);
        const int club = ClubAt(league, c.division, 1);
        const int coach = Teams[club].Coach;
        // Set the mark directly, without a hire, so that a row differs only in the kind of coach.
        Coaches[coach].Human = c.human;
        ReleaseCoach(club, coach);
        EXPECT_EQ(Coaches[coach].OfferDivision, c.offerDivision);
    }
}

TEST(ReleaseCoach, AClubWithoutACoachHasNothingToRelease) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    Teams[1].Coach = -1;
    const std::vector<TCoach> before = Coaches;
    // Here -1 stands for no coach and is no index into the table, so the call must return without
    // reaching for a row.
    ReleaseCoach(1, -1);
    EXPECT_EQ(Teams[1].Coach, -1);
    EXPECT_EQ(Coaches.size(), before.size());
}

TEST(SortHumanTeams, HumanClubsAscendingThenTheFreeSlots) {
    struct Case {
        std::array<int32_t, 6> slots, sorted;
    } cases[] = {
        {{-1, 40, -1, 3, 0, 12}, {0, 3, 12, 40, -1, -1}},
        {{-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}},
        {{5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5}},
        {{-1, 4999, -1, 7, -1, -1}, {7, 4999, -1, -1, -1, -1}},
    };
    // Free slots hold -1, the smallest value, yet belong at the end, so a plain ascending sort
    // would be wrong. Index 0 is a real club and comes first: -1, 40, -1, 3, 0, 12 becomes 0, 3,
    // 12, 40, -1, -1.
    for (const Case &c : cases) {
        // The slots are written directly, as the sort needs no clubs or coaches behind them.
        std::copy(c.slots.begin(), c.slots.end(), GameState.HumanTeams.begin());
        SortHumanTeams();
        EXPECT_EQ(HumanTeamSlots(), std::vector<int32_t>(c.sorted.begin(), c.sorted.end()));
    }
}
