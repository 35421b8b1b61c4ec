/*
 * Builds the rows and the caption of the transfer and hiring logs. FillTransferLog walks the
 * records from the last index down and stops at the limit, except for a single club's list, which
 * has none. Any mode other than hires or one club means the whole transfer log, in the caption
 * too.
 */
#include "tables/transfer_log_view.h"

#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_format.h"
#include "tables/competition_names.h"
#include "tables/history_text.h"

namespace {

TransferLogRow TransferRow(std::size_t i) {
    const TTransfer &t = Transfers[i];
    return {static_cast<int32_t>(i), t.Date, {}, PlayerNameText(t.Player), HistoryClubName(t.FromTeam), HistoryClubName(t.ToTeam),
            u"$" + Utf8ToUtf16(FormatNumber(t.Price))};
}
}  // namespace

std::vector<TransferLogRow> FillTransferLog(int32_t mode, int32_t club) {
    std::vector<TransferLogRow> rows;
    if (mode == CoachHireLog) {
        // The test lowers i before the body runs, so the body sees size - 1 down to 0; with 250
        // hires the limit ends the list at index 50.
        for (std::size_t i = CoachHires.size(); i-- > 0 && rows.size() < TransferLogLimit;) {
            const TCoachHire &h = CoachHires[i];
            rows.push_back({static_cast<int32_t>(i), 0, YearText(h.Season), CoachNameText(h.Coach), {},
                            HistoryClubName(h.Team), {}});
        }
        return rows;
    }
    if (mode == ClubTransferLog) {
        // No team of the log is a club outside the clubs: an unknown club lists nothing, not the free players.
        if (club < 0 || club >= GameState.ClubCount + GameState.ForeignClubCount) return rows;
        for (std::size_t i = Transfers.size(); i-- > 0;)
            if (Transfers[i].FromTeam == club || Transfers[i].ToTeam == club) rows.push_back(TransferRow(i));
        return rows;
    }
    for (std::size_t i = Transfers.size(); i-- > 0 && rows.size() < TransferLogLimit;) rows.push_back(TransferRow(i));
    return rows;
}

std::u16string TransferLogCaption(int32_t mode, int32_t club) {
    if (mode == CoachHireLog) return GetLanguageText(554);
    if (mode == ClubTransferLog) return GetLanguageText(553) + u" - " + HistoryClubName(club);
    return GetLanguageText(555);
}
