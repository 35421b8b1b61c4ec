// Two hundred days of between-round events and auctions in a world of three countries with two
// human clubs, whose coach (a scripted port) takes offers and loan requests on a seeded coin and
// bids seeded amounts. After every turn and every auction the world's money, sums and squads add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>

#include "club/auction.h"
#include "club/auction_tolerance.h"
#include "club/club_rows.h"
#include "club/loans.h"
#include "club/market_prompts.h"
#include "club/round_events.h"
#include "club/squad_totals.h"
#include "club/team_players.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/match_day_world.h"
#include "support/season_world.h"

namespace {
// A player the events may name: the current club's own, on loan nowhere, not away with a national
// team, not sold earlier in the turn.
void ExpectOwnFreePlayer(int32_t player, int32_t club, const std::set<int32_t> &soldThisTurn) {
    const TPlayer &p = Players.at(static_cast<std::size_t>(player));
    EXPECT_EQ(p.Team, club) << player;
    EXPECT_EQ(FindActiveLoan(player), nullptr) << player;
    EXPECT_NE(p.LoanStatus, 2) << player;
    EXPECT_FALSE(soldThisTurn.count(player)) << player;
}

class SoakCoach : public MarketPrompts {
public:
    explicit SoakCoach(uint32_t seed) : rng_(seed) {}
    bool AcceptBuyOffer(const BuyOfferPrompt &offer) override {
        ExpectOwnFreePlayer(offer.Player, GameState.CurrentClub, soldThisTurn);
        EXPECT_FALSE(Teams.at(static_cast<std::size_t>(offer.BuyingClub)).Human);
        ++offers;
        return Coin();
    }
    bool AcceptLoanRequest(const LoanRequestPrompt &request) override {
        ExpectOwnFreePlayer(request.Player, GameState.CurrentClub, soldThisTurn);
        ++requests;
        return Coin();
    }
    Currency BidInAuction(const AuctionBidPrompt &prompt) override {
        const int64_t cash = std::max<int64_t>(0, CurrencyToUnits(Teams.at(static_cast<std::size_t>(prompt.Club)).Cash));
        return UnitsToCurrency(std::uniform_int_distribution<int64_t>(0, cash / 1000)(rng_) * 1000);
    }
    bool AcceptSalaryDemand(const SalaryDemandPrompt &) override { return false; }
    bool Coin() { return std::uniform_int_distribution<int>(0, 1)(rng_) == 1; }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    std::set<int32_t> soldThisTurn;
    int offers = 0, requests = 0;

private:
    std::mt19937 rng_;
};

struct Ledger {
    int64_t cash = 0;
    int64_t income = 0, spending = 0, deductions = 0;
    std::size_t rows = 0;
};

Ledger Take() {
    Ledger l;
    for (int32_t c = 0; c < ClubsInGame(); ++c) {
        l.cash += Teams[static_cast<std::size_t>(c)].Cash;
        l.income += Finances[static_cast<std::size_t>(c)].TransferIncome;
        l.spending += Finances[static_cast<std::size_t>(c)].TransferSpending;
        l.deductions += Finances[static_cast<std::size_t>(c)].SaleDeductions;
    }
    l.rows = Transfers.size();
    return l;
}

// The cash of all clubs moved by the prices given back to computer buyers less the shares kept
// back; the finance sums follow the log rows; every player stands in exactly one squad.
void ExpectBooksBalance(const Ledger &before, int64_t restoredUnits, const char *step) {
    SCOPED_TRACE(step);
    const Ledger after = Take();
    const int64_t keptBack = after.deductions - before.deductions;
    EXPECT_EQ(after.cash - before.cash, UnitsToCurrency(restoredUnits - keptBack));
    int64_t logged = 0;
    for (std::size_t r = before.rows; r < after.rows; ++r) logged += Transfers[r].Price;
    EXPECT_EQ(after.income - before.income, logged);
    EXPECT_EQ(after.spending - before.spending, logged);
    std::vector<int32_t> counted(Teams.size(), 0);
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Team >= 0) ++counted[static_cast<std::size_t>(Players[p].Team)];
    for (std::size_t t = 0; t < Teams.size(); ++t) ASSERT_EQ(Teams[t].SquadSize, counted[t]) << "team " << t;
}

// What the coaches do between turns in the soak: list a player, offer one for loan, keep a veteran.
void CoachChangesSomething(SoakCoach &coach, int32_t club) {
    std::vector<int32_t> squad;
    ForEachPlayerOfTeam(club, [&](int32_t p) { squad.push_back(p); });
    // A coach keeps a squad to play with: he parts with players only while he has more than 18.
    if (squad.size() <= 18) return;
    TPlayer &p = Players[static_cast<std::size_t>(squad[static_cast<std::size_t>(coach.Pick(0, static_cast<int>(squad.size()) - 1))])];
    switch (coach.Pick(0, 5)) {
        case 0:
            if (p.LoanStatus == 0) {
                p.ForSale = 1;
                p.AskingPrice = p.MarketValue + UnitsToCurrency(coach.Pick(-1, 6) * 20'000);
            }
            break;
        case 1:
            if (p.LoanStatus == 0) p.LoanStatus = 1;
            break;
        case 2: p.Age = coach.Pick(50, 62); break;
        case 3: p.Discontent = 12; break;
        default: break;
    }
}
}  // namespace

