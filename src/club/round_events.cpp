/*
 * Moves a club's squad along between rounds: computer clubs buy from the sale list, the morale of
 * players and club shifts, and contracts run out with mails about it. UpdateSquadMorale steps each
 * player and then draws incidents; UpdateClubMorale counts the outcome, so it belongs after it.
 * Both use MoraleRecovery as a countdown whose end gives one morale point back. The rules work
 * straight on the global tables and on random draws, so moving a draw changes what follows.
 */
#include "club/round_events.h"

#include <algorithm>
#include <array>
#include <optional>

#include "club/club_rows.h"
#include "club/computer_offers.h"
#include "club/contracts.h"
#include "club/division_slot_draws.h"
#include "club/mail_writer.h"
#include "club/stadium.h"
#include "club/team_players.h"
#include "state/calendar_date.h"
#include "state/competition_registry.h"
#include "state/money.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/tables.h"

namespace {
constexpr int MailSquad = 2, MailDiscontent = 2, MailQuarrel = 4, MailFans = 5;
constexpr int MailContract = 13, MailContractEndsSoon = 0, MailContractEnded = 1;
constexpr int32_t SaleListBuyerDraws = 30;
constexpr int32_t BuyerSquadBelow = 23;
constexpr int32_t MoraleRecoveryAfterIncident = 4;
constexpr int32_t DrawsUntilDifferent = 200;
constexpr int32_t ContractWarningDays = 21;
constexpr int32_t RenewalWeeks = 12;

TTeam &TeamAt(int32_t club) { return Teams[static_cast<std::size_t>(club)]; }
TPlayer &PlayerAtIndex(int32_t p) { return Players[static_cast<std::size_t>(p)]; }

// x % of the value with its four decimals, in whole units.
int64_t PercentOfValue(Currency value, int64_t percent) { return RoundRatio(value * percent, 100 * CurrencyScale); }

void HoldMorale(int32_t &morale) { morale = std::clamp(morale, 1, 3); }

void StepPlayerMorale(int32_t club, int32_t player, int32_t discontentLimit) {
    TPlayer &p = PlayerAtIndex(player);
    // The test for 1 comes before the countdown, so a recovery of 4 falls to 3, 2 and 1 and gives
    // the point back on the fourth update.
    if (p.MoraleRecovery == 1) {
        p.Morale += 1;
        p.MoraleRecovery = 0;
    }
    if (p.MoraleRecovery > 1) p.MoraleRecovery -= 1;
    // Drawn only once the limit is passed; 6..9 out of 0..9, four in ten, turn the discontent into
    // lost morale and a mail.
    if (p.Discontent > discontentLimit && Random(10) > 5) {
        p.Discontent = 0;
        p.Discontented = 1;
        p.Morale -= 1;
        SendMail(club, MailSquad, MailDiscontent, player, 0, 0);
    }
    HoldMorale(p.Morale);
}

void LoseHeart(int32_t player) {
    PlayerAtIndex(player).Morale = 1;
    PlayerAtIndex(player).MoraleRecovery = MoraleRecoveryAfterIncident;
}

void Quarrel(int32_t club, const std::vector<int32_t> &squad) {
    if (Random(100) != 1 || squad.size() < 2) return;
    const int32_t n = static_cast<int32_t>(squad.size());
    const int32_t a = squad[static_cast<std::size_t>(Random(n))];
    int32_t b = a;
    // The second player is redrawn until he differs from the first; after 200 equal draws the
    // quarrel is dropped, so the loop cannot hang.
    for (int32_t k = 0; k < DrawsUntilDifferent && b == a; ++k) b = squad[static_cast<std::size_t>(Random(n))];
    if (b == a) return;
    LoseHeart(a);
    LoseHeart(b);
    SendMail(club, MailSquad, MailQuarrel, a, b, 0);
}

void FansTurnOnAPlayer(int32_t club, const std::vector<int32_t> &squad) {
    if (TeamAt(club).FansConfidence >= 20 || Random(30) != 1 || squad.empty()) return;
    const int32_t c = squad[static_cast<std::size_t>(Random(static_cast<int32_t>(squad.size())))];
    LoseHeart(c);
    SendMail(club, MailSquad, MailFans, c, 0, 0);
}

// A draw above drawAbove costs the club one morale point and adds recovery to its countdown.
struct HeavyDefeatRow {
    int32_t drawAbove;
    int32_t recovery;
};

// The field picks the row: 1 loses morale on draws of 51..99, 4 on 6..99. It is cleared whatever
// was drawn, so one defeat counts once.
void AfterHeavyDefeat(TTeam &team) {
    constexpr std::array<HeavyDefeatRow, 4> rows = {{{50, 3}, {40, 3}, {20, 4}, {5, 5}}};
    if (team.HeavyDefeat >= 1 && team.HeavyDefeat <= 4) {
        const HeavyDefeatRow &row = rows[static_cast<std::size_t>(team.HeavyDefeat - 1)];
        if (Random(100) > row.drawAbove) {
            team.Morale -= 1;
            team.MoraleRecovery += row.recovery;
        }
    }
    team.HeavyDefeat = 0;
}

// Division 0, or one past the league's last, counts as the last.
int32_t SaleListDivision(int32_t club, const TLeague &league) {
    const int32_t d = TeamAt(club).Division;
    return d == 0 || d > league.DivisionCount ? league.DivisionCount : d;
}

bool MaySellFromList(int32_t club, int32_t player) {
    const TPlayer &p = PlayerAtIndex(player);
    return p.Team == club && p.ForSale;
}
}  // namespace

