/*
 * Holds the picture bar's zones, the menus and the key bindings as fixed data, and works out which
 * squad and matches items are shown and enabled. Clicks, menu items and keys all lead to a
 * MainCommand value, which is handed back rather than carried out here. Item states start visible
 * and enabled, so the rules mostly write the exceptions. They are computed from the tables at each
 * call, and MergeMatchesMenu alone combines an earlier state with a new one.
 */
#include "club/main_window_menus.h"

#include "club/loans.h"
#include "club/main_window_texts.h"
#include "state/language.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t OnLoanHere = 2, OfferedForLoan = 1;
constexpr int32_t MinimumSquadToSell = 12, MinimumAvailableToSell = 11;
constexpr int32_t RetirementAge = 32;
constexpr int32_t MostLentOrOffered = 2;
constexpr int32_t FirstKnockoutRound = 4;

using C = MainCommand;

// Each row follows the field order of HotZone: zone, left and right, hint top and bottom, click
// top and bottom, hint text, command, menu point. In zones 1 and 2 the click area reaches down to
// 63 but the hint area ends at 43, so at y 50 a click works while a hover finds nothing. The
// columns do not overlap, so the order of the rows does not affect the search.
const std::array<HotZone, 11> Zones = {{
    {1, 110, 147, 11, 43, 11, 63, 94, C::GameMenu, 4, 5},
    {2, 163, 200, 11, 43, 11, 63, 105, C::MatchesMenu, 52, 5},
    {3, 223, 262, 11, 40, 11, 40, 109, C::MoneyMenu, 96, 5},
    {4, 279, 312, 8, 40, 8, 40, 120, C::Standings, 0, 0},
    {5, 339, 385, 8, 40, 8, 40, 121, C::Stadium, 0, 0},
    {6, 412, 467, 4, 35, 4, 35, 122, C::OwnClubScreen, 0, 0},
    {7, 487, 526, 6, 35, 6, 35, 123, C::PlayerSearch, 0, 0},
    {8, 550, 575, 4, 36, 4, 36, 124, C::CoachesMenu, 355, 5},
    {9, 596, 625, 4, 36, 4, 36, 125, C::ChampionsHistory, 0, 0},
    {10, 638, 664, 2, 37, 2, 37, 126, C::TopScorers, 0, 0},
    {11, 684, 716, 4, 36, 4, 36, 127, C::ClubsMenu, 458, 5},
}};
}  // namespace

const std::vector<MenuItem> &MenuItems(MainMenu menu) {
    // The lists are static because the function returns references to them; they are built once
    // and outlive the call.
    static const std::vector<MenuItem> game = {{C::Save, 93, "salvar"},
                                               {C::Options, 94, "opcoes"},
                                               {C::Resign, 95, "sedemitir1"},
                                               {C::QuitGame, 96, "sairdojogo1"},
                                               {C::About, 97, "sobreojogo1"}};
    static const std::vector<MenuItem> coaches = {{C::CoachRanking, 98, "MenuItem3"},
                                                  {C::HumanCoaches, 99, "MenuItem5"},
                                                  {C::CoachHiringLog, 100, "ltimascontrataesdetcnicos1"}};
    static const std::vector<MenuItem> clubs = {{C::ClubRankings, 101, "Rankingdeclubes1"},
                                                {C::TransferLog, 102, "RansfernciasJogadores1"},
                                                {C::HeadToHead, 103, "Histricocompletodejogos1"}};
    static const std::vector<MenuItem> matches = {{C::OwnFixtures, 104, "mn_seutime"},
                                                  {C::RoundResults, 105, "MenuItem7"},
                                                  {C::CupBracket, 106, "mn_copa"},
                                                  {C::ContinentalBracket, 107, "mn_lib"},
                                                  {C::Friendlies, 108, "JogosAmistosos1"}};
    static const std::vector<MenuItem> money = {{C::FinanceReport, 109, "Finanas1"},
                                                {C::Bank, 110, "Emprstimobancrio1"}};
    static const std::vector<MenuItem> squad = {{C::ContractOffer, 111, "Alterarsalrio1"},
                                                {C::SellPlayer, 112, "Venderjogador1"},
                                                {C::RetirePlayer, 113, "Aposentarjogador1"},
                                                {C::ShirtNumber, 114, "Escolhernmero1"},
                                                {C::PlayerHistory, 115, "HistricoJogos1"},
                                                {C::EndLoan, 116, "CancelarEmprstimo1"},
                                                {C::BuyLoanedPlayer, 117, "Comprarjogador1"},
                                                {C::OfferForLoan, 118, "Disponibilizarparaemprstimo1"},
                                                {C::TakeOffLoanList, 119, "Retirardoemprstimo1"}};
    switch (menu) {
    case MainMenu::Game: return game;
    case MainMenu::Coaches: return coaches;
    case MainMenu::Clubs: return clubs;
    case MainMenu::Matches: return matches;
    case MainMenu::Money: return money;
    case MainMenu::Squad: return squad;
    }
    // Reached only by a value outside the enum; a reference has to be returned, so the game menu
    // stands in.
    return game;
}

