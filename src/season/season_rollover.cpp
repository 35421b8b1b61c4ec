/*
 * Turns the finished season into the next one, working directly on the global tables.
 * StartNewSeason fixes the order: promotion first, then emptied results and renewed player values
 * and wages, then ageing and retirement, and only after that the higher season number with its new
 * competitions and money. Human clubs are treated apart: their cash is added to instead of
 * replaced, and their players age but are not retired here. ClubsInPlay separates the clubs from
 * the national teams, which follow them in Teams.
 */
#include "season/season_rollover.h"

#include <array>

#include "club/computer_market.h"
#include "club/player_value.h"
#include "club/squad_totals.h"
#include "club/team_players.h"
#include "club/youth.h"
#include "season/promotion.h"
#include "season/season_competitions.h"
#include "state/money.h"
#include "state/random.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
// Capped at the size of Teams so that loops up to it can index the table: 60 clubs counted with 50
// rows present gives 50.
int32_t ClubsInPlay() {
    return std::min<int32_t>(GameState.ClubCount + GameState.ForeignClubCount, static_cast<int32_t>(Teams.size()));
}

bool AtHumanClub(const TPlayer &p) {
    const TTeam *t = RowAt(Teams, p.Team);
    return t && t->Human;
}

// The statements start afresh but for the bank loan; the boards and fans start at 80 at least.
void OpenNewStatements() {
    for (std::size_t team = 0; team < Finances.size(); ++team) {
        TFinance fresh;
        fresh.Loan = Finances[team].Loan;
        Finances[team] = fresh;
        if (team >= Teams.size()) continue;
        TTeam &t = Teams[team];
        t.BoardConfidence = std::max(t.BoardConfidence, 80);
        t.FansConfidence = std::max(t.FansConfidence, 80);
    }
}

void EmptySeasonTables() {
    MatchReports.clear();
    CompetitionGoals.clear();
    CompetitionGames.clear();
    StarterRatings.clear();
    SubstituteRatings.clear();
    ResetRoundTables();
    Fixtures.clear();
}

// Cards and suspensions of the competitions go, those of friendlies stay; values and the
// computer's wages follow the new season, a human club's wage only where the contract has run out.
void RenewPlayers(DateValue lastDayOfSeason) {
    for (std::size_t i = 1; i < Players.size(); ++i) {
        TPlayer &p = Players[i];
        if (p.Team < 0) continue;
        for (int kind = 1; kind <= 9; ++kind) p.YellowCards[kind] = p.SuspensionGames[kind] = 0;
        p.Energy = 100;
        p.MarketValue = UnitsToCurrency(ComputeMarketValue(static_cast<int32_t>(i)));
        if (p.Team >= ClubsInPlay()) continue;  // a national team pays no wages
        // The test is strict, so a human club's contract that ends exactly on the last day keeps
        // its wage in this pass.
        if (!AtHumanClub(p) || p.ContractEnd < lastDayOfSeason)
            p.Salary = UnitsToCurrency(ComputeSalaryDemand(static_cast<int32_t>(i)));
    }
}

void ClearTeamTables() {
    for (TTeam &t : Teams) {
        t.Points = {};
        t.Played = {};
        t.Won = {};
        t.Lost = {};
        t.GoalsFor = {};
        t.GoalsAgainst = {};
        t.TablePosition = {};
    }
    LeagueFinished = false;
}

}  // namespace

void AgePlayersAndRetireVeterans() {
    const std::size_t count = Players.size();
    for (std::size_t i = 1; i < count; ++i) {
        TPlayer &p = Players[i];
        if (p.Team < 0) continue;
        p.Age += 1;
        if (AtHumanClub(p) || p.Team >= ClubsInPlay()) continue;
        p.ForSale = 0;
        if (p.LoanStatus != 2) p.LoanStatus = 0;
        if (p.Age < 36) continue;
        const int32_t threshold = RetirementThreshold(p.Age, p.Position == 0);
        // The threshold is the highest draw that lets a player stay: a goalkeeper of 37 has 60, so
        // a draw of 61 replaces him and 60 does not. Beyond 48 it is -1 and no draw is made.
        if (threshold < 0 || Random(100) > threshold) ReplaceWithYouthPlayer(static_cast<int32_t>(i));
    }
}

