// The events after the turn start: a computer club's offer and loan request, a veteran who leaves,
// the national teams' invitations.
#include <array>

#include "club/career_prompts.h"
#include "club/club_rows.h"
#include "club/computer_offers.h"
#include "club/division_slot_draws.h"
#include "club/loans.h"
#include "club/market_prompts.h"
#include "club/player_moves.h"
#include "club/national_teams.h"
#include "club/round_events.h"
#include "club/team_players.h"
#include "state/competition_registry.h"
#include "state/interaction.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"
#include "state/tournament_years.h"

namespace {
// The largest market value, in whole units, that a computer club of division 1..4 offers for.
constexpr std::array<int64_t, 6> DivisionBidCeilings = {200'000, 15'000'000, 5'000'000, 3'000'000, 800'000, 200'000};
constexpr int32_t OfferSquadAtLeast = 15;
constexpr int32_t BuyerSquadBelow = 23, BorrowerSquadBelow = 25;
constexpr int32_t BuyerDraws = 200, CandidateDraws = 28, BorrowerDraws = 200;
constexpr int32_t BuyerLevelAbove = 8;
constexpr int32_t VeteranAge = 53, VeteranAlwaysLeavesAbove = 60;
// Deliberate: a veteran who leaves costs his club 5 points of its league table.
constexpr int32_t VeteranPointsLost = 5;
constexpr int32_t NationalTeamsPerCoachSeat = 6;
constexpr int LeagueKind = 1;

TTeam &TeamAt(int32_t club) { return Teams[static_cast<std::size_t>(club)]; }

// Draws row numbers below rangeEnd until one is a computer club that could buy: fewer than 23
// players, level above 8, and a division number no smaller than the seller's. With sameDivision
// only the seller's own division will do. After 200 misses it returns -1, so a rare match can be
// missed.
int32_t DrawOfferingClub(int32_t club, int32_t rangeEnd, bool sameDivision) {
    const int32_t division = TeamAt(club).Division;
    for (int32_t k = 0; k < BuyerDraws; ++k) {
        const int32_t e = Random(rangeEnd);
        // The range comes from counts in GameState, so each draw is checked against the table
        // before use.
        if (e < 0 || e >= static_cast<int32_t>(Teams.size())) continue;
        const TTeam &t = TeamAt(e);
        if (t.Human || t.SquadSize >= BuyerSquadBelow || t.Division <= 0 || t.Division < division ||
            t.Level <= BuyerLevelAbove)
            continue;
        if (sameDivision && t.Division != division) continue;
        return e;
    }
    return -1;
}

// The draws are independent, so the same player can come up more than once in the 28 tries. A
// division 3 buyer takes the first one worth at most 3,000,000; 0 means that no player fitted.
int32_t DrawOfferedPlayer(const std::vector<int32_t> &candidates, int32_t buyer) {
    if (candidates.empty()) return 0;
    const int32_t d = TeamAt(buyer).Division;
    const int64_t ceiling = DivisionBidCeilings[static_cast<std::size_t>(d >= 0 && d <= 5 ? d : 0)];
    for (int32_t k = 0; k < CandidateDraws; ++k) {
        const int32_t p = candidates[static_cast<std::size_t>(Random(static_cast<int32_t>(candidates.size())))];
        if (CurrencyToUnits(Players[static_cast<std::size_t>(p)].MarketValue) <= ceiling) return p;
    }
    return 0;
}

// The division of the borrowing club, 0 for no request.
int32_t BorrowerDivision(int32_t club, int32_t player, int32_t divisions) {
    const int32_t d = TeamAt(club).Division;
    const int32_t strength = Players[static_cast<std::size_t>(player)].Strength;
    int32_t b = 0;
    if (d == 0) {
        b = TeamAt(club).StateDivision > 0 ? 3 : 0;
    } else if (d == divisions) {
        b = d;
    } else if (d == 1) {
        // For a top-division club the draw gives 1 or 2, but a weak player overrides it: in a
        // four-division league strength 14 first sets 3, then 4. The draw is used up either way.
        b = 1 + Random(2);
        if (divisions >= 3 && strength <= 20) b = 3;
        if (divisions == 4 && strength <= 15) b = 4;
    } else {
        // Two times in three the borrower plays one division higher, otherwise in the same one.
        b = Random(3) != 0 ? d - 1 : d;
    }
    // A division the league does not have, such as 3 in a two-division league, means no request.
    return b >= 1 && b <= divisions ? b : 0;
}

bool CoachOnNationalDuty(int32_t coach) {
    return coach >= 0 && static_cast<std::size_t>(coach) < Coaches.size() && Coaches[static_cast<std::size_t>(coach)].NationalDuty;
}

// The conditions for one kind of invitation. switchedOn refers to the live setting in GameState,
// not to a copy.
struct InvitationRule {
    int32_t kind;
    const uint8_t &switchedOn;
    int32_t firstRound;
    bool (*year)();
};

void MakeInvitations(int32_t club) {
    // Invitations come only in the first league turn, from the rule's firstRound to round 9.
    if (GameState.CurrentKind != LeagueKind || GameState.LeagueTurn != 1) return;
    const InvitationRule rules[] = {{7, GameState.WorldCupOn, 5, IsWorldTournamentYear},
                                    {8, GameState.AmericasNationsCupOn, 6, IsSouthAmericanTournamentYear},
                                    {9, GameState.EuropeanNationsCupOn, 6, IsEuropeanTournamentYear}};
    for (const InvitationRule &rule : rules) {
        // Read again before each rule, so duty taken up through an earlier one ends the loop.
        if (CoachOnNationalDuty(GameState.CurrentCoach)) return;
        if (rule.switchedOn && GameState.LeagueRound >= rule.firstRound && GameState.LeagueRound <= 9 && rule.year())
            InviteNationalTeam(club, rule.kind);
    }
}

// Carries over only the redraw flags; whether a single event was refused does not reach the
// round's result.
void Merge(CommandResult &into, const CommandResult &from) {
    into.RedrawCash = into.RedrawCash || from.RedrawCash;
    into.RedrawSquad = into.RedrawSquad || from.RedrawSquad;
}
}  // namespace

// Lets a computer club bid for one player of a squad of at least 15. Later steps can still end the
// bid quietly: no buyer, no player within the buyer's ceiling, or the coach's refusal.
CommandResult OfferBuyBid(int32_t club) {
    if (!IsClub(club) || TeamAt(club).SquadSize < OfferSquadAtLeast) return CommandResult::Carried();
    // 31 of 100 draws (0..30) widen the search to foreign clubs. This draw comes before the
    // one-in-25 test, so it is used up even when no bid follows.
    const int32_t rangeEnd = Random(100) <= 30 ? GameState.ClubCount + GameState.ForeignClubCount : GameState.ClubCount;
    if (Random(25) != 1) return CommandResult::Carried();
    std::vector<int32_t> candidates;
    for (int32_t p : PlayersOf(club))
        if (Players[static_cast<std::size_t>(p)].LoanStatus == 0) candidates.push_back(p);
    const bool sameDivision = Random(100) > 50;
    const int32_t buyer = DrawOfferingClub(club, rangeEnd, sameDivision);
    if (buyer < 0) return CommandResult::Carried();
    const int32_t player = DrawOfferedPlayer(candidates, buyer);
    if (player <= 0 || Players[static_cast<std::size_t>(player)].Team != club) return CommandResult::Carried();
    // The price is drawn before the coach is asked, so that a dialog and a headless turn draw alike.
    const Currency price = BuyOfferPrice(player);
    if (!MarketPort().AcceptBuyOffer({.Player = player, .BuyingClub = buyer, .Amount = price}))
        return CommandResult::Carried();
    return AcceptBuyOffer(club, player, buyer, price);
}

CommandResult OfferLoanRequest(int32_t club) {
    if (!IsClub(club)) return CommandResult::Carried();
    const int league = FindLeagueOfCountry(TeamAt(club).Country);
    if (league < 0) return CommandResult::Carried();  // a club without a league gets no request
    int32_t player = 0;
    for (int32_t p : PlayersOf(club))
        if (Players[static_cast<std::size_t>(p)].LoanStatus == 1) {
            // Only the first squad player with loan status 1 is considered in a call; the others
            // wait while he comes first.
            player = p;
            break;
        }
    if (player == 0) return CommandResult::Carried();
    const int32_t division = BorrowerDivision(club, player, Leagues[static_cast<std::size_t>(league)].DivisionCount);
    if (division == 0) return CommandResult::Carried();
    const int32_t borrower = DrawDivisionClub(league, division, BorrowerDraws, [club](int32_t c) {
        return c != club && !TeamAt(c).Human && TeamAt(c).SquadSize < BorrowerSquadBelow;
    });
    if (borrower < 0) return CommandResult::Carried();
    if (!MarketPort().AcceptLoanRequest({.Player = player, .BorrowingClub = borrower})) return CommandResult::Carried();
    return AcceptLoanRequest(club, player, borrower);
}

// Lets at most one player go per call and returns his index, or 0 when nobody left.
int32_t RetireVeterans(int32_t club) {
    if (!IsClub(club)) return 0;
    for (int32_t p : PlayersOf(club)) {
        const int32_t age = Players[static_cast<std::size_t>(p)].Age;
        if (age < VeteranAge) continue;
        // From 53 to 60 one draw in three makes him leave; from 61 he goes whatever is drawn,
        // though the draw is still made.
        if (Random(3) != 1 && age <= VeteranAlwaysLeavesAbove) continue;
        // The lost points and the notice follow only a retirement that was carried out.
        if (!RetirePlayer(p)) continue;
        TeamAt(club).Points[LeagueKind] -= VeteranPointsLost;
        UserPort().ShowRetirementNotice(p);
        return p;
    }
    return 0;
}

int32_t InvitationPotFor(int32_t club, int32_t kind) {
    const TTeam &team = TeamAt(club);
    const int32_t position = team.TablePosition[LeagueKind];
    switch (kind) {
        case 7:
            // The first season asks for both the top division and a place below 4 in number; later
            // seasons take either the top division or a place below 5. Division 2 in place 3 gives
            // pot 2 in season 1 and pot 1 afterwards.
            if (GameState.Season == 1) return team.Division == 1 && position < 4 ? 1 : 2;
            return team.Division == 1 || position < 5 ? 1 : 2;
        case 8: return team.Division <= 2 || GameState.HumanCount > 4 ? 1 : 2;
        default: return team.Division == 1 || team.Division == 2 ? 1 : 2;
    }
}

void InviteNationalTeam(int32_t club, int32_t kind) {
    if (!IsClub(club)) return;
    // No invitation while every seat of a national-team coach is taken.
    if (GameState.NationalHumanCount >= NationalTeamsPerCoachSeat) return;
    const int32_t chosen =
        CareerPort().AnswerInvitation({.Coach = GameState.CurrentCoach, .Pot = InvitationPotFor(club, kind), .Kind = kind});
    if (chosen >= 0) AcceptInvitation(GameState.CurrentCoach, chosen);
}

// Runs the events in a fixed order with the bid first, so that the loan count, the veterans and
// the invitations see the squad and the points as the earlier events left them.
CommandResult RunRoundEvents(int32_t club) {
    CommandResult result = CommandResult::Carried();
    if (!SkipTurnEvents && IsClub(club)) {
        // The events read the squad several times and may move players: one list of every team's
        // players serves them all.
        const TeamPlayersScope lists;
        Merge(result, OfferBuyBid(club));
        if (CountPlayersOfferedForLoan(club) > 0) Merge(result, OfferLoanRequest(club));
        if (GameState.CurrentKind == LeagueKind && RetireVeterans(club) > 0) result.RedrawSquad = true;
        MakeInvitations(club);
    }
    // The skip holds for one call only, and it is cleared even when the index was no club.
    SkipTurnEvents = false;
    return result;
}
