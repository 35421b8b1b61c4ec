#include "club/division_gap.h"

#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t TwentyClubFormat = 2;

struct Divisions {
    int32_t seller = 0;  // the player's club
    int32_t buyer = 0;
    int32_t level = 0;   // the player's club's
    bool twenties = false;
    bool valid = false;
};

// Both clubs' divisions, valid only for a player at a club and a buyer that is a team row.
Divisions DivisionsOf(int32_t player, int32_t buyer) {
    Divisions d;
    const TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    const TTeam *seller = p ? RowAt(Teams, p->Team) : nullptr;
    const TTeam *club = RowAt(Teams, buyer);
    if (!seller || !club) return d;
    d.seller = seller->Division;
    d.buyer = club->Division;
    d.level = seller->Level;
    d.twenties = GameState.LeagueFormat == TwentyClubFormat;
    // Only a move down counts, from a league division (a club without one, 0, is not below).
    d.valid = d.seller >= 1 && d.buyer > d.seller;
    return d;
}

int32_t StrengthOf(int32_t player) { return Players[static_cast<std::size_t>(player)].Strength; }
}  // namespace

int32_t ClubScreenSalaryMultiple(int32_t player, int32_t buyer) {
    const Divisions d = DivisionsOf(player, buyer);
    if (!d.valid) return 1;
    if (d.twenties) return d.seller == 1 ? 3 : 1;
    if (d.seller == 1 && d.buyer == 2) return StrengthOf(player) > 50 ? 5 : 4;
    if (d.seller == 1) return StrengthOf(player) > 40 ? 8 : 5;
    if (d.seller == 2) return 2;
    return 1;
}

BidGap BidDivisionGap(int32_t player, int32_t buyer) {
    const Divisions d = DivisionsOf(player, buyer);
    if (!d.valid) return {};
    const bool listed = Players[static_cast<std::size_t>(player)].ForSale != 0;
    // A club below its level limit, or one that listed the player, lets him go for a multiple.
    const auto under = [&](int32_t limit, int32_t multiple) {
        return d.level < limit || listed ? BidGap{false, multiple} : BidGap{true, 1};
    };
    if (d.twenties) return d.seller == 1 ? under(20, 3) : BidGap{};
    if (d.seller == 1 && d.buyer == 2) return under(20, StrengthOf(player) > 50 ? 4 : 3);
    if (d.seller == 1 && d.buyer == 3) return under(20, StrengthOf(player) > 40 ? 5 : 3);
    if (d.seller == 1) return {true, 1};
    if (d.seller == 2 && d.buyer == 3) return under(20, 2);
    if (d.seller == 2) return under(18, 3);
    return {};
}

bool IsLoanAccepted(int32_t player, int32_t borrower) {
    const Divisions d = DivisionsOf(player, borrower);
    if (!d.valid) return true;
    if (d.twenties) return d.seller != 1 || d.level <= 20;
    if (d.seller == 1 && d.buyer == 2) return d.level < 20;
    if (d.seller == 1 && d.buyer == 3) return d.level <= 20;
    if (d.seller == 1) return false;
    if (d.seller == 2 && d.buyer == 3) return d.level <= 20;
    if (d.seller == 2) return d.level <= 18;
    return true;
}