// The one completion rule of the stadium works, at the start of the club's turn.
void CompleteStadiumExpansions(int32_t club) { CompleteDueStadiumExpansion(club); }

// The first band that holds the markup decides. Value 100,000 and price 108,000: the markup of
// 8,000 is over the 5 % band and lands in the 10 % one, 29 draws in 100. At 120,000 the 20 % band
// just excludes it, so the 30 % band decides, 14 in 100. Past 50 % there is no bid.
bool SaleListBidHappens(const TPlayer &player) {
    const int64_t markup = CurrencyToUnits(player.AskingPrice) - CurrencyToUnits(player.MarketValue);
    const Currency v = player.MarketValue;
    if (markup <= 0) return true;
    if (markup <= 999) return Random(100) > 10;
    struct Band {
        int64_t percent;
        bool inclusive;  // "at most": the band ends at its percentage; "below": just under it
        int32_t drawAbove;
    };
    constexpr Band bands[] = {{5, true, 30}, {10, true, 70}, {20, false, 60}, {30, true, 85}, {40, true, 90}, {50, true, 95}};
    for (const Band &band : bands) {
        const int64_t limit = PercentOfValue(v, band.percent);
        if (band.inclusive ? markup <= limit : markup < limit) return Random(100) > band.drawAbove;
    }
    return false;
}

CommandResult ProcessSaleListBids(int32_t club) {
    CommandResult result = CommandResult::Carried();
    if (!IsClub(club)) return CommandResult::Refused(0);
    // The players are gathered before the first sale, because a sale changes the squad being
    // walked.
    std::vector<int32_t> listed;
    for (int32_t p : PlayersOf(club))
        if (PlayerAtIndex(p).ForSale) listed.push_back(p);
    std::optional<TeamPlayersScope> lists;
    for (int32_t player : listed) {
        const bool sells = SaleListBidHappens(PlayerAtIndex(player));
        const int league = FindLeagueOfCountry(TeamAt(club).Country);
        if (league < 0) return CommandResult::Refused(0);  // no league: the bids stop at once, nothing redrawn
        // The row is read again here, so a player who has since left the club or the list is
        // passed over.
        if (!sells || !MaySellFromList(club, player)) continue;
        const int32_t division = SaleListDivision(club, Leagues[static_cast<std::size_t>(league)]);
        const int32_t buyer = DrawDivisionClub(league, division, SaleListBuyerDraws, [](int32_t c) {
            return !TeamAt(c).Human && TeamAt(c).SquadSize < BuyerSquadBelow;
        });
        if (buyer < 0) continue;
        const int64_t price = CurrencyToUnits(PlayerAtIndex(player).AskingPrice);
        // The sales recount both squads and wage bills: one list of every team's players for them all.
        if (!lists) lists.emplace();
        if (SellPlayerToAiClub(player, buyer, SaleDeduction::KeepBack, SaleMail::Send, price).Done) result.RedrawSquad = true;
    }
    result.RedrawCash = true;
    return result;
}

