/*
 * Turns a club's players into display rows for the squad grid. SquadGridOrder sorts the players,
 * FillSquadGrid walks that order, and BuildSquadGridRow reads one player record and works out its
 * texts, hints, marks and colours. Goals come from lists held in this file and shared by all
 * callers, so BuildGoalAndGameLists must run for the club before its rows are built. Building a
 * row can also write to the player record, because trait codes outside the table are repaired
 * there.
 */
#include "club/squad_grid.h"

#include "club/main_window_texts.h"
#include "club/squad_rules.h"
#include "club/team_players.h"
#include "state/calendar_date.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/money.h"
#include "state/record_sort.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int32_t GoalkeeperGroup = 0;
// Tied to the 14 entries of the trait name tables, codes 0..13; a longer table needs both changed
// together.
constexpr int32_t LastTraitCode = 13;
constexpr int32_t LeftSide = 1;
constexpr int32_t OnLoanHere = 2, OfferedForLoan = 1;
constexpr int32_t VeteranAge = 31;
constexpr int32_t MoralePictureOffset = 7;

struct SquadOrderRow {
    int32_t Player;
    int32_t SortKey;
    int32_t Strength;
    int32_t Energy;
};

// Players equal in all three values compare as 0, so their order is left to SortRecords.
int CompareSquadRows(const SquadOrderRow &a, const SquadOrderRow &b) {
    if (int c = CompareAscending(a.SortKey, b.SortKey)) return c;
    if (int c = CompareAscending(a.Strength, b.Strength)) return c;
    return CompareAscending(a.Energy, b.Energy);
}

bool IsTraitCode(int32_t code) { return code >= 0 && code <= LastTraitCode; }

// Returns a reference, so the empty name for a bad code has to be static to outlive the call.
const std::u16string &TraitName(const std::array<std::u16string, 14> &names, int32_t code) {
    static const std::u16string none;
    return IsTraitCode(code) ? names[static_cast<std::size_t>(code)] : none;
}

// A code outside the table is repaired in the record as it is shown: the outfield and goalkeeper
// defaults.
void RepairTraits(TPlayer &p) {
    // Valid codes stay untouched. An outfielder with codes 5 and 99 keeps 5 and gets 11 as his
    // second; a goalkeeper would get 1.
    const bool keeper = p.Position == GoalkeeperGroup;
    if (!IsTraitCode(p.Characteristic1)) p.Characteristic1 = keeper ? 0 : 13;
    if (!IsTraitCode(p.Characteristic2)) p.Characteristic2 = keeper ? 1 : 11;
}

// The first matching reason wins: cards, then suspension, then injury. A star adds 4 to it, so a
// suspended star shows 1 + 4 = 5 and an injured one 3 + 4 = 7. An available star has his own mark
// 12, since 4 alone already means too many cards. A player injured until today counts as fit.
int32_t AvailabilityMark(const TPlayer &p, int32_t kind) {
    const int32_t star = p.Star ? StarMark : 0;
    if (p.YellowCards[kind] >= 3) return TooManyCardsMark + star;
    if (p.SuspensionGames[kind] >= 1) return SuspendedMark + star;
    if (p.InjuredUntil > CurrentDate()) return InjuredMark + star;
    return p.Star ? AvailableStarMark : NoMark;
}

// A current kind out of range falls back to 0, so the result can index the per-kind card and
// suspension counts.
int32_t TodaysKind() {
    const int32_t kind = GameState.CurrentKind;
    return kind >= 0 && kind < KindCount ? kind : 0;
}

// One list of {player, count} rows of a statistics table for the players now at the club.
struct ListedCount {
    int32_t Player;
    int32_t Count;
};
// These hold one club at a time: building them for another club replaces the content, and players
// of the former club then count 0.
std::vector<ListedCount> GoalList, GameList;

// Membership is tested when the list is built, so a player's goals from before a transfer count at
// his present club. His rows are not merged here; SumOf adds them.
void BuildList(std::vector<ListedCount> &list, const std::vector<TCompetitionCount> &table, int32_t club) {
    list.clear();
    for (const TCompetitionCount &row : table) {
        const TPlayer *p = row.Player >= 1 ? RowAt(Players, row.Player) : nullptr;
        if (p && p->Team == club) list.push_back({row.Player, row.Count});
    }
}

int32_t SumOf(const std::vector<ListedCount> &list, int32_t player) {
    int32_t sum = 0;
    for (const ListedCount &row : list)
        if (row.Player == player) sum += row.Count;
    return sum;
}
}  // namespace

std::vector<int32_t> SquadGridOrder(int32_t club) {
    std::vector<SquadOrderRow> rows;
    if (club < 0) return {};
    ForEachPlayerOfTeam(club, [&rows](int32_t player) {
        const TPlayer &p = Players[static_cast<std::size_t>(player)];
        rows.push_back({player, GetPositionSortKey(player), p.Strength, p.Energy});
    });
    SortRecords(rows, CompareSquadRows);
    std::vector<int32_t> order;
    order.reserve(rows.size());
    for (const SquadOrderRow &row : rows) order.push_back(row.Player);
    return order;
}

