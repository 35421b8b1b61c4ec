/*
 * Plays a shoot-out one kick at a time and stops it once the result is settled. The kick orders
 * are filled from the front and end at the first 0, which WrapKickers uses to return to the first
 * kicker. Kick advances the side's place, draws the result and passes it to that side's settling
 * rule. The rounds are counted on home kicks alone, so the caller must alternate the sides, home
 * first.
 */
#include "match/shootout_kicks.h"

#include "match/engine_access.h"
#include "match/position_codes.h"
#include "state/random.h"

namespace {
constexpr int32_t RegulationRounds = 5;
constexpr int32_t MissDraw = 2;  // Random(3) == 2 misses
}  // namespace

KickOrder ComputerKickOrder(const TLineup &lineup) {
    KickOrder order{};
    int place = 0;
    // Codes form the outer loop, so a more advanced player precedes a deeper one whatever their
    // slots. Places left unfilled stay 0 and end the order.
    for (int32_t code = PositionCodeCount; code >= 1; --code)
        for (int slot = 1; slot <= StarterCount; ++slot)
            if (lineup.Positions[slot] == code && IsOnPitch(lineup.Players[slot]) && place < KickOrderLength)
                order[static_cast<std::size_t>(place++)] = lineup.Players[slot];
    return order;
}

KickOrder KickOrderOf(const std::vector<int32_t> &players) {
    KickOrder order{};
    for (std::size_t i = 0; i < players.size() && i < order.size(); ++i) order[i] = players[i];
    return order;
}

ShootoutKicks::ShootoutKicks(const KickOrder &home, const KickOrder &away) : home_(home), away_(away) {}

void ShootoutKicks::WrapKickers() {
    auto wrap = [](const KickOrder &order, int32_t &next) {
        // The length test guards the array read. With seven kickers, place 7 holds 0 and wraps to
        // 0; an empty order stays at place 0 and yields player 0.
        if (next >= KickOrderLength || order[static_cast<std::size_t>(next)] == 0) next = 0;
    };
    wrap(home_, nextHome_);
    wrap(away_, nextAway_);
}

int32_t ShootoutKicks::NextKicker(int32_t side) {
    WrapKickers();
    return side == 1 ? home_[static_cast<std::size_t>(nextHome_)] : away_[static_cast<std::size_t>(nextAway_)];
}

bool ShootoutKicks::Kick(int32_t side) {
    if (winner_ != 0) return false;
    WrapKickers();
    if (side == 1) {
        ++homeKicks_;
        ++nextHome_;
    } else {
        ++nextAway_;
    }
    const bool scored = Random(3) != MissDraw;
    if (scored) ++(side == 1 ? homeGoals_ : awayGoals_);
    if (side == 1) SettleAfterHomeKick(scored);
    else SettleAfterAwayKick(scored);
    return scored;
}

// In round 4 the away side has two kicks left: 4-1 wins for home, as 4 > 1 + 2. At 1-3 home loses,
// as 1 + 1 < 3.
void ShootoutKicks::SettleAfterHomeKick(bool scored) {
    const bool regulation = homeKicks_ <= RegulationRounds;
    // The away side has kicked one round less: it has 6 - homeKicks kicks left within the five.
    if (scored && regulation && homeGoals_ > awayGoals_ + (RegulationRounds + 1 - homeKicks_)) winner_ = 1;
    else if (regulation && homeGoals_ + (RegulationRounds - homeKicks_) < awayGoals_) winner_ = 2;
}

void ShootoutKicks::SettleAfterAwayKick(bool scored) {
    const bool regulation = homeKicks_ <= RegulationRounds;
    const int32_t left = RegulationRounds - homeKicks_;  // kicks of each side still to come
    // A missed away kick needs no test here, because the same sum was checked after the home kick.
    // In round 5 nothing is left, so any lead decides.
    if (scored && regulation && homeGoals_ + left < awayGoals_) winner_ = 2;
    else if (!regulation && homeGoals_ != awayGoals_) winner_ = homeGoals_ > awayGoals_ ? 1 : 2;
    else if (regulation && awayGoals_ + left < homeGoals_) winner_ = 1;
}
