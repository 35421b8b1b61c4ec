/*
 * Turns a command of the main window into an answer that tells the window what to do next.
 * RunMainCommand carries out saving, resigning, quitting and the loan and transfer list changes
 * itself; other commands go to RequestForCommand, which only describes the screen to open. Both
 * work on GameState.CurrentClub, and commands on a player first check through ClubPlayer that he
 * belongs to that club. AfterSellDialog is a separate step for when the sell dialog is done.
 */
#include "flow/main_window_commands.h"

#include "club/loans.h"
#include "club/main_window_header.h"
#include "club/sacking.h"
#include "club/squad_rules.h"
#include "flow/save_game.h"
#include "flow/start_menu_actions.h"
#include "match/manager_turn.h"
#include "state/ascii_case.h"
#include "state/codepage.h"
#include "state/interaction.h"
#include "state/language.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
using C = MainCommand;
// The values of LoanStatus used here; 0 is a player who is neither. Offering goes from 0 to 1 and
// taking off the list from 1 to 0, while 2 is needed to end a loan or buy the player.
constexpr int32_t OnLoanHere = 2, OfferedForLoan = 1;
// Sent as the request's Kind, since one log screen serves both commands.
constexpr int32_t TransfersMode = 1, CoachHiringsMode = 2;
constexpr int32_t ContinentalCup1Kind = 4;

ScreenRequest Screen(ScreenId id, ScreenCursor cursor = ScreenCursor::Default, bool fullScreen = false) {
    ScreenRequest request;
    request.Screen = id;
    request.Cursor = cursor;
    request.FullScreenOnSmallScreens = fullScreen;
    return request;
}

// The club is read when the request is built, so the request keeps that club even if the current
// club changes later.
ScreenRequest ForClub(ScreenId id, ScreenCursor cursor = ScreenCursor::Default) {
    ScreenRequest request = Screen(id, cursor);
    request.Team = GameState.CurrentClub;
    return request;
}

ScreenRequest WithKind(ScreenRequest request, int32_t kind) {
    request.Kind = kind;
    return request;
}

// Null for a number below 1, a missing row or a player of another club, so a stale selection
// cannot change someone else's player. The pointer leads into the player table: a write through it
// changes the game.
TPlayer *ClubPlayer(int32_t player) {
    TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    return p && p->Team == GameState.CurrentClub ? p : nullptr;
}

// Answers an empty request when the player is not the current club's, as RequestForCommand does
// for a command it does not know.
ScreenRequest ForPlayer(ScreenId id, int32_t player) {
    if (!ClubPlayer(player)) return {};
    ScreenRequest request = ForClub(id);
    request.Player = player;
    return request;
}

// Answers -1 when the current club has no row, the same value the CoachRanking command sends.
int32_t CoachOfCurrentClub() {
    const TTeam *team = RowAt(Teams, GameState.CurrentClub);
    return team ? team->Coach : -1;
}

// The size is compared first, so a text shorter than the prefix never matches.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

MainCommandAnswer Carried() {
    MainCommandAnswer answer;
    answer.Result = CommandResult::Carried();
    return answer;
}

MainCommandAnswer Refused() {
    MainCommandAnswer answer;
    answer.Result = CommandResult::Refused(0);
    return answer;
}

MainCommandAnswer Resign() {
    const int32_t club = GameState.CurrentClub;
    if (!RowAt(Teams, club)) return Refused();
    // Asked through the career port (the resignation question; headless, the user port's confirm).
    if (!ResignFromClub(club)) return Refused();
    MainCommandAnswer answer = Carried();
    // Runs only after the resignation went through; a refused one leaves the turn with the same
    // manager.
    answer.HandOver = StartNextManagerTurnAfterResignation();
    return answer;
}

// Shared by ending a loan and buying a loaned player: a success asks the window to refill the
// squad and refresh the cash, a failure asks for neither.
MainCommandAnswer SquadChanged(bool done) {
    if (!done) return Refused();
    MainCommandAnswer answer = Carried();
    answer.RefillSquad = true;
    answer.RefreshCash = true;
    return answer;
}