std::vector<SquadGridRow> FillSquadGrid(int32_t club) {
    std::vector<SquadGridRow> rows;
    const std::vector<int32_t> order = SquadGridOrder(club);
    rows.reserve(order.size());
    // The number of rows built so far is the index of the new one, so the first row gets 0 and the
    // striping starts on white.
    for (int32_t player : order) rows.push_back(BuildSquadGridRow(player, static_cast<int32_t>(rows.size())));
    return rows;
}

SquadGridRow BuildSquadGridRow(int32_t player, int32_t rowIndex) {
    SquadGridRow row;
    row.Player = player;
    TPlayer *record = player >= 1 ? RowAt(Players, player) : nullptr;
    // An unknown player yields a row with the defaults and only his id filled in.
    if (!record) return row;
    TPlayer &p = *record;
    const int32_t group = p.Position >= 0 && p.Position <= 4 ? p.Position : 0;
    const std::size_t g = static_cast<std::size_t>(group);
    row.ShirtPicture = p.ShirtNumber;
    row.PositionGroup = group;
    row.Position = PositionNames[g];
    if (!LanguageShowsNoHints()) row.PositionHint = PositionLetters[g];
    row.Name = Cp1252ToUtf16(p.Name.view());
    row.Side = GetLanguageText(p.Side == LeftSide ? 155 : 153);
    row.Strength = p.Strength;
    row.Energy = p.Energy;
    row.SalaryUnits = CurrencyToUnits(p.Salary);
    row.Salary = Cp1252ToUtf16(FormatNumber(row.SalaryUnits));
    const int64_t daysLeft = DaysFromToday(p.ContractEnd);
    if (const int32_t remark = ContractRemarkText(daysLeft)) row.SalaryHint = GetLanguageText(remark);
    // A player for sale shows his asking price, any other his market value.
    row.PriceUnits = CurrencyToUnits(p.ForSale ? p.AskingPrice : p.MarketValue);
    row.Price = Cp1252ToUtf16(FormatInThousands(row.PriceUnits));
    row.PriceHint = FormatNumberWide(row.PriceUnits);
    row.Goals = CountListedGoals(player);
    // Has to run before the trait texts are made; a code still outside the table would show as an
    // empty name.
    RepairTraits(p);
    // Two equal codes show the long name once. Two different ones show the short names joined by a
    // slash, with the long names in the hint.
    if (p.Characteristic1 == p.Characteristic2) {
        row.Traits = TraitName(TraitLongNames, p.Characteristic1);
    } else {
        row.Traits = TraitName(TraitShortNames, p.Characteristic1) + u"/" + TraitName(TraitShortNames, p.Characteristic2);
        if (!LanguageShowsNoHints())
            row.TraitsHint = TraitName(TraitLongNames, p.Characteristic1) + u"/" + TraitName(TraitLongNames, p.Characteristic2);
    }
    row.Age = p.Age;
    row.MoralePicture = p.Morale + MoralePictureOffset;
    row.Availability = AvailabilityMark(p, TodaysKind());
    // The star mark alone does not make a player unavailable. Being unavailable outranks being a
    // new arrival in the status below.
    const bool unavailable = row.Availability != NoMark && row.Availability != AvailableStarMark;
    row.Status = unavailable ? RowUnavailable : p.NewArrival ? RowNewFromHumanClub : RowAvailable;
    row.AgeColour = p.Age > VeteranAge ? WindowsRed : WindowsBlue;
    row.NameColour = p.LoanStatus == OnLoanHere ? WindowsGreen : p.LoanStatus == OfferedForLoan ? WindowsNavy : NoColour;
    // Green for a player on loan here is tested first, so it hides the maroon of a player for
    // sale.
    row.PriceColour = p.LoanStatus == OnLoanHere ? WindowsGreen : p.ForSale ? WindowsMaroon : NoColour;
    row.SalaryColour = ContractSalaryColour(daysLeft, p.ForSale != 0);
    row.Background = SquadRowBackground(rowIndex, group);
    return row;
}

std::u16string SquadTotalText(int32_t rows) {
    return Shadowed(NumberText(rows) + u" " + GetLanguageText(73));
}

int32_t ContractRemarkText(int64_t daysLeft) {
    if (daysLeft < 0) return 56;
    if (daysLeft < 8) return 139;
    if (daysLeft < 21) return 140;
    return 0;
}

// Uses the same limits, 8 and 21, as ContractRemarkText, so colour and hint agree unless the
// player is for sale. With 5 days left he is red, or maroon when for sale; an expired contract is
// also below 8 and turns red.
Colour ContractSalaryColour(int64_t daysLeft, bool forSale) {
    if (forSale) return WindowsMaroon;
    if (daysLeft < 8) return WindowsRed;
    if (daysLeft < 21) return ContractWarningColour;
    return NoColour;
}

Colour SquadRowBackground(int32_t rowIndex, int32_t positionGroup) {
    // The range test protects the index into the five position colours; other groups fall through
    // to the striping.
    if (GameState.ColourByPosition && positionGroup >= 0 && positionGroup <= 4)
        return GameState.PositionColours[positionGroup];
    return rowIndex % 2 == 1 ? SquadGridOddRowColour : WindowsWhite;
}

void BuildGoalAndGameLists(int32_t club) {
    BuildList(GoalList, CompetitionGoals, club);
    BuildList(GameList, CompetitionGames, club);
}

int32_t CountListedGoals(int32_t player) { return SumOf(GoalList, player); }
int32_t CountListedGames(int32_t player) { return SumOf(GameList, player); }
