#include "match/friendly_booking.h"

#include "club/friendly_planner.h"
#include "season/fixtures.h"
#include "state/money.h"
#include "state/tables.h"

CommandResult BookFriendly(int32_t club, int32_t day, int32_t opponent, bool home) {
    const FriendlyProposal proposal = ProposeFriendly(club, day, opponent, home);
    if (proposal.RefusalText != 0) return CommandResult::Refused(proposal.RefusalText);
    // The fee is paid up front and leaves no finance line: a rule of the game's economy.
    if (!proposal.OpponentHuman) Teams[static_cast<std::size_t>(club)].Cash -= UnitsToCurrency(proposal.Fee);
    TFriendly friendly;
    friendly.HomeTeam = home ? club : opponent;
    friendly.AwayTeam = home ? opponent : club;
    friendly.Date = Calendar[day].Date;
    Friendlies.push_back(friendly);
    AddFixture(friendly.HomeTeam, friendly.AwayTeam, -1, 0, -1, -1, -1, friendly.Date);
    return CommandResult::Carried(696);
}