MainCommandAnswer EndLoan(int32_t player) {
    const TPlayer *p = ClubPlayer(player);
    // The order matters: the recall is tried only once the player is known to be on loan at this
    // club.
    return SquadChanged(p && p->LoanStatus == OnLoanHere && RecallLoanedPlayer(player));
}

// The cash is checked again before paying: the menu's state may be older than the cash.
MainCommandAnswer BuyLoaned(int32_t player) {
    const TPlayer *p = ClubPlayer(player);
    const TTeam *team = RowAt(Teams, GameState.CurrentClub);
    if (!p || !team || p->LoanStatus != OnLoanHere) return Refused();
    // Cash is held in currency and the price in units, so the cash is converted first. Cash equal
    // to the price is enough.
    if (CurrencyToUnits(team->Cash) < LoanedPlayerPriceUnits(player)) return Refused();
    return SquadChanged(BuyLoanedPlayer(player));
}

MainCommandAnswer OfferForLoan(int32_t player) {
    TPlayer *p = ClubPlayer(player);
    // Only a player with status 0 can be offered, so one on loan here cannot be passed on, and a
    // second offer of the same player is refused.
    if (!p || p->LoanStatus != 0 || !CanOfferAnotherForLoan(GameState.CurrentClub)) return Refused();
    p->LoanStatus = OfferedForLoan;
    return Carried();
}

MainCommandAnswer TakeOffLoanList(int32_t player) {
    TPlayer *p = ClubPlayer(player);
    // Without this check a player on loan here would have his 2 reset to 0 and could no longer be
    // sent back or bought.
    if (!p || p->LoanStatus != OfferedForLoan) return Refused();
    p->LoanStatus = 0;
    return Carried();
}

MainCommandAnswer TakeOffTransferList(int32_t player) {
    TPlayer *p = ClubPlayer(player);
    if (!p) return Refused();
    // The price is cleared along with the mark. There is no check that he was listed, so a
    // repeated command changes nothing and still counts as carried out.
    p->ForSale = 0;
    p->AskingPrice = 0;
    MainCommandAnswer answer = Carried();
    answer.HideTakeOffListButton = true;
    answer.RefreshSelectedRow = true;
    return answer;
}
}  // namespace

