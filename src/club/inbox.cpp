/*
 * Turns the rows of Mails into what the inbox shows and keeps their read and answer flags.
 * InboxMails hands out row numbers, and the functions for one mail take such a number and look the
 * row up again through MailRow. A number outside the table gives an empty text, false or no
 * change. Names are stored in code page 1252 and are widened to UTF-16 before they are joined to
 * the texts.
 */
#include "club/inbox.h"

#include "club/club_rows.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int32_t SaleBody = 69;
constexpr int32_t AgentSender = 3;

TMail *MailRow(int32_t mail) {
    return mail >= 0 && static_cast<std::size_t>(mail) < Mails.size() ? &Mails[static_cast<std::size_t>(mail)] : nullptr;
}

std::u16string PlayerName(int32_t player) {
    const TPlayer *row = PlayerRow(player);
    return row ? Cp1252ToUtf16(row->Name.view()) : std::u16string();
}

std::u16string TeamName(int32_t team) {
    if (team < 0 || static_cast<std::size_t>(team) >= Teams.size()) return {};
    return Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view());
}
}  // namespace

std::vector<int32_t> InboxMails(int32_t club) {
    std::vector<int32_t> rows;
    // The test comes before the decrement, so the unsigned index runs from the last row down to 0
    // and an empty table is never entered.
    for (std::size_t i = Mails.size(); i-- > 0;)
        if (Mails[i].Team == club) rows.push_back(static_cast<int32_t>(i));
    return rows;
}

// The subject number decides both the word order and what Param2 means: a team for 8 and 15, a
// second player for 13. Numbers outside 1..19 give an empty line.
std::u16string MailSubjectLine(int32_t mail) {
    const TMail *row = MailRow(mail);
    if (!row) return {};
    const std::u16string s =
        row->Subject >= 1 && row->Subject <= 19 ? MailSubjects[static_cast<std::size_t>(row->Subject)] : std::u16string();
    const std::u16string p1 = PlayerName(row->Param1);
    switch (row->Subject) {
        case 1: return s + TeamName(row->Team);
        case 2: case 4: case 19: return p1 + s;
        case 8: case 15: return p1 + s + TeamName(row->Param2);
        case 9: case 14: case 16: case 17: case 18: return s + p1;
        case 13: {
            const std::u16string p2 = PlayerName(row->Param2);
            return p2.empty() ? s + p1 : s + p1 + u" e " + p2;
        }
        default: return s;
    }
}

std::u16string MailSenderName(int32_t mail) {
    const TMail *row = MailRow(mail);
    if (!row || row->Sender < 1 || row->Sender > 5) return {};
    // Senders 1..5 map to texts 568..572, so the agent, sender 3, takes text 570 followed by the
    // name of the player in Param1.
    std::u16string name = GetLanguageText(567 + row->Sender);
    if (row->Sender == AgentSender) {
        const std::u16string player = PlayerName(row->Param1);
        if (!player.empty()) name += u" " + player;
    }
    return name;
}

std::u16string MailBodyText(int32_t mail) {
    const TMail *row = MailRow(mail);
    if (!row || row->Body < 0 || static_cast<std::size_t>(row->Body) >= MailBodies.size()) return {};
    std::u16string text = MailBodies[static_cast<std::size_t>(row->Body)];
    // The amount is appended at the end, so the body text has to finish where a number can follow.
    if (row->Body == SaleBody) text += FormatNumberWide(row->Param3);
    return text;
}

// Reading does not clear NeedsAnswer, so the mail reports true each time it is opened until
// AnswerMail is called.
bool ReadMail(int32_t mail) {
    TMail *row = MailRow(mail);
    if (!row) return false;
    row->Read = 1;
    return row->NeedsAnswer == 1;
}

void AnswerMail(int32_t mail) {
    if (TMail *row = MailRow(mail)) row->NeedsAnswer = 0;
}

int32_t UnreadMailCount(int32_t club) {
    int32_t count = 0;
    for (const TMail &mail : Mails)
        if (mail.Team == club && mail.Read == 0) ++count;
    return count;
}

std::u16string UnreadMailText(int32_t club) {
    const int32_t count = UnreadMailCount(club);
    if (count == 1) return GetLanguageText(70);
    if (count == 0) return GetLanguageText(72);
    std::u16string number;
    // The digits are plain ASCII, so widening them one by one gives valid UTF-16.
    for (char c : std::to_string(count)) number += static_cast<char16_t>(c);
    return number + u" " + GetLanguageText(71);
}
