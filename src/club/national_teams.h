#pragma once
// The national-team job of a club coach: the invitation to one team of a seeding pot, and the
// call-up of its squad from the club players of its country. Every move of a player goes through
// the one path of club/player_moves.h and is written to CallUpReturns for the way back.
#include <cstdint>
#include <string>
#include <vector>

#include "club/command_result.h"

// One team of the invitation's pot: its slot 1..8, its name, whether another human coach took it
// (disabled) and whether it is a team at all (else hidden).
struct InvitationChoice {
    int32_t Slot = 0;
    int32_t Team = -1;
    int32_t Country = -1;
    std::u16string Name;
    bool Visible = false;
    bool Enabled = false;
};
std::vector<InvitationChoice> InvitationChoices(int32_t pot);
// Some team of the pot can be chosen; when none can, the coach may leave the invitation unanswered.
bool HasInvitationChoice(int32_t pot);
// The invitation's title for tournament kind 7, 8 or 9 (texts 326, 327, 328).
int32_t InvitationTitleText(int32_t kind);
// The coach takes the national team on besides his club: refused while six national teams are
// human-managed, for a team already human-managed, or one that does not exist.
CommandResult AcceptInvitation(int32_t coach, int32_t team);

// The call-up screen's filters; each index is its list's item, the last one of every list "any".
struct CallUpFilter {
    std::string Name;            // Windows-1252, the beginning of the name
    int32_t Strength = 4;        // 1..10, 11..30, 31..50, 51..100, any
    int32_t Position = 5;        // the five groups, any
    int32_t Age = 3;             // 16..25, 26..36, 37>, any
    int32_t Value = 7;           // the seven market-value bands, any
    int32_t Trait1 = 14, Trait2 = 14;  // the 14 characteristics, any
    bool StarsOnly = false;
};
inline constexpr int32_t MaxCalledGoalkeepers = 3, MaxCalledOutfielders = 20;
// Every club player of the national team's country that passes the filter, in player order.
std::vector<int32_t> SearchCallUpCandidates(int32_t nationalTeam, const CallUpFilter &filter);

// The players chosen so far, with the screen's two counters and its OK button: enabled from 2
// goalkeepers and 18 outfield players on adding, and from 2 and 20 on removing.
class CallUpSelection {
public:
    bool CanAdd(int32_t player) const;
    bool Add(int32_t player);
    bool RemoveAt(std::size_t row);
    const std::vector<int32_t> &Players() const { return players_; }
    int32_t Goalkeepers() const { return goalkeepers_; }
    int32_t Outfielders() const { return outfielders_; }
    bool OkEnabled() const { return okEnabled_; }

private:
    std::vector<int32_t> players_;
    int32_t goalkeepers_ = 0, outfielders_ = 0;
    bool okEnabled_ = false;
};
// OK: the team's own players step aside (back to it afterwards), the chosen ones leave their
// clubs for it (back to them afterwards). Refused when the selection breaks the quotas of 3
// goalkeepers and 20 outfield players, or names a player the search could not list.
CommandResult CommitCallUp(int32_t nationalTeam, const std::vector<int32_t> &players);