// Only reads the game state. Whatever cannot be shown, such as a player of another club, gives an
// empty request instead of an error.
ScreenRequest RequestForCommand(MainCommand command, const MainCommandContext &context) {
    const ScreenCursor created = ScreenCursor::HourglassWhileCreated;
    const ScreenCursor untilClosed = ScreenCursor::HourglassUntilClosed;
    const int32_t player = context.SelectedPlayer;
    switch (command) {
    case C::Options: return Screen(ScreenId::Options);
    case C::About: return Screen(ScreenId::About);
    case C::CoachRanking: {
        ScreenRequest request = Screen(ScreenId::CoachRankings, ScreenCursor::Default, true);
        // No particular coach, unlike CoachCareer, which opens the same screen for the current
        // club's coach.
        request.Coach = -1;
        return request;
    }
    case C::CoachCareer: {
        ScreenRequest request = Screen(ScreenId::CoachRankings);
        request.Coach = CoachOfCurrentClub();
        return request;
    }
    case C::HumanCoaches: return Screen(ScreenId::AddCoach);
    case C::CoachHiringLog: return WithKind(Screen(ScreenId::TransferLog), CoachHiringsMode);
    case C::ClubRankings: return Screen(ScreenId::ClubRankings, created, true);
    case C::TransferLog: return WithKind(Screen(ScreenId::TransferLog), TransfersMode);
    case C::HeadToHead: return Screen(ScreenId::HeadToHead);
    case C::OwnFixtures: return ForClub(ScreenId::FixtureList);
    case C::RoundResults: return Screen(ScreenId::RoundResults, untilClosed);
    case C::CupBracket: return Screen(ScreenId::CupBracket, untilClosed, true);
    case C::ContinentalBracket:
        return WithKind(Screen(ScreenId::ContinentalBracket, ScreenCursor::Default, true), ContinentalCup1Kind);
    case C::Friendlies: return ForClub(ScreenId::Friendlies);
    case C::FinanceReport: return ForClub(ScreenId::FinanceReport);
    case C::Bank: return ForClub(ScreenId::Bank);
    case C::ContractOffer: return ForPlayer(ScreenId::ContractRenewal, player);
    case C::SellPlayer: return ForPlayer(ScreenId::SellPlayer, player);
    case C::RetirePlayer: return ForPlayer(ScreenId::Retirement, player);
    case C::ShirtNumber: return ForPlayer(ScreenId::ShirtNumber, player);
    case C::PlayerHistory: return ForPlayer(ScreenId::PlayerHistory, player);
    case C::Standings: return Screen(ScreenId::Standings, created);
    case C::Stadium: return ForClub(ScreenId::TicketPrices);
    case C::OwnClubScreen: return ForClub(ScreenId::ClubScreen, created);
    case C::PlayerSearch: return Screen(ScreenId::PlayerSearch);
    case C::ChampionsHistory: return Screen(ScreenId::Champions, created, true);
    case C::TopScorers: return Screen(ScreenId::TopScorers, created, true);
    case C::Inbox: return ForClub(ScreenId::Inbox);
    case C::ClubColours: return ForClub(ScreenId::ClubColours);
    case C::ClubRecord: {
        // Only a club of the chosen countries has a record to show.
        if (context.ClickedClub < 0 || context.ClickedClub >= GameState.ClubCount) return {};
        // With a ClubCount of 40, clubs 0 to 39 get here; -1 and 40 were turned away above.
        ScreenRequest request = Screen(ScreenId::ClubRecord);
        request.Team = context.ClickedClub;
        return request;
    }
    case C::RefereeCard:
        // The referee's number travels in Kind; 0 or less opens nothing.
        return context.Referee > 0 ? WithKind(Screen(ScreenId::RefereeCard), context.Referee) : ScreenRequest{};
    default: return {};
    }
}

// Commands that change the game or end the program are handled in the switch; the rest fall
// through to a screen request.
MainCommandAnswer RunMainCommand(MainCommand command, const MainCommandContext &context) {
    const int32_t player = context.SelectedPlayer;
    switch (command) {
    case C::Save: {
        SaveGame();
        return Carried();
    }
    case C::Resign: return Resign();
    case C::QuitGame: {
        // Deliberate: the menu's quit ends the program at once, without saving and without a question.
        MainCommandAnswer answer = Carried();
        // Only a mark in the answer: the caller has to end the program.
        answer.QuitProgram = true;
        return answer;
    }
    case C::EndLoan: return EndLoan(player);
    case C::BuyLoanedPlayer: return BuyLoaned(player);
    case C::OfferForLoan: return OfferForLoan(player);
    case C::TakeOffLoanList: return TakeOffLoanList(player);
    case C::TakeOffTransferList: return TakeOffTransferList(player);
    default: break;
    }
    MainCommandAnswer answer;
    answer.Open = RequestForCommand(command, context);
    // A command that opens a screen counts as done when its request names one, so an empty request
    // becomes a refusal.
    answer.Result.Done = answer.Open.Screen != ScreenId::None;
    return answer;
}

// Recounts the available players, since a sale may have changed the squad. The answer is the same
// whether or not a player was sold.
MainCommandAnswer AfterSellDialog() {
    CountAvailablePlayers(GameState.CurrentClub);
    MainCommandAnswer answer = Carried();
    answer.DisableSellButton = true;
    answer.RefreshCash = true;
    return answer;
}

std::u16string WebLinkText() { return u"Quorvanel 2010 - " + Utf8ToUtf16(ProductWebAddress()); }

bool WebLinkEnabled() {
    const std::string address = ProductWebAddress();
    return StartsWithNoCase(address, "https://") || StartsWithNoCase(address, "http://");
}
