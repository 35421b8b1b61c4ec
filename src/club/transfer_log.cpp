/*
 * Appends sales and loan moves to Transfers and, separately, decides whether a star's move is
 * worth a mail to the current club.
 */
#include "club/transfer_log.h"

#include "club/club_rows.h"
#include "club/mail_writer.h"
#include "state/calendar_date.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t GreatClubLevel = 22;  // above it a star's move is news
constexpr int MailNews = 9, NewsStarMoves = 0;
}  // namespace

void LogTransfer(int32_t player, int32_t from, int32_t to, int64_t price) {
    TTransfer row{};
    row.Player = player;
    row.Date = CurrentDate();
    row.FromTeam = from;
    row.ToTeam = to;
    // Adding to 0 is used only for its clamp to the 32-bit range.
    row.Price = SaturatingAdd(0, price);
    Transfers.push_back(row);
}

void AnnounceStarMove(int32_t player, int32_t to) {
    const TPlayer *p = PlayerRow(player);
    const TTeam *buyer = RowAt(Teams, to);
    const int32_t current = GameState.CurrentClub;
    // The bound is exclusive: level 22 sends nothing, 23 does. A current club that is itself the
    // buyer gets no mail.
    if (!p || !buyer || !p->Star || to == current || buyer->Level <= GreatClubLevel) return;
    if (!HasRow(Teams, current)) return;  // nobody's turn: no coach to tell
    SendMail(current, MailNews, NewsStarMoves, player, to, 0);
}
