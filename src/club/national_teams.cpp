/*
 * Turns a seeding pot into rows for the invitation screen, records the coach who takes a team on,
 * and then fills that team's squad. The search lists club players by country and filter,
 * CallUpSelection holds the choice within the quotas, and CommitCallUp replays the choice through
 * a fresh CallUpSelection before it moves anybody. The checks come before the first write, so a
 * refused command leaves the tables as they were.
 */
#include "club/national_teams.h"

#include <algorithm>

#include "club/career_notices.h"
#include "club/name_filter.h"
#include "club/player_moves.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int MaxHumanNationalTeams = 6;

// National teams stand in Teams behind the home and foreign clubs, so the two counts give their
// first index and RowAt guards the upper end.
bool IsNationalTeam(int32_t team) {
    return team >= GameState.ClubCount + GameState.ForeignClubCount && RowAt(Teams, team) != nullptr;
}

// A player without a team (-1) or already with a national team fails here, so he is neither listed
// nor accepted for a call-up.
bool IsClubPlayerOf(const TPlayer &player, int32_t country) {
    return player.Team >= 0 && player.Team < GameState.ClubCount + GameState.ForeignClubCount &&
           player.Nationality == country;
}

struct Range {
    int64_t low, high;
    bool Holds(int64_t v) const { return v >= low && v <= high; }
};