const std::array<HotZone, 11> &TopBarZones() { return Zones; }

const HotZone *HotZoneAt(int32_t x, int32_t y, bool click) {
    for (const HotZone &zone : Zones) {
        const int32_t top = click ? zone.ClickTop : zone.HintTop;
        const int32_t bottom = click ? zone.ClickBottom : zone.HintBottom;
        // Both edges belong to the zone: x 147 is still zone 1, while 148 to 162 is a gap that
        // matches nothing.
        if (x >= zone.Left && x <= zone.Right && y >= top && y <= bottom) return &zone;
    }
    return nullptr;
}

std::u16string HotZoneHint(const HotZone &zone) {
    return LanguageShowsNoHints() ? std::u16string() : GetLanguageText(zone.HintText);
}

SquadMenuState SquadMenu(int32_t club, int32_t player) {
    SquadMenuState menu;
    const TTeam *team = RowAt(Teams, club);
    // Numbers below 1 mean that no player is selected, so row 0 is never looked up as one.
    const TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    if (!team || !p) {
        // Without a club or player the six ordinary items stay visible but disabled, while the
        // three loan items below are hidden as well.
        for (MenuItemState *item : {&menu.ContractOffer, &menu.SellPlayer, &menu.RetirePlayer, &menu.ShirtNumber,
                                    &menu.PlayerHistory, &menu.OfferForLoan})
            item->Enabled = false;
        menu.EndLoan = menu.BuyLoanedPlayer = menu.TakeOffLoanList = {false, false};
        return menu;
    }
    const bool onLoanHere = p->LoanStatus == OnLoanHere;
    // Both limits must hold: a squad of 12 with 10 available cannot sell. The counts come from the
    // club passed in, not from the player's own team field.
    const bool squadAllows = team->SquadSize >= MinimumSquadToSell && team->AvailablePlayers >= MinimumAvailableToSell;
    menu.SellPlayer.Enabled = squadAllows && !onLoanHere;
    menu.RetirePlayer.Enabled = p->Age >= RetirementAge;
    // This has to follow the sell and retire rules above because it overrides them: a borrowed
    // player aged 35 still cannot be retired here. The shirt number and history items stay
    // enabled.
    if (onLoanHere) {
        menu.ContractOffer.Enabled = menu.SellPlayer.Enabled = menu.RetirePlayer.Enabled = false;
        menu.EndLoan = {true, true};
        // The buy item is always shown for a borrowed player, and cash exactly equal to the price
        // is enough to enable it.
        menu.BuyLoanedPlayer = {true, CurrencyToUnits(team->Cash) >= LoanedPlayerPriceUnits(player)};
        menu.OfferForLoan.Enabled = false;
    } else {
        menu.ContractOffer.Enabled = true;
        menu.EndLoan.Visible = menu.BuyLoanedPlayer.Visible = false;
    }
    // Starts hidden but enabled, so the branch for an offered player only has to make it visible.
    menu.TakeOffLoanList = {false, true};
    // A player already on offer is handled before the limit is tested, so he can be taken off the
    // list even when the club has reached its limit.
    if (p->LoanStatus == OfferedForLoan) {
        menu.OfferForLoan = {false, false};
        menu.TakeOffLoanList.Visible = true;
    } else if (CanOfferAnotherForLoan(club)) {
        menu.OfferForLoan = {true, !onLoanHere};
    } else {
        // At the limit the offer item stays visible but disabled.
        menu.OfferForLoan.Enabled = false;
    }
    // Must come last: the branch for a club below its limit sets the offer item visible again,
    // even for a borrowed player.
    if (onLoanHere) menu.OfferForLoan.Visible = false;
    return menu;
}