void UpdateSquadMorale(int32_t club) {
    if (!IsClub(club)) return;
    const int32_t discontentLimit = GameState.LeagueFormat == 2 ? 10 : 7;
    const std::vector<int32_t> squad = PlayersOf(club);
    for (int32_t p : squad) StepPlayerMorale(club, p, discontentLimit);
    // The incidents follow the steps, so the recovery they set starts counting at the next update.
    Quarrel(club, squad);
    FansTurnOnAPlayer(club, squad);
}

// An undecided squad such as 6, 6, 6 stays at 2. Many low or middling players cap a high result: 5
// low, 3 middle and 10 high give 3 first, then 2.
int32_t ClubMoraleFromCounts(int32_t low, int32_t middle, int32_t high) {
    int32_t morale = 2;
    if (low + middle < high)
        morale = 3;
    else if (middle > low + high)
        morale = 2;
    else if (high < low)
        morale = 1;
    if (low >= 5 && morale == 3) morale = 2;
    if (middle >= 8 && morale == 3) morale = 2;
    return morale;
}

void UpdateClubMorale(int32_t club) {
    if (!IsClub(club)) return;
    // The counts of the squad as the morale steps just left them.
    std::array<int32_t, 3> counts{};
    for (int32_t p : PlayersOf(club)) {
        const int32_t m = std::clamp(PlayerAtIndex(p).Morale, 1, 3);
        counts[static_cast<std::size_t>(m - 1)] += 1;
    }
    TTeam &team = TeamAt(club);
    team.Morale = ClubMoraleFromCounts(counts[0], counts[1], counts[2]);
    AfterHeavyDefeat(team);
    // Here the countdown comes before the test for 1, unlike with the players: a recovery of 2
    // pays out in the same call.
    if (team.MoraleRecovery > 1) team.MoraleRecovery -= 1;
    if (team.MoraleRecovery == 1) {
        team.Morale += 1;
        team.MoraleRecovery = 0;
    }
    HoldMorale(team.Morale);
}

// ContractMails chooses the mails: 0 both, 1 only the one for an ended contract, 2 only the
// warning, 3 and above none. ContractNotice rises to 1 with the warning and to 2 with the end, so
// neither mail repeats while it stands.
void CheckContractExpiries(int32_t club, const std::vector<int32_t> &playersInGridOrder) {
    const DateValue today = CurrentDate();
    const int32_t mails = GameState.ContractMails;
    for (int32_t player : playersInGridOrder) {
        TPlayer *p = PlayerRow(player);
        if (!p || p->Team != club) continue;
        // Renewal does not depend on the mail setting and comes first, so the tests below read the
        // end date it leaves.
        if (GameState.AutoRenewContracts && p->ContractEnd < today) SetContractEndInWeeks(RenewalWeeks, player);
        if (mails >= 3 || p->ContractNotice >= 2) continue;
        if (p->ContractEnd < today && (mails == 0 || mails == 1)) {
            SendMail(club, MailContract, MailContractEnded, player, 0, 0);
            p->ContractNotice = 2;
        } else if (p->ContractEnd - today < ContractWarningDays && p->ContractNotice == 0 && (mails == 0 || mails == 2)) {
            SendMail(club, MailContract, MailContractEndsSoon, player, 0, 0);
            p->ContractNotice = 1;
        }
    }
}
