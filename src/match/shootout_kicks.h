#pragma once
// A shoot-out played kick by kick, as the shoot-out dialog shows it to the coaches: the sides kick
// in turn, home first, each in its order and from its first kicker again after its last; every kick
// scores two times in three, whoever takes it. Within the first five rounds the shoot-out ends as
// soon as one side can no longer be caught; after them, at the first round that leaves the two
// sides apart.
#include <array>
#include <cstdint>
#include <vector>

#include "state/match_day_records.h"

constexpr int KickOrderLength = 11;
// The kickers of one side in order, player indexes; 0 after the last.
using KickOrder = std::array<int32_t, KickOrderLength>;

// The order of a side whose coach does not choose it: its starters on the pitch by the position
// code of their slot, from 25 (the most advanced) down to 1, slots in order within a code.
KickOrder ComputerKickOrder(const TLineup &lineup);
// A coach's order from his list, first kicker first; entries past the eleventh are dropped.
KickOrder KickOrderOf(const std::vector<int32_t> &players);

class ShootoutKicks {
public:
    ShootoutKicks(const KickOrder &home, const KickOrder &away);

    // The player who steps up next for side 1 (home) or 2 (away); 0 when the side has nobody.
    int32_t NextKicker(int32_t side);
    // The kick of side 1 or 2 (home always kicks first in a round): one draw, true when it scores.
    // Settles the winner when the kick decides the shoot-out. Refused (false, no draw) once it is
    // decided.
    bool Kick(int32_t side);

    // 0 while undecided, else the winning side.
    int32_t Winner() const { return winner_; }
    int32_t Goals(int32_t side) const { return side == 1 ? homeGoals_ : awayGoals_; }
    // Kicks taken by side 1 so far: the round being played.
    int32_t HomeKicks() const { return homeKicks_; }

private:
    void WrapKickers();
    void SettleAfterHomeKick(bool scored);
    void SettleAfterAwayKick(bool scored);

    KickOrder home_, away_;
    int32_t nextHome_ = 0, nextAway_ = 0;  // 0-based places in the orders
    int32_t homeKicks_ = 0;
    int32_t homeGoals_ = 0, awayGoals_ = 0;
    int32_t winner_ = 0;
};

// Language texts of the dialog: a kick scored, a kick missed, and the word after the winner's name.
constexpr int32_t ShootoutScoredText = 485;
constexpr int32_t ShootoutMissedText = 486;
constexpr int32_t ShootoutWinnerText = 487;