// The inclusive ranges of the strength and age lists; the last entry is "any".
constexpr Range StrengthRanges[] = {{1, 10}, {11, 30}, {31, 50}, {51, 101}, {0, 101}};
constexpr Range AgeRanges[] = {{15, 25}, {26, 36}, {37, 80}, {16, 80}};
// The market-value bands in whole units, both ends left out.
constexpr Range ValueBands[] = {{1'000, 100'000},       {101'000, 500'000},       {500'000, 1'000'000},
                                {1'000'000, 3'000'000}, {3'000'001, 5'000'000},   {5'000'001, 10'000'000},
                                {10'000'001, 999'999'999}, {1'000, 999'999'999}};

// An index outside the list, negative ones included, falls back to the last entry, "any": for
// StrengthRanges both 4 and -1 give 0..101.
template <std::size_t N>
const Range &Pick(const Range (&ranges)[N], int32_t item) {
    return ranges[item >= 0 && item < static_cast<int32_t>(N) ? item : N - 1];
}

bool Passes(const TPlayer &player, const CallUpFilter &filter) {
    if (!filter.Name.empty() && !NameBeginsWith(player.Name.view(), filter.Name)) return false;
    if (player.Name.empty()) return false;
    if (!Pick(StrengthRanges, filter.Strength).Holds(player.Strength)) return false;
    if (filter.Position >= 0 && filter.Position < 5 && player.Position != filter.Position) return false;
    if (!Pick(AgeRanges, filter.Age).Holds(player.Age)) return false;
    const Range &band = Pick(ValueBands, filter.Value);
    const int64_t value = CurrencyToUnits(player.MarketValue);
    // Holds is not used here because it includes both ends; with the default band a player worth
    // exactly 1,000 units is left out.
    if (value <= band.low || value >= band.high) return false;
    // Each trait filter is tied to its own field: the same two traits in the opposite order do not
    // match.
    if (filter.Trait1 >= 0 && filter.Trait1 < 14 && player.Characteristic1 != filter.Trait1) return false;
    if (filter.Trait2 >= 0 && filter.Trait2 < 14 && player.Characteristic2 != filter.Trait2) return false;
    return !filter.StarsOnly || player.Star;
}

// A refused move must leave no entry, or a player who never left would be sent back later.
void MoveWithReturn(int32_t player, int32_t to, int32_t backTo) {
    if (MovePlayerToTeam(player, to)) CallUpReturns.push_back(TCallUpReturn{player, backTo});
}

// Indexes without a check, so callers test the row first.
bool IsGoalkeeper(int32_t player) { return ::Players[static_cast<std::size_t>(player)].Position == 0; }
}  // namespace

std::vector<InvitationChoice> InvitationChoices(int32_t pot) {
    std::vector<InvitationChoice> choices;
    if (pot < 1 || pot > 4) return choices;
    // Empty slots get a row too, hidden and disabled, so a valid pot gives eight rows and slot n
    // is at index n - 1.
    for (int32_t slot = 1; slot <= 8; ++slot) {
        InvitationChoice choice;
        choice.Slot = slot;
        choice.Team = GameState.NationalPots[pot][slot];
        if (const TTeam *team = choice.Team > 0 ? RowAt(Teams, choice.Team) : nullptr) {
            choice.Country = team->Country;
            choice.Name = TeamNameText(choice.Team);
            choice.Visible = true;
            choice.Enabled = !team->Human;
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

bool HasInvitationChoice(int32_t pot) {
    const std::vector<InvitationChoice> choices = InvitationChoices(pot);
    return std::any_of(choices.begin(), choices.end(), [](const InvitationChoice &c) { return c.Enabled; });
}

int32_t InvitationTitleText(int32_t kind) { return kind == 8 ? 327 : kind == 9 ? 328 : 326; }

CommandResult AcceptInvitation(int32_t coach, int32_t team) {
    TTeam *national = RowAt(Teams, team);
    TCoach *c = RowAt(Coaches, coach);
    if (!national || !c || national->Human || GameState.NationalHumanCount >= MaxHumanNationalTeams)
        return CommandResult::Refused(0);
    // The count goes up before it is used as an index because the slots start at 1: the first team
    // lands in slot 1, the sixth in slot 6.
    ++GameState.NationalHumanCount;
    GameState.HumanNationalTeams[GameState.NationalHumanCount] = team;
    national->Coach = coach;
    national->Human = 1;
    c->NationalDuty = 1;
    return CommandResult::Carried();
}

std::vector<int32_t> SearchCallUpCandidates(int32_t nationalTeam, const CallUpFilter &filter) {
    std::vector<int32_t> found;
    const TTeam *team = RowAt(Teams, nationalTeam);
    if (!team) return found;
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (IsClubPlayerOf(Players[p], team->Country) && Passes(Players[p], filter))
            found.push_back(static_cast<int32_t>(p));
    return found;
}

// The quotas are separate: with three goalkeepers a fourth is refused while outfield players can
// still be added. A player already chosen is refused as well.
bool CallUpSelection::CanAdd(int32_t player) const {
    if (!RowAt(::Players, player) || player == 0) return false;
    if (std::find(players_.begin(), players_.end(), player) != players_.end()) return false;
    return IsGoalkeeper(player) ? goalkeepers_ < MaxCalledGoalkeepers : outfielders_ < MaxCalledOutfielders;
}

bool CallUpSelection::Add(int32_t player) {
    if (!CanAdd(player)) return false;
    players_.push_back(player);
    ++(IsGoalkeeper(player) ? goalkeepers_ : outfielders_);
    okEnabled_ = goalkeepers_ >= 2 && outfielders_ >= 18;
    return true;
}

bool CallUpSelection::RemoveAt(std::size_t row) {
    if (row >= players_.size()) return false;
    // The counter is lowered before the erase, while the row still names the player who goes.
    --(IsGoalkeeper(players_[row]) ? goalkeepers_ : outfielders_);
    players_.erase(players_.begin() + static_cast<std::ptrdiff_t>(row));
    // As the screen has it: a removal asks for a full outfield again.
    okEnabled_ = goalkeepers_ >= 2 && outfielders_ >= 20;
    return true;
}

// The whole list is checked before the first move. Only the upper quotas count here; OkEnabled is
// not read, so a list below the screen's minimum is carried out too.
CommandResult CommitCallUp(int32_t nationalTeam, const std::vector<int32_t> &players) {
    if (!IsNationalTeam(nationalTeam)) return CommandResult::Refused(0);
    const int32_t country = Teams[static_cast<std::size_t>(nationalTeam)].Country;
    CallUpSelection check;
    for (int32_t p : players)
        if (!RowAt(Players, p) || !IsClubPlayerOf(Players[static_cast<std::size_t>(p)], country) || !check.Add(p))
            return CommandResult::Refused(0);
    // The old squad must leave before the new one arrives: this loop picks players by their Team
    // and would otherwise throw out those just called up.
    for (std::size_t p = 1; p < Players.size(); ++p)
        if (Players[p].Team == nationalTeam) MoveWithReturn(static_cast<int32_t>(p), -1, nationalTeam);
    // The club is read as an argument, before the move overwrites Team, so the return entry names
    // the club he left.
    for (int32_t p : players) MoveWithReturn(p, nationalTeam, Players[static_cast<std::size_t>(p)].Team);
    return CommandResult::Carried();
}
