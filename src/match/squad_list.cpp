/*
 * Lists a team's players in sorted order and works out for each whether he can play today.
 * BuildSquadList collects sort keys, sorts them, repairs each player's characteristics and then
 * calls SquadRowOf, which can also be used alone. Availability rests on the current date, the
 * competition kind in GameState and the player's record. National mode ignores contracts and new
 * arrivals when setting the state.
 */
#include "match/squad_list.h"

#include "club/squad_rules.h"
#include "club/team_players.h"
#include "match/engine_access.h"
#include "state/calendar_date.h"
#include "state/record_sort.h"

const char16_t InjuredHint[] = u"Jogador contundido";
const char16_t SuspendedHint[] = u"Suspenso para este jogo";
const char16_t NextMatchOnlyHint[] = u"Disponível só no próximo jogo";
const char16_t ContractEndedHint[] = u"Contrato expirado";

namespace {
constexpr int32_t HighestCharacteristic = 13;
constexpr int32_t CautionsForBan = 3;
// Condition marks: three cautions, suspended, injured; a star adds StarMark; an available star.
constexpr int32_t CautionsMark = 4;
constexpr int32_t SuspendedMark = 1;
constexpr int32_t InjuredMark = 3;
constexpr int32_t StarMark = 4;
constexpr int32_t AvailableStarMark = 12;

struct ListEntry {
    int32_t Player = 0;
    int32_t Key = 0;
    int32_t Strength = 0;
    int32_t Energy = 0;
};

// Energy breaks a tie in strength, the more tired player first.
int CompareSquadRows(const ListEntry &a, const ListEntry &b) {
    if (a.Key != b.Key) return CompareAscending(a.Key, b.Key);
    if (a.Strength != b.Strength) return CompareAscending(a.Strength, b.Strength);
    return CompareAscending(a.Energy, b.Energy);
}

// Each characteristic is checked separately, so a valid one survives beside a repaired one.
void RepairCharacteristics(TPlayer &p) {
    const bool keeper = p.Position == 0;
    if (p.Characteristic1 < 0 || p.Characteristic1 > HighestCharacteristic) p.Characteristic1 = keeper ? 0 : 13;
    if (p.Characteristic2 < 0 || p.Characteristic2 > HighestCharacteristic) p.Characteristic2 = keeper ? 1 : 11;
}

// Cards and bans of today's competition kind; a day without a kind has none.
struct TodaysCards {
    int32_t Cautions = 0;
    int32_t Suspension = 0;
};
TodaysCards CardsToday(const TPlayer &p) {
    const int32_t kind = GameState.CurrentKind;
    // The kind indexes the per-kind arrays, so it must be checked before they are read.
    if (!PerKind<int32_t>::InRange(kind)) return {};
    return {p.YellowCards[kind], p.SuspensionGames[kind]};
}

// The first matching reason wins. Injury comes before suspension here, while the icon in
// SquadRowOf puts cautions and suspension first, so a player with both shows a suspension icon and
// the injury hint.
std::u16string StatusHintOf(const TPlayer &p, const TodaysCards &cards, bool injured, bool contractEnded,
                            bool nationalMode) {
    if (contractEnded && !nationalMode) return ContractEndedHint;
    if (injured) return InjuredHint;
    if (cards.Cautions > CautionsForBan - 1 || cards.Suspension > 0) return SuspendedHint;
    if (p.NewArrival) return NextMatchOnlyHint;
    return {};
}
}  // namespace

SquadRow SquadRowOf(int32_t player, bool nationalMode) {
    SquadRow row;
    row.Player = player;
    row.Numbered = !nationalMode;
    const TPlayer *p = PlayerRecord(player);
    if (!p) return row;
    const DateValue today = CurrentDate();
    // Both date tests are strict: a contract ending today still counts, and a player injured until
    // today is available again.
    const bool contractEnded = p->ContractEnd < today;
    if (!nationalMode && (p->NewArrival || contractEnded)) row.State = RowNotEligible;
    const TodaysCards cards = CardsToday(*p);
    const bool injured = p->InjuredUntil > today;
    // -1 means nothing keeps him out; a fit star then gets his own icon without a change of state.
    int32_t mark = -1;
    if (cards.Cautions >= CautionsForBan) mark = CautionsMark;
    else if (cards.Suspension >= 1) mark = SuspendedMark;
    else if (injured) mark = InjuredMark;
    else if (p->Star) row.ConditionIcon = AvailableStarMark;
    if (mark >= 0) {
        // The star offset turns cautions 4 into 8, suspended 1 into 5 and injured 3 into 7.
        row.ConditionIcon = mark + (p->Star ? StarMark : 0);
        // Set after the eligibility test, so unavailable replaces not eligible when both apply.
        row.State = RowUnavailable;
    }
    row.StatusHint = StatusHintOf(*p, cards, injured, contractEnded, nationalMode);
    return row;
}

std::vector<SquadRow> BuildSquadList(int32_t team, bool nationalMode) {
    std::vector<ListEntry> entries;
    // A negative team gives an empty list.
    if (team >= 0)
        ForEachPlayerOfTeam(team, [&](int32_t player) {
            const TPlayer &p = Players[static_cast<std::size_t>(player)];
            entries.push_back({player, GetPositionSortKey(player), p.Strength, p.Energy});
        });
    SortRecords(entries, CompareSquadRows);
    std::vector<SquadRow> rows;
    rows.reserve(entries.size());
    for (const ListEntry &e : entries) {
        // This writes to the shared player record, not to a copy, so building the list can change
        // game data.
        RepairCharacteristics(Players[static_cast<std::size_t>(e.Player)]);
        rows.push_back(SquadRowOf(e.Player, nationalMode));
    }
    return rows;
}
