/*
 * Works out from the player records who may play, which role and sort key a player has and who
 * takes a club's set pieces, and it fills the line-ups. A club or player without a row changes
 * nothing and gives 0, false or -1. AvailablePlayers and SetPieceTaker are snapshots stored in the
 * club's row, so they do not follow later changes by themselves. StartTodaysLineup has to come
 * before PutPlayerInLineup, which finds the line-up through the club's LineupIndex.
 */
#include "club/squad_rules.h"

#include "club/club_rows.h"
#include "club/team_players.h"

#include <initializer_list>

#include "state/calendar_date.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t RegularStarter = 1;
constexpr int32_t CautionsForBan = 3;

TPlayer *PlayerAt(int32_t player) { return player >= 1 ? RowAt(Players, player) : nullptr; }

bool IsOneOf(int32_t value, std::initializer_list<int32_t> set) {
    for (int32_t v : set)
        if (v == value) return true;
    return false;
}

// The first characteristic decides if it is 6, 13, 7 or 10, then the second by the same codes, and
// only then the weaker codes of the first. With 4 and 7 the result is 0; with 4 and 5 it is 1.
int32_t FullBackRole(int32_t c1, int32_t c2) {
    if (IsOneOf(c1, {6, 13})) return 1;
    if (IsOneOf(c1, {7, 10})) return 0;
    if (IsOneOf(c2, {6, 13})) return 1;
    if (IsOneOf(c2, {7, 10})) return 0;
    return IsOneOf(c1, {4, 8, 9, 11}) ? 1 : 0;
}

// Here 4, 8, 9 and 11 decide at once, and 1 is the result when neither code decides. Codes 6 and
// 10 give 0 through the second.
int32_t MidfielderRole(int32_t c1, int32_t c2) {
    if (IsOneOf(c1, {4, 8, 9, 11})) return 1;
    if (IsOneOf(c1, {7, 10})) return 0;
    if (IsOneOf(c2, {4, 8, 9, 11})) return 1;
    if (IsOneOf(c2, {7, 10})) return 0;
    return 1;
}

int32_t ForwardRole(int32_t c1) {
    if (IsOneOf(c1, {8, 10})) return 0;
    return IsOneOf(c1, {6, 13}) ? 2 : 1;
}

// The first player of the club in index order that passes the test; -1 when none.
template <typename Test>
int32_t FirstOfClub(int32_t club, Test test) {
    int32_t first = -1;
    ForEachPlayerOfTeam(club, [&](int32_t player) {
        // The walk goes on after a hit, so the test on first keeps later players from replacing
        // it.
        if (first < 0 && test(Players[static_cast<std::size_t>(player)])) first = player;
    });
    return first;
}

bool IsRegularStarter(const TPlayer &p) { return p.LineupStatus == RegularStarter; }
}  // namespace

bool IsAvailableToday(int32_t player) {
    const TPlayer *p = PlayerAt(player);
    if (!p) return false;
    const int32_t kind = GameState.CurrentKind;
    // Cards and bans are counted per competition kind; a day without one has none to check.
    if (PerKind<int32_t>::InRange(kind) &&
        (p->YellowCards[kind] >= CautionsForBan || p->SuspensionGames[kind] != 0))
        return false;
    // The injury date itself already counts as fit.
    return p->InjuredUntil <= CurrentDate();
}

void CountAvailablePlayers(int32_t club) {
    TTeam *team = RowAt(Teams, club);
    if (!team) return;
    int32_t count = 0;
    ForEachPlayerOfTeam(club, [&](int32_t player) {
        if (IsAvailableToday(player)) ++count;
    });
    team->AvailablePlayers = count;
}

int32_t DerivePlayerRole(int32_t player) {
    const TPlayer *p = PlayerAt(player);
    if (!p) return 0;
    switch (p->Position) {
        case 1: return FullBackRole(p->Characteristic1, p->Characteristic2);
        case 3: return MidfielderRole(p->Characteristic1, p->Characteristic2);
        case 4: return ForwardRole(p->Characteristic1);
        default: return 0;
    }
}

int32_t GetPositionSortKey(int32_t player) {
    const TPlayer *p = PlayerAt(player);
    if (!p || p->Role < 0 || p->Role > 2) return 0;
    // Rows are the position group, columns the role: group 3 with role 1 gives 8. Groups 1 and 3
    // share key 6 at role 2, and group 2 gives 4 for roles 0 and 2.
    constexpr int32_t keys[5][3] = {{0, 0, 0}, {2, 3, 6}, {4, 5, 4}, {7, 8, 6}, {9, 10, 11}};
    if (p->Position < 0 || p->Position > 4) return 0;
    return keys[p->Position][p->Role];
}

int32_t StartTodaysLineup(int32_t club) {
    TTeam *team = RowAt(Teams, club);
    if (!team) return -1;
    Lineups.push_back(TLineup{});
    // The club keeps the row's index, which stays right as further line-ups are appended.
    team->LineupIndex = static_cast<int32_t>(Lineups.size()) - 1;
    // A player left out today (banned, injured, not picked) must not keep the mark of his last match:
    // the engine reads it as standing on today's pitch.
    ForEachPlayerOfTeam(club, [](int32_t player) { Players[static_cast<std::size_t>(player)].OnPitch = 0; });
    return team->LineupIndex;
}

void PutPlayerInLineup(int32_t club, int32_t player, int32_t slot) {
    // Slots and bench places count from 1.
    if (slot < 1 || slot > StarterCount) return;
    const TTeam *team = RowAt(Teams, club);
    TLineup *lineup = team ? RowAt(Lineups, team->LineupIndex) : nullptr;
    TPlayer *p = PlayerAt(player);
    if (!lineup || !p) return;
    p->OnPitch = 1;
    p->PlayedThisRound = 1;
    lineup->Players[slot] = player;
    for (int place = 1; place <= BenchSize; ++place)
        if (lineup->Bench[place] == player) {
            // Zero marks an empty bench place. Clearing it keeps the player from standing in the
            // eleven and on the bench at once.
            lineup->Bench[place] = 0;
            break;
        }
}

void PickSetPieceTaker(int32_t club) {
    TTeam *team = RowAt(Teams, club);
    if (!team) return;
    int32_t taker = -1;
    if (!PreferredTakerName.empty())
        taker = FirstOfClub(club, [](const TPlayer &p) {
            return IsRegularStarter(p) && p.Name == PreferredTakerName;
        });
    // Each trait is tried on the whole club before the next, so a starter with 9 beats one with 4
    // who comes earlier in the index order. Only the first characteristic counts.
    for (int32_t trait : {9, 4, 11}) {
        if (taker >= 0) break;
        taker = FirstOfClub(club, [trait](const TPlayer &p) { return IsRegularStarter(p) && p.Characteristic1 == trait; });
    }
    // With no matching trait the first regular starter takes them.
    if (taker < 0) taker = FirstOfClub(club, IsRegularStarter);
    if (taker >= 0) team->SetPieceTaker = taker;
}

void PickDefaultDesignatedPlayer(int32_t club) {
    TTeam *team = RowAt(Teams, club);
    if (!team) return;
    int32_t player = FirstOfClub(club, IsRegularStarter);
    // Without a regular starter the first player of the club is taken.
    if (player < 0) player = FirstOfClub(club, [](const TPlayer &) { return true; });
    if (player >= 0) team->DesignatedPlayer = player;
}

bool CanFieldNationalSquad(int32_t country) {
    constexpr int32_t SquadGoalkeepers = 2, SquadOutfielders = 20;
    const DateValue today = CurrentDate();
    int32_t goalkeepers = 0, outfielders = 0;
    // Row 0 is skipped, as player ids start at 1.
    for (std::size_t i = 1; i < Players.size(); ++i) {
        const TPlayer &p = Players[i];
        if (p.Nationality != country || !IsClub(p.Team) || p.InjuredUntil > today) continue;
        ++(p.Position == 0 ? goalkeepers : outfielders);
    }
    // Both minimums must hold: 5 goalkeepers and 19 others are not enough.
    return goalkeepers >= SquadGoalkeepers && outfielders >= SquadOutfielders;
}
