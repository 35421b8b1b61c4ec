#include "club/coach_hiring.h"

#include <algorithm>

#include "club/club_rows.h"
#include "club/contracts.h"
#include "club/friendly_cancellation.h"
#include "club/mail_writer.h"
#include "state/competition_registry.h"
#include "state/money.h"
#include "state/random.h"
#include "state/record_sort.h"
#include "state/tables.h"

namespace {
constexpr int32_t FreeSlotSortKey = 5000;

bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }
bool IsCoach(int coach) { return coach >= 0 && coach < static_cast<int>(Coaches.size()); }

template <typename Step>
void ForEachPlayerOf(int club, Step step) {
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Team == club) step(static_cast<int32_t>(p));
}

void SettleMoraleAndContract(int32_t player) {
    TPlayer &p = Players[static_cast<std::size_t>(player)];
    p.Morale = 3;
    p.Discontent = 1;
    SetContractEndInWeeks(10 + Random(30), player);
}

// A human coach arriving or leaving finds (or leaves) a settled squad: nobody on the transfer list
// or offered for loan, full morale, and new contracts, so that no contract runs out in his first
// weeks. A player away on loan keeps his loan.
void SettleSquadForCoachChange(int club) {
    ForEachPlayerOf(club, [](int32_t player) {
        TPlayer &p = Players[static_cast<std::size_t>(player)];
        p.ForSale = 0;
        if (p.LoanStatus == 1) p.LoanStatus = 0;
        SettleMoraleAndContract(player);
    });
}

void SetHasHumanClub(int country, uint8_t value) {
    const int league = FindLeagueOfCountry(country);
    if (league >= 0) Leagues[static_cast<std::size_t>(league)].HasHumanClub = value;
}

void AddHumanClub(int club) {
    ++GameState.HumanCount;
    for (int32_t &slot : GameState.HumanTeams)
        if (slot == -1) {
            slot = club;
            break;
        }
    SortHumanTeams();
    SetHasHumanClub(Teams[static_cast<std::size_t>(club)].Country, 1);
}

void RemoveHumanClub(int club) {
    TTeam &team = Teams[static_cast<std::size_t>(club)];
    team.Human = 0;
    --GameState.HumanCount;
    for (int32_t &slot : GameState.HumanTeams)
        if (slot == club) slot = -1;
    SortHumanTeams();
    // On a friendlies day the day's friendlies are already set; they are played as arranged.
    if (GameState.CurrentKind != 0) CancelFriendlies(club);
    DiscardMails(club);
    if (CountHumanClubsOfCountry(team.Country) == 0) SetHasHumanClub(team.Country, 0);
}

// The division the released coach is offered jobs from. A human coach leaving the lower of two
// divisions of ten clubs is offered the jobs of a coach from division 4.
int32_t OfferDivisionAfterLeaving(const TTeam &club, const TCoach &coach) {
    if (coach.Human && GameState.LeagueFormat == 4 && club.Division == 2) {
        const int league = FindLeagueOfCountry(club.Country);
        if (league >= 0 && Leagues[static_cast<std::size_t>(league)].DivisionCount == 2) return 4;
    }
    return club.Division;
}
}  // namespace

Currency DrawStartingCash(int division) {
    struct CashBand {
        int32_t base;
        int32_t spread;
    };
    static constexpr CashBand bands[] = {
        {500'000, 200'000},     {6'000'000, 2'000'000}, {4'000'000, 1'000'000},
        {2'000'000, 1'000'000}, {1'000'000, 500'000},
    };
    if (division < 0 || division > 4) return -1;
    const CashBand &band = bands[division];
    return UnitsToCurrency(band.base + Random(band.spread));
}

void HireCoach(int club, int coach) {
    if (!IsTeam(club) || !IsCoach(coach)) return;
    TTeam &team = Teams[static_cast<std::size_t>(club)];
    TCoach &hired = Coaches[static_cast<std::size_t>(coach)];
    team.Coach = coach;
    hired.Team = club;
    hired.Employed = 1;
    team.BoardConfidence = 100;
    team.FansConfidence = 80;
    hired.HireGuard = 5;
    // A new coach starts without the bank loan.
    if (TFinance *finance = FinanceOf(club)) finance->Loan = 0;
    if (ReferenceTicketPrices.InRange(team.Division))
        for (int sector = 1; sector <= 4; ++sector)
            team.TicketPrice[sector] = ReferenceTicketPrices[team.Division][sector];
    if (hired.Human) {
        team.Human = 1;
        AddHumanClub(club);
        SettleSquadForCoachChange(club);
    }
    // Every hire resets the cash, the computer's included: a rule of the game's economy.
    const Currency cash = DrawStartingCash(team.Division);
    if (cash >= 0) team.Cash = cash;
    CoachHires.push_back(TCoachHire{.Coach = coach, .Season = GameState.Season, .Team = club});
}

void ReleaseCoach(int club, int coach) {
    if (!IsTeam(club) || !IsCoach(coach)) return;
    TTeam &team = Teams[static_cast<std::size_t>(club)];
    TCoach &released = Coaches[static_cast<std::size_t>(coach)];
    released.OfferDivision = OfferDivisionAfterLeaving(team, released);
    released.Team = -1;
    released.PreviousTeam = club;
    team.Coach = -1;
    released.Employed = 0;
    if (released.Human) {
        SettleSquadForCoachChange(club);
        RemoveHumanClub(club);
    }
}

void ReleaseFromHeldClub(int coach) {
    if (!IsCoach(coach)) return;
    const int club = Coaches[static_cast<std::size_t>(coach)].Team;
    if (IsTeam(club) && Teams[static_cast<std::size_t>(club)].Coach == coach) ReleaseCoach(club, coach);
}

void SettleMoraleAndContracts(int club) { ForEachPlayerOf(club, SettleMoraleAndContract); }

void SortHumanTeams() {
    std::array<int32_t, 6> slots{};
    std::copy(GameState.HumanTeams.begin(), GameState.HumanTeams.end(), slots.begin());
    for (int32_t &slot : slots)
        if (slot == -1) slot = FreeSlotSortKey;
    SortRecords(std::span<int32_t>(slots), [](int32_t a, int32_t b) { return CompareAscending(a, b); });
    for (int32_t &slot : slots)
        if (slot == FreeSlotSortKey) slot = -1;
    std::copy(slots.begin(), slots.end(), GameState.HumanTeams.begin());
}

int CountHumanClubsOfCountry(int country) {
    const int clubs = std::min<int>(GameState.ClubCount, static_cast<int>(Teams.size()));
    int count = 0;
    for (int t = 0; t < clubs; ++t) {
        const TTeam &team = Teams[static_cast<std::size_t>(t)];
        if (team.Human && team.Country == country) ++count;
    }
    return count;
}
