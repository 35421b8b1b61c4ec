// The between-round events on the largest world: a human club's whole turn start and its events,
// every one of them made to happen by a generator that answers each draw the way that fires it,
// and a series of three auctions played without their pauses. The median of each is printed
// against its limit of 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_world.h"
#include "club/auction.h"
#include "club/auction_tolerance.h"
#include "club/market_prompts.h"
#include "club/round_events.h"
#include "club/squad_totals.h"
#include "club/team_players.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
constexpr int Day = 20;
constexpr double LimitMs = 5.0;

// A coach who takes every offer and request and bids a tenth of his cash.
class EagerCoach : public MarketPrompts {
public:
    bool AcceptBuyOffer(const BuyOfferPrompt &) override { return true; }
    bool AcceptLoanRequest(const LoanRequestPrompt &) override { return true; }
    Currency BidInAuction(const AuctionBidPrompt &prompt) override {
        return UnitsToCurrency(CurrencyToUnits(Teams[static_cast<std::size_t>(prompt.Club)].Cash) / 10'000 * 1000);
    }
    bool AcceptSalaryDemand(const SalaryDemandPrompt &) override { return false; }
};

struct Saved {
    std::vector<TPlayer> players;
    std::vector<TTeam> teams;
    std::vector<TFinance> finances;
    TGameState state;
};

Saved Save() { return {Players, Teams, Finances, GameState}; }
void Restore(const Saved &s) {
    Players = s.players;
    Teams = s.teams;
    Finances = s.finances;
    GameState = s.state;
    Transfers.clear();
    Mails.clear();
    Loans.clear();
}

int32_t HumanA() { return Leagues[0].Composition(1, 1); }
int32_t HumanB() { return Leagues[1].Composition(1, 1); }

void BuildEventWorld() {
    bench::BuildLargeWorld();
    bench::AddSquadsToEveryTeam();
    GameState.CurrentDay = Day;
    GameState.CurrentKind = 1;
    GameState.LeagueRound = 5;
    GameState.LeagueTurn = 1;
    Calendar[Day].Date = 40300;
    for (std::size_t p = 1; p < Players.size(); ++p) {
        Players[p].MarketValue = UnitsToCurrency(20'000 + 1'000 * Players[p].Strength);
        Players[p].AskingPrice = Players[p].MarketValue;
        Players[p].ContractEnd = Calendar[Day].Date + static_cast<double>(p % 40) - 10;
    }
    const TeamPlayersScope lists;
    for (std::size_t t = 0; t < Teams.size(); ++t) {
        Teams[t].Cash = UnitsToCurrency(8'000'000);
        RecountSquad(static_cast<int32_t>(t));
    }
    for (int32_t club : {HumanA(), HumanB()}) {
        Teams[static_cast<std::size_t>(club)].Human = 1;
        GameState.HumanTeams[++GameState.HumanCount] = club;
    }
    GameState.CurrentClub = HumanA();
    GameState.CurrentCoach = Teams[static_cast<std::size_t>(HumanA())].Coach;
}

// Every event of the turn fires: two listed players sell, a discontented player loses heart, a
// quarrel, the fans, a heavy defeat, contracts that end, a buy offer, a loan request, a veteran.
void ForceEveryEvent(int32_t club) {
    std::vector<int32_t> squad;
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Team == club) squad.push_back(static_cast<int32_t>(p));
    Players[static_cast<std::size_t>(squad[0])].ForSale = 1;
    Players[static_cast<std::size_t>(squad[1])].ForSale = 1;
    Players[static_cast<std::size_t>(squad[2])].Discontent = 20;
    Players[static_cast<std::size_t>(squad[3])].LoanStatus = 1;
    Players[static_cast<std::size_t>(squad[4])].Age = 61;
    Teams[static_cast<std::size_t>(club)].FansConfidence = 10;
    Teams[static_cast<std::size_t>(club)].HeavyDefeat = 4;
}

// The draw each event fires on; any other draw walks on so that bounded searches find a club.
void InstallFiringDraws() {
    auto walk = std::make_shared<int32_t>(0);
    InstallRandomSource([walk](int32_t n) {
        switch (n) {
            case 100: return 1;  // quarrel, offers from every club, above the markup and defeat bands
            case 10: return 9;   // the discontented player
            case 30: return 1;   // the fans
            case 25: return 1;   // a buy offer
            case 3: return 1;    // the veteran leaves
            default: return (*walk)++ % n;
        }
    });
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Report(benchmark::State &state, const char *what, const std::vector<double> &ms) {
    const double median = Median(ms);
    state.counters["median_ms"] = median;
    std::printf("%s: median %.3f ms (limit %.1f ms) %s\n", what, median, LimitMs, median <= LimitMs ? "ok" : "TOO SLOW");
}

void BM_TurnStartWithEveryEvent(benchmark::State &state) {
    BuildEventWorld();
    const Saved saved = Save();
    auto previous = InstallMarketPort(std::make_shared<EagerCoach>());
    std::vector<double> ms;
    for (auto _ : state) {
        Restore(saved);
        const int32_t club = HumanA();
        ForceEveryEvent(club);
        // The squad grid's rows, as the main window has them when it checks the contracts.
        std::vector<int32_t> grid;
        for (std::size_t p = 1; p < Players.size(); ++p)
            if (Players[p].Team == club) grid.push_back(static_cast<int32_t>(p));
        InstallFiringDraws();
        const auto start = std::chrono::steady_clock::now();
        CompleteStadiumExpansions(club);
        ProcessSaleListBids(club);
        UpdateSquadMorale(club);
        UpdateClubMorale(club);
        CheckContractExpiries(club, grid);
        RunRoundEvents(club);
        const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        InstallRandomSource({});
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000);
        benchmark::DoNotOptimize(Transfers.size());
    }
    if (Transfers.size() < 3) state.SkipWithError("not every event fired");
    InstallMarketPort(previous);
    Report(state, "turn start with every event, largest world", ms);
}
BENCHMARK(BM_TurnStartWithEveryEvent)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SeriesOfThreeAuctions(benchmark::State &state) {
    BuildEventWorld();
    const Saved saved = Save();
    auto previous = InstallMarketPort(std::make_shared<EagerCoach>());
    std::vector<double> ms;
    std::size_t held = 0;
    for (auto _ : state) {
        Restore(saved);
        SeedRandom(ms.size() + 1);
        DrawAuctionTolerance();
        const auto start = std::chrono::steady_clock::now();
        held = RunAuctionSeries({.AuctionsLeft = 3}).size();
        const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000);
    }
    if (held != 3) state.SkipWithError("the series did not hold three auctions");
    InstallMarketPort(previous);
    Report(state, "series of three auctions, largest world", ms);
}
BENCHMARK(BM_SeriesOfThreeAuctions)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace
