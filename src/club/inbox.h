#pragma once
// The inbox of a club: its mails newest first, the subject line, sender and body each shows, the
// read and answer flags, and the count of unread mails the main window's mail label shows.
#include <cstdint>
#include <string>
#include <vector>

// The rows of Mails addressed to the club, from the newest (the last row) to the oldest.
std::vector<int32_t> InboxMails(int32_t club);
// The subject line of a mail: its subject text with the players and club it is about. A player
// that is missing (0 or no row) is left out, and a second player who is missing takes " e " with him.
std::u16string MailSubjectLine(int32_t mail);
// Who sent the mail (a player's agent names the player).
std::u16string MailSenderName(int32_t mail);
// The text of the mail; the sale notice names its amount.
std::u16string MailBodyText(int32_t mail);
// Marks the mail read; true when it still asks for an answer.
bool ReadMail(int32_t mail);
// The coach answers the mail. Accepting and declining are the same: the mail no longer asks for an
// answer and nothing else happens, as the game has always done.
void AnswerMail(int32_t mail);
int32_t UnreadMailCount(int32_t club);
// The main window's mail label without its markup: text 70 for one, 72 for none, else the count
// and text 71.
std::u16string UnreadMailText(int32_t club);
