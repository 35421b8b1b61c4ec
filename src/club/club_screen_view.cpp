/*
 * Turns the club, coach and player tables into finished texts, numbers and picture codes for
 * display. The header and the squad list start from a club index, the card and the career heading
 * from a player index, and an index without a row gives a default or empty result. Cautions and
 * suspensions are counted per kind, so both the squad row and the card read them for
 * GameState.CurrentKind and compare injuries with CurrentDate. Stored 8-bit names become UTF-16 on
 * the way out, and money becomes whole units.
 */
#include "club/club_screen_view.h"

#include "club/club_rows.h"
#include "club/squad_rules.h"
#include "club/team_players.h"
#include "state/calendar_date.h"
#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/language.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int32_t TextDivisionBase = 34, TextNoDivision = 323, TextPlace = 183, TextPlaceEnd = 204;
constexpr int32_t TextLeftSide = 155, TextRightSide = 153;
constexpr int32_t LeagueKind = 1;
constexpr int32_t OnLoanHere = 2, OfferedForLoan = 1;
constexpr std::u16string_view CaretakerCoach = u"(técnico interino)";

std::u16string Text(std::string_view cp1252) { return Cp1252ToUtf16(cp1252); }
std::u16string Number(int64_t n) { return Utf8ToUtf16(std::to_string(n)); }

// The same test guards TraitShortNames, so that table must be at least as long as TraitLongNames.
bool IsTrait(int32_t code) { return code >= 0 && code < static_cast<int32_t>(TraitLongNames.size()); }

// The league's table place after the division name, once the club has one.
std::u16string DivisionLine(int32_t club, const TTeam &team) {
    // National teams and divisions above 4 get no line at all, while a club below division 1 still
    // gets the text for having none.
    if (team.Division > 4 || club >= ClubsInGame()) return {};
    if (team.Division < 1) return GetLanguageText(TextNoDivision);
    std::u16string line = GetLanguageText(TextDivisionBase + team.Division);
    const int32_t place = team.TablePosition[LeagueKind];
    // Division 2 and place 3 give text 36, " - ", text 183, "3", a blank and text 204. Nothing is
    // put between text 183 and the number, so any blank there must come from the text itself.
    if (place >= 1) line += u" - " + GetLanguageText(TextPlace) + Number(place) + u" " + GetLanguageText(TextPlaceEnd);
    return line;
}

// Each of the three low bytes must exceed 230: 231, 231, 231 is pale, but a single 230 makes the
// colour not pale.
bool IsPale(Colour colour) {
    const auto part = [colour](int shift) { return (colour >> shift) & 0xFF; };
    return part(0) > 230 && part(8) > 230 && part(16) > 230;
}

// Injury outranks suspension, and suspension outranks three cautions. With a current kind outside
// the PerKind range only the injury can show, because the per-kind counts must not be indexed
// then.
int32_t StatusPicture(const TPlayer &p) {
    const int32_t kind = GameState.CurrentKind;
    const bool kindKnown = PerKind<int32_t>::InRange(kind);
    int32_t state = 0;  // fit
    // The comparison is strict, so a player whose date is today already counts as fit.
    if (p.InjuredUntil > CurrentDate()) state = 1;
    else if (kindKnown && p.SuspensionGames[kind] >= 1) state = 2;
    else if (kindKnown && p.YellowCards[kind] == 3) state = 3;
    // Indexed by state in the order fit, injured, suspended, cautioned: a suspended player gets
    // picture 1, or 5 if he is a star.
    constexpr int32_t plain[4] = {0, 3, 1, 2}, star[4] = {12, 7, 5, 8};
    return p.Star ? star[state] : plain[state];
}

// The player index is used unchecked, so the caller must pass a valid row of Players.
SquadRowView SquadRow(int32_t player, const TTeam &club) {
    const TPlayer &p = Players[static_cast<std::size_t>(player)];
    SquadRowView row;
    row.Player = player;
    row.Status = StatusPicture(p);
    if (p.Position >= 0 && p.Position < 5) row.Position = PositionNames[static_cast<std::size_t>(p.Position)];
    row.Nationality = p.Nationality;
    row.Name = Text(p.Name.view());
    row.OnLoanHere = p.LoanStatus == OnLoanHere;
    row.Strength = p.Strength;
    row.Energy = Number(p.Energy) + u"%";
    row.Side = GetLanguageText(p.Side == 1 ? TextLeftSide : TextRightSide);
    // The asking price shows only for a listed player of a human-managed club; a listed player of
    // a computer club still shows his market value.
    const int64_t value = CurrencyToUnits(club.Human && p.ForSale ? p.AskingPrice : p.MarketValue);
    row.Value = Text(FormatInThousands(value));
    row.ValueHint = FormatNumberWide(value);
    row.Salary = Text(FormatNumber(CurrencyToUnits(p.Salary)));
    row.Age = p.Age;
    row.Goals = p.CareerGoals;
    // One invalid code leaves both texts empty. Two different traits give short names in the row
    // and long names in the hint, while equal ones give the long name once in the row.
    if (IsTrait(p.Characteristic1) && IsTrait(p.Characteristic2)) {
        const auto first = static_cast<std::size_t>(p.Characteristic1), second = static_cast<std::size_t>(p.Characteristic2);
        row.Traits = first == second ? TraitLongNames[first] : TraitShortNames[first] + u"/" + TraitShortNames[second];
        row.TraitsHint = TraitLongNames[first] + u"/" + TraitLongNames[second];
    }
    row.ForSale = p.ForSale != 0;
    row.OfferedForLoan = p.LoanStatus == OfferedForLoan;
    return row;
}
}  // namespace

