// The between-round events of a human club: the rules' tables at their edges, with the draws
// scripted where they decide.
#include <gtest/gtest.h>

#include "club/career_prompts.h"
#include "club/computer_offers.h"
#include "club/loans.h"
#include "club/player_sale.h"
#include "club/round_events.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"
#include "support/scripted_random.h"

namespace {
// Index 0 names the human's club, and the invitation tests use the same number as the coach's row
// in Coaches.
constexpr int Human = 0;

// The club world's league with its clubs in division 1's slots 1..n.
void SlotClubs(int clubs) {
    for (int c = 0; c < clubs; ++c) Leagues[0].Composition(1, c + 1) = c;
    // The slots after the last club are emptied up to 20, because the buyer is drawn among 20
    // slots and a club left there by the built world could be picked.
    for (int s = clubs + 1; s <= 20; ++s) Leagues[0].Composition(1, s) = -1;
}

// Counts by Param1 alone, whatever the mail's type, so an expected 1 also rules out a duplicate.
int MailsAbout(int player) {
    int n = 0;
    for (const TMail &m : Mails) n += m.Param1 == player ? 1 : 0;
    return n;
}
}  // namespace

// The chance depends on the value as well as the markup: 1,000 over a value of 1,000,000 sells on
// a draw above 30, while the same 1,000 over 1,500 is refused without a draw. The bounds do not
// rise steadily either: 100,000 over a million needs a draw above 70, 150,000 one above 60.
TEST(SaleListBids, EachMarkupBandDrawsOnceAtItsEdges) {
    struct Case {
        int64_t value, markup;
        int32_t drawAbove;  // the sale happens when Random(100) is above it; -1 always, 100 never, no draw
    };
    // Neighbours such as 999 and 1,000, 50,000 and 50,001, or 500,000 and 500,001 pin the border
    // between two bands, so moving a border by one unit fails a case.
    const Case cases[] = {
        {1'000'000, 0, -1},        {1'000'000, -5'000, -1},   {1'000'000, 999, 10}, {1'500, 1'000, 100},
        {1'000'000, 1'000, 30},    {1'000'000, 50'000, 30},   {1'000'000, 50'001, 70},
        {1'000'000, 80'000, 70},   {1'000'000, 100'000, 70},  {1'000'000, 150'000, 60},
        {1'000'000, 199'999, 60},  {1'000'000, 200'000, 85},  {1'000'000, 300'000, 85},
        {1'000'000, 400'000, 90},  {1'000'000, 500'000, 95},  {1'000'000, 500'001, 100},
        {1'000'000, 600'000, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " + " << c.markup);
        TPlayer p{};
        p.MarketValue = UnitsToCurrency(c.value);
        p.AskingPrice = UnitsToCurrency(c.value + c.markup);
        // A sure outcome runs on an empty script and must ask for no number, since a needless draw
        // would shift the draws that follow it.
        if (c.drawAbove < 0 || c.drawAbove == 100) {
            ScriptedRandom none({});
            EXPECT_EQ(SaleListBidHappens(p), c.drawAbove < 0);
            EXPECT_TRUE(none.Asked().empty());
            continue;
        }
        // The bound itself must fail and the next number succeed: with 30, a draw of 30 brings no
        // sale and 31 does. That fixes the comparison as strictly greater.
        for (int32_t draw : {c.drawAbove, c.drawAbove + 1}) {
            ScriptedRandom script({draw});
            EXPECT_EQ(SaleListBidHappens(p), draw > c.drawAbove);
            EXPECT_EQ(script.Asked(), std::vector<int32_t>{100});
        }
    }
}

TEST(SaleListBids, TheBuyerIsPaidBackAndTheSellerGetsThePriceLessItsShare) {
    BuildMarketWorld(3, 16);
    MakeHuman(Human);
    SlotClubs(3);
    const int player = 2;
    PlayerAt(player).ForSale = 1;
    PlayerAt(player).AskingPrice = PlayerAt(player).MarketValue;  // markup 0: always sold
    PlayerAt(player).ContractEnd = WorldDate + 45;                // 15 % kept back
    const Currency buyerCash = Club(1).Cash, sellerCash = Club(Human).Cash;
    // A markup of 0 needs no chance draw, so the one scripted number goes straight to the choice
    // of buyer.
    ScriptedRandom script({1});  // slot 2: club 1
    const CommandResult result = ProcessSaleListBids(Human);
    EXPECT_TRUE(result.RedrawCash);
    EXPECT_TRUE(result.RedrawSquad);
    EXPECT_EQ(PlayerAt(player).Team, 1);
    // The buyer's cash must end where it began, although the transfer row carries the full price
    // of 100,000.
    EXPECT_EQ(Club(1).Cash, buyerCash);
    // 15 % of 100,000 is 15,000, which is booked under SaleDeductions, and the other 85,000
    // reaches the human club. The two amounts must add up to the price.
    EXPECT_EQ(Club(Human).Cash, sellerCash + UnitsToCurrency(85'000));
    EXPECT_EQ(Finances[Human].SaleDeductions, 15'000);
    ASSERT_EQ(Transfers.size(), 1u);
    EXPECT_EQ(Transfers[0].Price, 100'000);
    EXPECT_EQ(MailsAbout(player), 1);  // the sale mail
}

TEST(SaleListBids, ADivisionWhoseOnlyBuyerSitsInTheLastSlotStillBuys) {
    BuildMarketWorld(3, 16);
    MakeHuman(Human);
    // Empties the whole division, so the two clubs placed by hand below are the only ones a draw
    // can find.
    SlotClubs(0);
    Leagues[0].Composition(1, 20) = 2;
    Club(1).SquadSize = 23;  // full: never a buyer
    Leagues[0].Composition(1, 1) = 1;
    const int player = 2;
    PlayerAt(player).ForSale = 1;
    // The draw plus one is the slot: 0 finds club 1 with its full squad, 5 finds the empty slot 6,
    // and 19 finds club 2 in slot 20. Each miss draws again, and a range of 19 would not reach the
    // last slot.
    ScriptedRandom script({0, 5, 19});
    ProcessSaleListBids(Human);
    EXPECT_EQ(PlayerAt(player).Team, 2);
    EXPECT_EQ(script.Asked(), (std::vector<int32_t>{20, 20, 20}));
}

TEST(SaleListBids, NoLeagueStopsTheBidsAndTheCashLabelStays) {
    BuildMarketWorld(2, 16);
    MakeHuman(Human);
    Club(Human).Country = 3;  // no league of its own
    // With a player up for sale there is something to bid for, so the unchanged tables come from
    // the missing league and not from an empty list.
    PlayerAt(2).ForSale = 1;
    const std::string before = MarketTablesBytes();
    const CommandResult result = ProcessSaleListBids(Human);
    EXPECT_FALSE(result.RedrawCash);
    EXPECT_EQ(MarketTablesBytes(), before);
}

TEST(SellPlayerToAiClub, ARefusedSaleChangesNothing) {
    BuildMarketWorld(4, 16);
    MakeHuman(Human);
    MakeHuman(1);
    ASSERT_TRUE(LendPlayer(5, 2));  // a player of club 0, away on loan at club 2
    // Taken after the loan, which itself changes the tables. As a refusal must leave no trace, the
    // four calls below can share this one snapshot.
    const std::string before = MarketTablesBytes();
    EXPECT_FALSE(SellPlayerToAiClub(5, 3, SaleDeduction::KeepBack, SaleMail::Send, 90'000).Done);      // on loan
    EXPECT_FALSE(SellPlayerToAiClub(2, Human, SaleDeduction::KeepBack, SaleMail::Send, 90'000).Done);  // own club
    EXPECT_FALSE(SellPlayerToAiClub(2, 1, SaleDeduction::KeepBack, SaleMail::Send, 90'000).Done);      // a human buyer
    EXPECT_FALSE(SellPlayerToAiClub(0, 2, SaleDeduction::KeepBack, SaleMail::Send, 90'000).Done);      // no player
    // Comparing to a bool keeps a failure from printing two whole dumps of the tables.
    EXPECT_EQ(MarketTablesBytes() == before, true);
}

// On a value of 1,000,000 a draw up to 40 offers 1.25 times the value, up to 70 1.35, up to 85
// 1.45, up to 95 1.5, and above that 1.6. Listed at 1,000,000, below each of these prices, the
// player draws a flat 800,000 whatever the number; listed at 2,000,000, the band's price stands.
TEST(BuyOffer, PriceBandsAndTheListedPlayerRule) {
    struct Case {
        int32_t r;
        int64_t price;              // not listed
        int64_t listedAtOneMillion;
        int64_t listedAtTwoMillion;
    };
    const Case cases[] = {{40, 1'250'000, 800'000, 1'250'000}, {41, 1'350'000, 800'000, 1'350'000},
                          {70, 1'350'000, 800'000, 1'350'000}, {71, 1'450'000, 800'000, 1'450'000},
                          {85, 1'450'000, 800'000, 1'450'000}, {86, 1'500'000, 800'000, 1'500'000},
                          {95, 1'500'000, 800'000, 1'500'000}, {96, 1'600'000, 800'000, 1'600'000}};
    BuildMarketWorld(2, 16);
    const int player = 2;
    PlayerAt(player).MarketValue = UnitsToCurrency(1'000'000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.r);
        // One offer uses up its scripted number, so each call scripts it again. The player is
        // shared by the cases, so the listing and the asking price are both set anew too.
        const auto offer = [&](bool listed, int64_t asking) {
            PlayerAt(player).ForSale = listed;
            PlayerAt(player).AskingPrice = UnitsToCurrency(asking);
            ScriptedRandom script({c.r});
            return CurrencyToUnits(BuyOfferPrice(player));
        };
        // The asking price is filled in but the player is not listed, and the band's price must
        // come out as if there were none.
        EXPECT_EQ(offer(false, 1'000'000), c.price);
        EXPECT_EQ(offer(true, 1'000'000), c.listedAtOneMillion);
        EXPECT_EQ(offer(true, 2'000'000), c.listedAtTwoMillion);
    }
}

TEST(BuyOffer, AcceptingSellsWithoutShareOrMailAndRefusingChangesNothing) {
    BuildMarketWorld(3, 16);
    MakeHuman(Human);
    const int player = 2;
    // A sale from the list with 45 days left keeps back 15 %. Here 400 days remain, and the seller
    // must still receive the full 125,000.
    PlayerAt(player).ContractEnd = WorldDate + 400;
    const Currency buyerCash = Club(1).Cash, sellerCash = Club(Human).Cash;
    const CommandResult result = AcceptBuyOffer(Human, player, 1, UnitsToCurrency(125'000));
    ASSERT_TRUE(result.Done);
    EXPECT_TRUE(result.RedrawCash && result.RedrawSquad);
    EXPECT_EQ(Club(Human).Cash, sellerCash + UnitsToCurrency(125'000));
    EXPECT_EQ(Club(1).Cash, buyerCash);
    EXPECT_EQ(MailsAbout(player), 0);
    // The player now belongs to club 1, so the second acceptance must be refused on ownership
    // before money or rows move.
    const std::string before = MarketTablesBytes();
    EXPECT_FALSE(AcceptBuyOffer(Human, player, 2, UnitsToCurrency(125'000)).Done);  // no longer his
    EXPECT_EQ(MarketTablesBytes(), before);
}

TEST(LoanRequest, AcceptedTheLoanEndsAfter180Days) {
    BuildMarketWorld(3, 16);
    MakeHuman(Human);
    const int player = 2;
    PlayerAt(player).LoanStatus = 1;
    ASSERT_TRUE(AcceptLoanRequest(Human, player, 1).RedrawSquad);
    EXPECT_EQ(PlayerAt(player).Team, 1);
    // The ASSERT ends the test on a missing loan, because the next line reads through the pointer.
    ASSERT_NE(FindActiveLoan(player), nullptr);
    EXPECT_EQ(FindActiveLoan(player)->EndDate, WorldDate + 180);
}

TEST(Morale, ClubMoraleFromTheSquadsCounts) {
    struct Case {
        int32_t c1, c2, c3, morale;
    };
    // The largest count does not settle the result by itself: 2, 3, 6 gives 3, yet 5, 0, 12 and 0,
    // 8, 9 both give 2. Three equal counts also give 2.
    for (const Case &c : {Case{2, 3, 6, 3}, Case{1, 9, 1, 2}, Case{6, 2, 1, 1}, Case{5, 0, 12, 2}, Case{0, 8, 9, 2},
                          Case{2, 2, 2, 2}})
        EXPECT_EQ(ClubMoraleFromCounts(c.c1, c.c2, c.c3), c.morale) << c.c1 << c.c2 << c.c3;
}

TEST(Morale, AQuarrelNeverPicksOnePlayerTwiceAndNeedsTwo) {
    BuildMarketWorld(2, 3);
    GameState.LeagueFormat = 2;
    // Morale steps draw nothing (no discontent); then the quarrel: A = first, B drawn again.
    ScriptedRandom script({1, 0, 0, 0, 2});
    // The leading 1 starts the quarrel, 0 picks the first player, further 0s hit him again and are
    // thrown away, and 2 picks the third player.
    UpdateSquadMorale(Human);
    const int a = 1, b = 3;
    EXPECT_EQ(PlayerAt(a).Morale, 1);
    EXPECT_EQ(PlayerAt(b).Morale, 1);
    // The counter starts at 4 and the turns below run it down: morale stays at 1 for three turns
    // and is back at 2 on the fourth.
    EXPECT_EQ(PlayerAt(b).MoraleRecovery, 4);
    EXPECT_EQ(PlayerAt(2).MoraleRecovery, 0);
    // He regains a point at the fourth turn after it.
    for (int turn = 1; turn <= 4; ++turn) {
        // A draw of 0 starts no quarrel, so a quiet turn uses a single number.
        ScriptedRandom quiet({0});
        UpdateSquadMorale(Human);
        EXPECT_EQ(PlayerAt(a).Morale, turn < 4 ? 1 : 2) << turn;
    }
    // A squad of one still makes the opening draw, but must stop there: redrawing until the second
    // player differs from the first could not end.
    BuildMarketWorld(2, 1);
    ScriptedRandom single({1});
    UpdateSquadMorale(Human);
    EXPECT_EQ(single.Asked(), std::vector<int32_t>{100});
    EXPECT_EQ(PlayerAt(1).Morale, 2);
}

TEST(Morale, AHeavyDefeatCostsAPointThatComesBackNextTurn) {
    BuildMarketWorld(2, 11);
    // Eleven players at 3 put the club's morale at 3 as well, so the 2 expected below is the
    // defeat's point and nothing else.
    for (int p = 1; p <= 11; ++p) PlayerAt(p).Morale = 3;
    Club(Human).HeavyDefeat = 1;
    {
        // The braces end the script before the second update, which would otherwise run on a
        // script already used up.
        ScriptedRandom fires({51});
        UpdateClubMorale(Human);
    }
    EXPECT_EQ(Club(Human).Morale, 2);
    // The update consumes the flag. Left set, it could cost another point next turn instead of
    // letting morale return to 3.
    EXPECT_EQ(Club(Human).HeavyDefeat, 0);
    UpdateClubMorale(Human);
    EXPECT_EQ(Club(Human).Morale, 3);
}

// Under setting 0 an expired contract gives notice 2 and one with ten days left gives notice 1.
// Setting 1 keeps just the 2, setting 2 gives 1 in both states, and setting 3 sends nothing.
// Automatic renewal silences the expired contract under all four settings and leaves the ten-day
// notice as it was.
TEST(ContractExpiries, MailsBySettingEndAndRenewal) {
    struct Case {
        int32_t mails;
        bool expired;
        bool renewal;
        int32_t notice;  // what the player's ContractNotice is after the check (0: no mail)
    };
    const Case cases[] = {
        {0, true, false, 2},  {0, false, false, 1}, {1, true, false, 2},  {1, false, false, 0},
        {2, true, false, 1},  {2, false, false, 1}, {3, true, false, 0},  {3, false, false, 0},
        {0, true, true, 0},   {1, true, true, 0},   {2, true, true, 0},   {3, true, true, 0},
        {0, false, true, 1},  {1, false, true, 0},  {2, false, true, 1},  {3, false, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mails " << c.mails << " expired " << c.expired << " renewal " << c.renewal);
        BuildMarketWorld(1, 2);
        GameState.ContractMails = c.mails;
        GameState.AutoRenewContracts = c.renewal;
        PlayerAt(1).ContractEnd = WorldDate + (c.expired ? -3 : 10);
        // The second player is the control: 300 days are too many for a mail, and as he stands
        // first in the list the check must go on past him.
        PlayerAt(2).ContractEnd = WorldDate + 300;
        CheckContractExpiries(Human, {2, 1});
        EXPECT_EQ(PlayerAt(1).ContractNotice, c.notice);
        EXPECT_EQ(MailsAbout(1), c.notice ? 1 : 0);
        EXPECT_EQ(MailsAbout(2), 0);
        // The renewal counts its 84 days from the current date. Counted from the old end three
        // days ago it would give 81.
        if (c.expired && c.renewal) {
            EXPECT_EQ(PlayerAt(1).ContractEnd, WorldDate + 84);
        }
        // Once sent, a mail does not come again.
        CheckContractExpiries(Human, {2, 1});
        EXPECT_EQ(MailsAbout(1), c.notice ? 1 : 0);
    }
}

// For kind 7 in season 1, pot 1 needs one of the first three places of division 1. In season 2
// place 12 of division 1 is enough, and in division 2 the border lies between places 4 and 5. For
// kinds 8 and 9 division 2 gives pot 1 and division 3 pot 2, but five humans lift a division 3
// coach to pot 1.
TEST(Invitation, PotsByKindDivisionAndPlace) {
    struct Case {
        int32_t kind, season, division, place, humans, pot;
    };
    const Case cases[] = {
        {7, 1, 1, 3, 1, 1}, {7, 1, 1, 4, 1, 2}, {7, 1, 2, 1, 1, 2}, {7, 2, 1, 12, 1, 1}, {7, 2, 2, 4, 1, 1},
        {7, 2, 2, 5, 1, 2}, {8, 2, 2, 9, 1, 1}, {8, 2, 3, 1, 1, 2}, {8, 2, 3, 1, 5, 1},  {9, 2, 2, 9, 1, 1},
        {9, 2, 3, 1, 1, 2}, {9, 2, 0, 1, 1, 2},
    };
    BuildClubWorld(1);
    for (const Case &c : cases) {
        // The world is built once, so each case must set all the inputs, or the values of the case
        // before would leak in.
        GameState.Season = c.season;
        GameState.HumanCount = c.humans;
        Club(0).Division = c.division;
        Club(0).TablePosition[1] = c.place;
        EXPECT_EQ(InvitationPotFor(0, c.kind), c.pot) << c.kind << " " << c.season << " " << c.division << " " << c.place;
    }
}

TEST(SellDialogRules, DeductionNoteAndPriceFields) {
    BuildMarketWorld(1, 1);
    struct Note {
        double days;
        int32_t percent;
    };
    // The step from 12 to 15 % lies between 30 and 31 days, and a contract that ends today or has
    // ended gives -1 in place of a percentage.
    for (const Note &n : {Note{30, 12}, Note{31, 15}, Note{0, -1}, Note{-10, -1}, Note{361, 30}}) {
        PlayerAt(1).ContractEnd = WorldDate + n.days;
        EXPECT_EQ(SaleDeductionNotePercent(1), n.percent) << n.days;
    }
    struct Field {
        const char *text;
        PriceFieldState state;
        int64_t thousands;
    };
    // Text that is not wholly a positive number is reset, so "7a" is not read as 7. Empty is a
    // state of its own, and confirming an empty field stands for 100 thousand.
    for (const Field &f : {Field{"", PriceFieldState::Empty, 0}, Field{"abc", PriceFieldState::Reset, 0},
                           Field{"0", PriceFieldState::Reset, 0}, Field{"-5", PriceFieldState::Reset, 0},
                           Field{"7a", PriceFieldState::Reset, 0}, Field{"750", PriceFieldState::Price, 750},
                           Field{"999999", PriceFieldState::Price, 999'999}}) {
        const PriceField read = ReadPriceField(f.text);
        EXPECT_EQ(read.State, f.state) << f.text;
        EXPECT_EQ(read.Thousands, f.thousands) << f.text;
    }
    EXPECT_EQ(ConfirmedThousands(""), 100);
    // The dialog counts in thousands, so 750 must be stored as an asking price of 750,000.
    ASSERT_TRUE(ListPlayerForSale(Human, 1, 750).RedrawSquad);
    EXPECT_EQ(PlayerAt(1).AskingPrice, UnitsToCurrency(750'000));
    EXPECT_TRUE(PlayerAt(1).ForSale);
}

TEST(RoundEvents, SkipTurnEventsLeavesThemOutAndIsAlwaysCleared) {
    BuildMarketWorld(3, 20);
    MakeHuman(Human);
    // This is a global that outlives the run. If the run did not clear it, the next round would
    // lose its events as well.
    SkipTurnEvents = true;
    ScriptedRandom none({});
    RunRoundEvents(Human);
    EXPECT_TRUE(none.Asked().empty());
    EXPECT_FALSE(SkipTurnEvents);
}

TEST(RoundEvents, AVeteranLeavesHisLoanEndsAndThePointsStay) {
    BuildMarketWorld(3, 16);
    MakeHuman(Human);
    GameState.CurrentKind = 1;
    Club(Human).Points[1] = 20;
    PlayerAt(4).Age = 61;
    PlayerAt(7).Age = 55;
    // The return value is the number of the player who left, and one call lets one player go.
    EXPECT_EQ(RetireVeterans(Human), 4);  // 61: leaves whatever the draw
    EXPECT_EQ(PlayerAt(4).Team, -1);
    // The squad shrinks from 16 to 15, and Points[1] falls by five, from 20 to 15.
    EXPECT_EQ(Club(Human).Points[1], 15);
    EXPECT_EQ(Club(Human).SquadSize, 15);
    // At 55 a draw with bound 3 decides, and 0 keeps him. The returned 0 means nobody, and the
    // single entry in Asked shows that no one else in the squad is put to the draw.
    ScriptedRandom stays({0});
    EXPECT_EQ(RetireVeterans(Human), 0);
    EXPECT_EQ(stays.Asked(), std::vector<int32_t>{3});
}

namespace {
// Keeps a copy of each invitation and answers -1, which takes no team, so a case can look at what
// was asked after the run.
class InvitationRecorder : public AutomaticCareerPrompts {
public:
    int32_t AnswerInvitation(const InvitationPrompt &prompt) override {
        asked.push_back(prompt);
        return -1;
    }
    std::vector<InvitationPrompt> asked;
};
}  // namespace

// An invitation needs the first turn, a day of kind 1, a coach without national duty and fewer
// than six national teams led by coaches. Season 1 invites from round 5, seasons 2 and 3 from
// round 6.
TEST(RoundEvents, InvitationsOnlyInTheFirstHalfOfATournamentYearAndNotToACoachOnDuty) {
    struct Case {
        const char *what;
        int32_t season, round, turn, kind;
        bool duty;
        int32_t humanNationalTeams;
        int32_t invitedKind;  // 0: none
    };
    const Case cases[] = {
        {"world year, round 5", 1, 5, 1, 1, false, 0, 7},
        {"world year, round 9", 1, 9, 1, 1, false, 5, 7},
        {"world year, round 4", 1, 4, 1, 1, false, 0, 0},
        {"second half", 1, 5, 2, 1, false, 0, 0},
        {"a cup day", 1, 5, 1, 2, false, 0, 0},
        {"already on national duty", 1, 5, 1, 1, true, 0, 0},
        {"six national teams led by coaches", 1, 5, 1, 1, false, 6, 0},
        {"South American year, round 5", 2, 5, 1, 1, false, 0, 0},
        {"South American year, round 6", 2, 6, 1, 1, false, 0, 8},
        {"European year, round 6", 3, 6, 1, 1, false, 0, 9},
        {"no tournament", 4, 6, 1, 1, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BuildMarketWorld(2, 10);
        MakeHuman(Human);
        // With all three tournaments switched on, the season alone decides the kind: 1 gives 7, 2
        // gives 8, 3 gives 9 and 4 gives none.
        GameState.WorldCupOn = GameState.AmericasNationsCupOn = GameState.EuropeanNationsCupOn = 1;
        GameState.Season = c.season;
        GameState.LeagueRound = c.round;
        GameState.LeagueTurn = c.turn;
        GameState.CurrentKind = c.kind;
        GameState.CurrentCoach = Human;
        GameState.NationalHumanCount = c.humanNationalTeams;
        Coaches[Human].NationalDuty = c.duty;
        auto recorder = std::make_shared<InvitationRecorder>();
        InstallCareerPort(recorder);
        RunRoundEvents(Human);
        // The port is taken out before the ASSERT, which may leave the test early and would
        // otherwise leave the recorder installed for later tests. The test's own shared pointer
        // keeps the recorder readable.
        InstallCareerPort(nullptr);
        ASSERT_EQ(recorder->asked.size(), c.invitedKind ? 1u : 0u);
        if (c.invitedKind) {
            EXPECT_EQ(recorder->asked[0].Kind, c.invitedKind);
            EXPECT_EQ(recorder->asked[0].Coach, Human);
            EXPECT_EQ(recorder->asked[0].Pot, InvitationPotFor(Human, c.invitedKind));
        }
    }
}

namespace {
// Accepts with the team fixed at construction and counts the questions, so a second invitation in
// the same run would show.
class InvitationTaker : public AutomaticCareerPrompts {
public:
    explicit InvitationTaker(int32_t team) : team_(team) {}
    int32_t AnswerInvitation(const InvitationPrompt &) override {
        ++asked;
        return team_;
    }
    int asked = 0;

private:
    int32_t team_;
};
}  // namespace

// A coach who takes the national team he chose in the invitation leads it from then on.
TEST(RoundEvents, AnAcceptedInvitationGivesTheCoachTheNationalTeam) {
    BuildMarketWorld(2, 10);
    MakeHuman(Human);
    // The size before the push is the index the new team gets.
    const int32_t national = static_cast<int32_t>(Teams.size());
    Teams.push_back(TTeam{});
    GameState.WorldCupOn = GameState.EuropeanNationsCupOn = 1;
    GameState.Season = 1;
    GameState.LeagueRound = 6;
    GameState.LeagueTurn = 1;
    GameState.CurrentKind = 1;
    GameState.CurrentCoach = Human;
    GameState.NationalHumanCount = 0;
    auto taker = std::make_shared<InvitationTaker>(national);
    InstallCareerPort(taker);
    RunRoundEvents(Human);
    InstallCareerPort(nullptr);
    EXPECT_EQ(taker->asked, 1);
    EXPECT_EQ(GameState.NationalHumanCount, 1);
    // The slots count from 1, so the first national team a human takes goes into slot 1. The team,
    // the coach and this list must agree afterwards.
    EXPECT_EQ(GameState.HumanNationalTeams[1], national);
    EXPECT_EQ(Teams[static_cast<std::size_t>(national)].Coach, Human);
    EXPECT_TRUE(Teams[static_cast<std::size_t>(national)].Human);
    EXPECT_TRUE(Coaches[Human].NationalDuty);
}

TEST(StadiumWorks, OneFinishedRowOfTheClubPerTurn) {
    BuildClubWorld(2);
    const auto order = [](int team, double ready, int seats) {
        TStadiumExpansion row{};
        row.Team = team;
        row.ReadyDate = ready;
        row.AddedSeats[2] = seats;
        row.AddedSeats[4] = seats / 10;
        row.Pending = 1;
        StadiumExpansions.push_back(row);
    };
    order(1, WorldDate - 5, 900);     // another club's
    order(0, WorldDate + 1, 800);     // not ready
    // Table order decides, not the date: this row is finished before the next one, although that
    // one was ready ten days earlier.
    order(0, WorldDate, 1000);        // ready today
    order(0, WorldDate - 10, 2000);   // ready earlier, later in the table
    CompleteStadiumExpansions(0);
    EXPECT_EQ(Club(0).Capacity[2], 1000);
    EXPECT_EQ(Club(0).Capacity[4], 100);
    EXPECT_EQ(Club(1).Capacity[2], 0);
    EXPECT_EQ(StadiumExpansions[2].Pending, 0);
    EXPECT_EQ(StadiumExpansions[3].Pending, 1);
    // The second turn takes the next ready row, and its seats add to the first: 1,000 plus 2,000
    // gives 3,000.
    CompleteStadiumExpansions(0);
    EXPECT_EQ(Club(0).Capacity[2], 3000);
    CompleteStadiumExpansions(0);
    EXPECT_EQ(Club(0).Capacity[2], 3000);  // the one still being built waits
    EXPECT_EQ(StadiumExpansions[1].Pending, 1);
}

TEST(LoanRequest, AClubWithoutALeagueGetsNoneAndDrawsNothing) {
    BuildMarketWorld(3, 16);
    MakeHuman(Human);
    Club(Human).Country = 3;
    // The player is put up for loan, so that the missing league is what stops the request.
    PlayerAt(2).LoanStatus = 1;
    ScriptedRandom none({});
    EXPECT_FALSE(OfferLoanRequest(Human).RedrawSquad);
    EXPECT_TRUE(none.Asked().empty());
    EXPECT_EQ(PlayerAt(2).Team, Human);
}
