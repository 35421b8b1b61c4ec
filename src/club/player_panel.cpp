/*
 * Turns a player's record into the marked-up lines of his panel and decides which of its buttons
 * are on. BuildPlayerPanel puts together short texts from the helpers, with cards and suspensions
 * read for the competition kind of the day. PlayerPanelButtons works separately from the records
 * of club and player. Neither changes a table.
 */
#include "club/player_panel.h"

#include "club/main_window_texts.h"
#include "club/squad_grid.h"
#include "state/calendar_date.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int32_t OnLoanHere = 2;
constexpr int32_t GoalkeeperGroup = 0;
constexpr int32_t MinimumSquadToSell = 12, MinimumAvailableToSell = 11;
constexpr int32_t RetirementAge = 32;

// The result indexes the per-kind card and suspension arrays, so a kind out of range becomes 0.
int32_t TodaysKind() {
    const int32_t kind = GameState.CurrentKind;
    return kind >= 0 && kind < KindCount ? kind : 0;
}

const std::u16string &LongTrait(int32_t code) {
    // The function returns a reference, so the empty text for an unknown code has to outlive the
    // call.
    static const std::u16string none;
    return code >= 0 && code < static_cast<int32_t>(TraitLongNames.size()) ? TraitLongNames[static_cast<std::size_t>(code)]
                                                                           : none;
}

std::u16string TraitsText(const TPlayer &p) {
    if (p.Characteristic1 == p.Characteristic2) return LongTrait(p.Characteristic1);
    return LongTrait(p.Characteristic1) + u"/" + LongTrait(p.Characteristic2);
}

// The first reason that applies is the only one shown: three yellow cards hide a suspension, and a
// suspension hides an injury. A player injured until today counts as available. Cards and
// suspensions hold for the given kind only, an injury for every kind.
std::u16string AvailabilityText(const TPlayer &p, int32_t kind) {
    if (p.YellowCards[kind] >= 3) return GetLanguageText(59);
    if (p.SuspensionGames[kind] >= 1)
        return GetLanguageText(60) + u" " + NumberText(p.SuspensionGames[kind]) + u" " + GetLanguageText(61);
    if (p.InjuredUntil > CurrentDate()) return GetLanguageText(62) + u" " + ShortDateText(p.InjuredUntil);
    return {};
}

// A new arrival is reported before loan and dates are looked at. A contract that ends today still
// shows its date.
std::u16string ContractText(const TPlayer &p) {
    if (p.NewArrival) return GetLanguageText(58);
    // The closing tag ends the bold that BuildPlayerPanel opens in front of this text, so the
    // label is bold and the date is not.
    if (p.LoanStatus == OnLoanHere) return GetLanguageText(57) + u":</b>" + ShortDateText(p.ContractEnd);
    if (p.ContractEnd >= CurrentDate()) return GetLanguageText(55) + u":</b>" + ShortDateText(p.ContractEnd);
    return GetLanguageText(56);
}

std::u16string Label(int32_t text) { return u"<B>" + GetLanguageText(text) + u":</B>"; }

std::u16string Money(Currency amount) { return Cp1252ToUtf16(FormatNumber(CurrencyToUnits(amount))); }
}  // namespace

PlayerPanel BuildPlayerPanel(int32_t player, bool tallScreen) {
    PlayerPanel panel;
    // Set before the lookup, so a panel for an unknown player still names the index asked for,
    // with its other fields at their defaults.
    panel.Player = player;
    const TPlayer *record = player >= 1 ? RowAt(Players, player) : nullptr;
    if (!record) return panel;
    const TPlayer &p = *record;
    const int32_t kind = TodaysKind();
    // A tall screen gets a second break after each row and a wider second column.
    const std::u16string br = tallScreen ? u"<br>" : u"";
    const std::u16string column = u"<IND x=\"" + std::u16string(tallScreen ? u"200" : u"150") + u"\">";
    panel.Traits = TraitsText(p);
    panel.Availability = AvailabilityText(p, kind);
    panel.Contract = ContractText(p);
    panel.FlagPicture = p.Nationality;

    std::u16string name = Cp1252ToUtf16(p.Name.view());
    // A number below 1 means no shirt number, and the name then stands alone.
    if (p.ShirtNumber >= 1) name = NumberText(p.ShirtNumber) + u" - " + name;
    // A position outside 0..4 takes the letters of group 0, which keeps the index within the
    // table.
    const std::u16string &letters = PositionLetters[static_cast<std::size_t>(p.Position >= 0 && p.Position <= 4 ? p.Position : 0)];
    panel.NameLine = u"<B><SHAD>" + name + column + letters.substr(0, 1) + u"</SHAD></B>";

    std::u16string d = u"<SHAD>";
    d += Label(49) + NumberText(p.Strength) + column + Label(50) + NumberText(p.Age) + u"<BR>" + br;
    d += Label(51) + u"$" + Money(p.MarketValue) + column + Label(52) + u"$" + Money(p.Salary) + u"<BR>" + br;
    d += Label(53) + NumberText(CountListedGames(player)) + u" " + u"<B>Gols:</B>" + NumberText(CountListedGoals(player)) +
         u" " + u"<B>C.A.:</B>" + NumberText(p.YellowCards[kind]) + u"<BR>" + br;
    d += Label(54) + panel.Traits + u"<BR>" + br;
    // Availability comes last because it may be empty, and then no gap shows between the rows.
    d += u"<B>" + panel.Contract + u"<BR>" + br + u"</shad><shad><B>" + panel.Availability + u"</B></SHAD>";
    panel.Details = d;
    return panel;
}

PlayerButtons PlayerPanelButtons(int32_t club, int32_t player) {
    PlayerButtons buttons;
    const TTeam *team = RowAt(Teams, club);
    const TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    if (!team || !p) {
        // Switched off explicitly; the other buttons keep the defaults of PlayerButtons.
        buttons.ContractEnabled = false;
        return buttons;
    }
    const bool onLoanHere = p->LoanStatus == OnLoanHere;
    buttons.TakeOffListVisible = p->ForSale != 0;
    // Both minimums must hold: 12 players with 11 available allow a sale, 12 with 10 do not.
    const bool squadAllows = team->SquadSize >= MinimumSquadToSell && team->AvailablePlayers >= MinimumAvailableToSell;
    buttons.SellEnabled = squadAllows && !onLoanHere;
    // A goalkeeper whose contract has run out is sold only while a second one stays; this adds to the
    // squad and loan rules, it does not replace them.
    if (p->Position == GoalkeeperGroup && !(p->ContractEnd > CurrentDate()))
        buttons.SellEnabled = buttons.SellEnabled && team->PositionCounts[GoalkeeperGroup] >= 2;
    buttons.ContractEnabled = !onLoanHere;
    // Open from the age of 32 on, but not for a player on loan here.
    buttons.RetireEnabled = p->Age >= RetirementAge && !onLoanHere;
    return buttons;
}