ClubHeaderView DescribeClubHeader(int32_t club) {
    ClubHeaderView view;
    const TTeam *team = RowAt(Teams, club);
    if (!team) return view;
    view.Name = Text(team->Name.view());
    const TCoach *coach = RowAt(Coaches, team->Coach);
    view.HasCoach = coach != nullptr;
    view.Coach = coach ? Text(coach->Name.view()) : std::u16string(CaretakerCoach);
    view.DivisionLine = DivisionLine(club, *team);
    // Confidence below zero is shown as 0, and the stored value stays as it is.
    view.Board = std::max(0, team->BoardConfidence);
    view.Fans = std::max(0, team->FansConfidence);
    view.Country = team->Country;
    view.LeagueLinks = FindLeagueOfCountry(team->Country) >= 0;
    // A nearly white text colour gives way to the club's back colour.
    view.BarColour = IsPale(team->TextColour) ? team->BackColour : team->TextColour;
    return view;
}

std::vector<SquadRowView> FillClubScreen(int32_t club) {
    std::vector<SquadRowView> rows;
    const TTeam *team = RowAt(Teams, club);
    if (!team) return rows;
    CountAvailablePlayers(club);
    std::vector<int32_t> squad;
    ForEachPlayerOfTeam(club, [&](int32_t player) { squad.push_back(player); });
    // One pass per position group keeps index order within each group. A player whose position is
    // outside 0..4 matches no pass and gets no row.
    for (int32_t group = 0; group < 5; ++group)
        for (int32_t player : squad)
            if (Players[static_cast<std::size_t>(player)].Position == group) rows.push_back(SquadRow(player, *team));
    return rows;
}

std::u16string LongTraits(const TPlayer &p) {
    if (!IsTrait(p.Characteristic1) || !IsTrait(p.Characteristic2)) return {};
    const auto first = static_cast<std::size_t>(p.Characteristic1), second = static_cast<std::size_t>(p.Characteristic2);
    return first == second ? TraitLongNames[first] : TraitLongNames[first] + u"/" + TraitLongNames[second];
}

PlayerCardView ShowPlayerCard(int32_t player) {
    PlayerCardView card;
    const TPlayer *p = PlayerRow(player);
    if (!p) return card;
    const int32_t kind = GameState.CurrentKind;
    const bool kindKnown = PerKind<int32_t>::InRange(kind);
    if (p->Position >= 0 && p->Position < 5) card.Heading = PositionNames[static_cast<std::size_t>(p->Position)];
    // Without a valid position the heading starts directly with " - ".
    card.Heading += u" - " + Text(p->Name.view());
    card.Strength = p->Strength;
    card.Age = p->Age;
    card.Value = CurrencyToUnits(p->MarketValue);
    card.Salary = CurrencyToUnits(p->Salary);
    card.Games = p->CareerGames;
    card.Goals = p->CareerGoals;
    card.YellowCards = kindKnown ? p->YellowCards[kind] : 0;
    card.Traits = LongTraits(*p);
    // The loan is tested first, so a borrowed player shows as on loan even if his ForSale flag is
    // set. His contract end serves as the end of the loan.
    if (p->LoanStatus == OnLoanHere) {
        card.Transfer = CardTransferLine::OnLoan;
        card.LoanEnd = p->ContractEnd;
    } else if (p->ForSale) {
        card.Transfer = CardTransferLine::ForSale;
    }
    const int32_t banned = kindKnown ? p->SuspensionGames[kind] : 0;
    // The order differs from StatusPicture: three or more cautions come first, and a ban hides an
    // injury. A player with no cautions, a ban of 2 games and an open injury is Suspended here,
    // while his squad row shows the injury picture.
    if (card.YellowCards >= 3) card.Availability = CardAvailability::Cautions;
    else if (banned < 1 && p->InjuredUntil > CurrentDate()) card.Availability = CardAvailability::Injured;
    else if (banned >= 1) card.Availability = CardAvailability::Suspended;
    // Copied whatever the availability, so the date may already have passed; Availability tells
    // whether it counts.
    card.InjuredUntil = p->InjuredUntil;
    card.GamesBanned = banned;
    return card;
}

std::u16string CareerHeading(int32_t player) {
    const TPlayer *p = PlayerRow(player);
    if (!p) return {};
    std::u16string heading;
    if (p->Position >= 0 && p->Position < 5 && !PositionLetters[static_cast<std::size_t>(p->Position)].empty())
        heading = PositionLetters[static_cast<std::size_t>(p->Position)].substr(0, 1);
    return heading + u" - " + Text(p->Name.view());
}