MatchesMenuState MatchesMenu() {
    MatchesMenuState menu;
    menu.CupBracket.Visible = GameState.NationalCupsOn != 0;
    menu.ContinentalBracket.Visible = GameState.ContinentalCup1On != 0;
    // One cup in the knockout rounds is enough: rounds 3 and 4 enable the item, rounds 3 and 3 do
    // not.
    menu.ContinentalBracket.Enabled =
        GameState.Cup1Round >= FirstKnockoutRound || GameState.Cup2Round >= FirstKnockoutRound;
    return menu;
}

MatchesMenuState MergeMatchesMenu(const MatchesMenuState &before, const MatchesMenuState &now) {
    // Each flag survives only if it was set both times, so {visible, disabled} merged with
    // {visible, enabled} stays disabled. To hold an item off over many openings, the merged result
    // must be passed as the next call's earlier state.
    const auto merge = [](MenuItemState a, MenuItemState b) {
        return MenuItemState{a.Visible && b.Visible, a.Enabled && b.Enabled};
    };
    return {merge(before.CupBracket, now.CupBracket), merge(before.ContinentalBracket, now.ContinentalBracket)};
}

int64_t LoanedPlayerPriceUnits(int32_t player) {
    const TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    // A missing player costs 0, which any non-negative cash would cover; SquadMenu asks only after
    // it has found the row.
    return p ? CurrencyToUnits(p->MarketValue) : 0;
}

bool CanOfferAnotherForLoan(int32_t club) {
    // The two counts share one limit, so one player lent and one offered already fill it.
    return CountPlayersLentBy(club) + CountPlayersOfferedForLoan(club) < MostLentOrOffered;
}

MainCommand CommandForKey(const MainKey &key) {
    // Tested before the switch, whose case for F4 ignores modifiers and would otherwise open the
    // fixtures on Alt+F4.
    if (SwallowsKey(key)) return C::None;
    switch (key.FunctionKey) {
    case 2: return C::Save;
    case 3: return C::Options;
    case 4: return C::OwnFixtures;
    case 5: return C::Standings;
    case 6: return C::Stadium;
    case 7: return C::Inbox;
    case 8: return C::OwnClubScreen;
    case 9: return C::Friendlies;
    default: break;
    }
    // Function keys without a command, such as F1 or F10, stop here, so a letter is read only when
    // no function key is set.
    if (key.FunctionKey != 0 || !key.Ctrl || key.Alt || key.Shift) return C::None;
    switch (key.Letter) {
    case u'J': return C::OwnFixtures;
    case u'T': return C::RoundResults;
    case u'F': return C::FinanceReport;
    default: return C::None;
    }
}

// With Ctrl or Shift also held the key is not swallowed, and CommandForKey treats it as a plain
// F4.
bool SwallowsKey(const MainKey &key) { return key.FunctionKey == 4 && key.Alt && !key.Ctrl && !key.Shift; }