int32_t RetirementThreshold(int32_t age, bool goalkeeper) {
    struct Band {
        int32_t upTo, outfield, keeper;
    };
    // Each row covers ages up to its first number and the first match wins, so the rows must stay
    // in ascending order. Age 36 uses the first row, 37 and 38 the second.
    static constexpr std::array<Band, 7> bands = {
        {{36, 50, 70}, {38, 30, 60}, {40, 20, 50}, {42, 10, 25}, {44, 5, 20}, {46, 4, 5}, {48, 3, 1}}};
    if (age < 36) return 100;
    for (const Band &b : bands)
        if (age <= b.upTo) return goalkeeper ? b.keeper : b.outfield;
    return -1;
}

// A human club's cash is added to, a computer club's is replaced. In division 2 the first gains
// 1,500,000 and the second is set to 5,000,000 plus a draw from a spread of 1,000,000, both before
// UnitsToCurrency.
void PayDivisionMoney() {
    struct Money {
        int64_t human, computerBase, computerSpread;
    };
    static constexpr std::array<Money, 5> byDivision = {{{0, 200'000, 200'000},
                                                         {3'000'000, 10'000'000, 1'000'000},
                                                         {1'500'000, 5'000'000, 1'000'000},
                                                         {1'000'000, 2'000'000, 1'000'000},
                                                         {800'000, 500'000, 500'000}}};
    for (int32_t club = 0; club < ClubsInPlay(); ++club) {
        TTeam &t = Teams[static_cast<std::size_t>(club)];
        // A division outside 0 to 4 is treated as 0, which pays a human club nothing.
        const int division = t.Division >= 0 && t.Division <= 4 ? t.Division : 0;
        const Money &m = byDivision[static_cast<std::size_t>(division)];
        if (t.Human) {
            if (m.human == 0) continue;
            t.Cash += UnitsToCurrency(m.human);
            if (TFinance *f = RowAt(Finances, club)) f->DivisionMoney = SaturatingAdd(f->DivisionMoney, m.human);
        } else {
            t.Cash = UnitsToCurrency(m.computerBase + Random(static_cast<int32_t>(m.computerSpread)));
        }
    }
}

void StartNewSeason() {
    // Every club's wage bill, squad and surplus list, and the retirements between them, read the
    // teams' lists instead of the whole table.
    TeamPlayersScope teamPlayers;
    GameState.MidSeasonValuesDone = 0;
    OpenNewStatements();
    for (TCoach &coach : Coaches) coach.OffersOpen = 1;
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league) PromoteAndRelegate(league);
    GameState.CupRound = 1;
    EmptySeasonTables();
    // The date comes from the finished season's calendar, so this must run before
    // StartSeasonCompetitions builds the next one.
    RenewPlayers(Calendar[CalendarDays].Date);
    for (int32_t club = 0; club < ClubsInPlay(); ++club) RecomputeWageBill(club);
    if (GameState.ContinentalCup1On)
        for (TKnockoutTie &tie : ClubWorldCupTies) tie.TeamA = tie.TeamB = tie.Winner = -1;
    GameState.CupPhase = 1;
    GameState.CupLeg = 1;
    ClearTeamTables();
    AgePlayersAndRetireVeterans();
    // Ageing has just cleared ForSale at computer clubs, so listing any earlier would be undone.
    for (int32_t club = 0; club < ClubsInPlay(); ++club) ListSurplusPlayersForSale(club);
    // Raised before StartSeasonCompetitions, which takes Season - 1 as the season just ended.
    GameState.Season += 1;
    // A year without a national-team tournament keeps no pots of the last one.
    for (auto &pot : GameState.NationalPots) std::fill(pot.begin(), pot.end(), -1);
    for (TCoach &coach : Coaches) coach.NationalDuty = 0;
    StartSeasonCompetitions();
    PayDivisionMoney();
}