TEST(RoundEventsSoak, TwoHundredDaysOfEventsAndAuctionsKeepTheBooks) {
    StartMatchDaySeason(20100);
    MakeHumanClub(0);
    MakeHumanClub(30);
    SeedRandom(2010);
    for (std::size_t p = 1; p < Players.size(); ++p) {
        Players[p].MarketValue = UnitsToCurrency(Players[p].Strength * 9'000);
        Players[p].AskingPrice = Players[p].MarketValue;
        Players[p].ContractEnd = Calendar[1].Date + static_cast<double>((p * 37) % 400);
        Players[p].Morale = 2;
    }
    for (int32_t c = 0; c < ClubsInGame(); ++c) Teams[static_cast<std::size_t>(c)].Cash = UnitsToCurrency(3'000'000);
    for (std::size_t t = 0; t < Teams.size(); ++t) RecountSquad(static_cast<int32_t>(t));
    auto coach = std::make_shared<SoakCoach>(18);
    InstallMarketPort(coach);
    int sales = 0, auctions = 0;
    for (int i = 0; i < 200; ++i) {
        const int day = 1 + i % CalendarDays;
        GameState.CurrentDay = day;
        GameState.CurrentKind = Calendar[day].Kind >= 0 ? Calendar[day].Kind : 1;
        GameState.ContractMails = i % 4;
        ReturnExpiredLoans(Calendar[day].Date);
        for (int h = 1; h <= GameState.HumanCount; ++h) {
            const int32_t club = GameState.HumanTeams[h];
            GameState.CurrentClub = club;
            GameState.CurrentCoach = Teams[static_cast<std::size_t>(club)].Coach;
            coach->soldThisTurn.clear();
            CoachChangesSomething(*coach, club);
            if (coach->Coin()) Teams[static_cast<std::size_t>(club)].HeavyDefeat = coach->Pick(0, 4);
            // The sale list: every sale gives its price back to the computer buyer.
            Ledger before = Take();
            ProcessSaleListBids(club);
            int64_t restored = 0;
            for (std::size_t r = before.rows; r < Transfers.size(); ++r) {
                EXPECT_EQ(Transfers[r].FromTeam, club);
                EXPECT_FALSE(coach->soldThisTurn.count(Transfers[r].Player));
                coach->soldThisTurn.insert(Transfers[r].Player);
                restored += Transfers[r].Price;
                ++sales;
            }
            ExpectBooksBalance(before, restored, "sale list");
            UpdateSquadMorale(club);
            UpdateClubMorale(club);
            std::vector<int32_t> grid;
            ForEachPlayerOfTeam(club, [&](int32_t p) { grid.push_back(p); });
            CheckContractExpiries(club, grid);
            before = Take();
            RunRoundEvents(club);
            restored = 0;
            for (std::size_t r = before.rows; r < Transfers.size(); ++r) restored += Transfers[r].Price;
            ExpectBooksBalance(before, restored, "round events");
        }
        if (i % 5 == 4) {
            const Ledger before = Take();
            const bool own = coach->Coin();
            int32_t ownPlayer = -1;
            ForEachPlayerOfTeam(GameState.HumanTeams[1], [&](int32_t p) {
                if (ownPlayer < 0 && Players[static_cast<std::size_t>(p)].LoanStatus != 2) ownPlayer = p;
            });
            DrawAuctionTolerance();
            const std::vector<AuctionOutcome> outcomes =
                own ? RunAuctionSeries({.OwnPlayer = ownPlayer, .MinimumPrice = coach->Pick(1, 400) * 1000})
                    : RunAuctionSeries({.AuctionsLeft = coach->Pick(1, 3)});
            std::size_t soldCount = 0;
            for (const AuctionOutcome &o : outcomes) {
                EXPECT_NE(o.Buyer, o.Seller);
                soldCount += o.Verdict == AuctionVerdict::Unsold ? 0 : 1;
            }
            EXPECT_EQ(Transfers.size() - before.rows, soldCount);
            auctions += static_cast<int>(outcomes.size());
            ExpectBooksBalance(before, 0, "auction");
        }
    }
    InstallMarketPort(nullptr);
    // The seeds reach every kind of event.
    EXPECT_GT(sales, 0);
    EXPECT_GT(coach->offers, 0);
    EXPECT_GT(coach->requests, 0);
    EXPECT_GT(auctions, 0);
}
